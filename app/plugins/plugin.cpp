#include "tavro/app/plugin.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "tavro/app/application_base.h"
#include "tavro/core/document.h"
#include "tavro/tpal/unicode.h"

namespace {

using Status = CTavroFilterStatus;

constexpr int kWholePercentage = 100;
constexpr int kStopFromPosition = 1;
constexpr int kStop = 0;
constexpr int kGoOn = 1;

constexpr std::pair<Status, char16_t const*> kMessageKeys[] = {
    {Status::Success, u"SucceedDesc"},
    {Status::Canceled, u"CanceledDesc"},
    {Status::UnavailableAction, u"UnavailableActionDesc"},
    {Status::BadData, u"BadDataDesc"},
    {Status::IOError, u"IOErrorDesc"},
    {Status::FileLocked, u"IOFileLockedDesc"},
    {Status::InvalidPagesRange, u"InvalidPagesRange"},
    {Status::NotEnoughMemory, u"NotEnoughMemoryDesc"},
    {Status::FileHasCopyProtection, u"FileHasCopyPtotectionDesc"},
    {Status::UnsupportedEncryptionHandler, u"UnsupportedEncryptionHandlerDesc"},
    {Status::MissingCertificate, u"MissingCertificateDesc"},
    {Status::NoTablesToExtract, u"NoTablesToExtractDesc"},
    {Status::NoImagesToExtract, u"NoImagesToExtractDesc"},
    {Status::NoBppConversion, u"NoBppConversionDesc"},
    {Status::NoGrayScale, u"NoGrayScaleDesc"},
    {Status::PSDUnsupportedMode, u"PSDUnsupportedModeDesc"},
};

std::int32_t percentageOf(std::int64_t turn, std::int64_t turns) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(turn * kWholePercentage / turns, Limits::min(), Limits::max()));
}

}  // namespace

STavroDocInfo::~STavroDocInfo() = default;

SStreamBufferTavroDocInfo::SStreamBufferTavroDocInfo(CTavroDocBase* document, std::streambuf* buffer,
                                                     FILE_CONVERT_ACTION action) noexcept
    : STavroDocInfo(document, u"", action, Kind::StreamBuffer), buffer(buffer) {}

CTavroFilter::CTavroFilter(char16_t const* name, CTavroDocBase* document)
    : document_(document), name_(tavro::pal::viewOf(name)) {}

CTavroFilter::~CTavroFilter() = default;

Status CTavroFilter::Run() { return Status::InternalError; }

IProgress* CTavroFilter::progress() const {
    CTavroApplicationBase* const application = document_ ? document_->GetApplication() : nullptr;
    return application ? application->GetProgressIndicator() : nullptr;
}

void CTavroFilter::SetMaxTurns(int turns) {
    maxTurns_ = std::max(turns, 1);
    lastPercentage_ = kNothingReported;
    if (IProgress* const indicator = progress()) indicator->SetRange(0, kWholePercentage);
}

int CTavroFilter::SetCurrentTurn(int turn) {
    std::int32_t const percentage = percentageOf(turn, maxTurns_);
    if (std::exchange(lastPercentage_, percentage) == percentage) return kGoOn;
    IProgress* const indicator = progress();
    if (!indicator || indicator->SetPosition(percentage) != kStopFromPosition) return kGoOn;
    canceled_ = true;
    return kStop;
}

int CTavroFilter::SetInfoText(char16_t const* first, char16_t const* second) {
    IProgress* const indicator = progress();
    int const answer = indicator ? indicator->SetInfoText(first, second) : kGoOn;
    if (answer == kStop) canceled_ = true;
    return answer;
}

void CTavroFilter::AddLogText(char16_t const* text, ProcessingMessageType type) {
    if (IProgress* const indicator = progress()) indicator->AddLogText(text, type);
}

CTavroImport::~CTavroImport() = default;

CTavroExport::~CTavroExport() = default;

CTavroDocFilter::~CTavroDocFilter() = default;

CTavroImport* CTavroDocFilter::GetImportObj(STavroDocInfo const&) { return nullptr; }

CTavroExport* CTavroDocFilter::GetExportObj(STavroDocInfo const&) { return nullptr; }

char16_t const* CTavroDocFilter::GetInfo() { return u"Empty filter"; }

char16_t const* CTavroDocFilter::GetStatusMessage(Status status) { return GetStatusMessageStatic(status); }

char16_t const* CTavroDocFilter::GetStatusMessageStatic(Status status) noexcept {
    for (auto const& [code, key] : kMessageKeys) {
        if (code == status) return key;
    }
    return u"InternalErrorDesc";
}

CTavroRender::~CTavroRender() = default;

int CTavroRender::AttachDocument(CTavroDoc*) { return 0; }

CTavroDoc* CTavroRender::GetDocument() { return nullptr; }

int CTavroRender::Render() { return 0; }

int CTavroRender::SetApplication(CTavroApplication*) { return 0; }

char16_t const* CTavroRender::GetInfo() { return u"Empty render"; }

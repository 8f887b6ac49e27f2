// What the application does with documents, each in a transaction of its own.

#include <optional>

#include "app/application_state.h"
#include "app/images_extractor.h"
#include "app/trace.h"
#include "tavro/app/doc.h"
#include "tavro/app/plugin.h"
#include "tavro/vaultbase/transaction.h"

using namespace tavro;
using vaultbase::transactions::ForwardOnlyTransaction;
using vaultbase::transactions::TransparentTransaction;

namespace {

using Status = CTavroFilterStatus;

void traceOpenDocuments(std::size_t count) noexcept {
    if (count == 0 || !detailsAreTraced()) return;
    attempt([&] {
        auto const text = pal::Format(u"CTavroApplication::NewDocument()  - there are %1% documents open.", count);
        CTavroTracer::Dispatch(FormatTraceTimestamp() + text, TavroTraceLevel::Details);
    });
}

void traceOptions(ITavroProgramOptionsProvider const* provider) noexcept {
    if (!provider || !detailsAreTraced()) return;
    attempt([&] { CTavroTracer::TraceText(TavroTraceLevel::Details, pal::ToUCS2(provider->DumpOptions()).c_str()); });
}

/// Null, and nothing is left of it, when the document or its model cannot be built.
std::unique_ptr<CTavroDoc> buildDocument(CTavroApplication* application) {
    return orOnFailure(nullptr, [&] {
        auto document = std::make_unique<CTavroDoc>();
        document->SetParentApp(application);
        if (!document->NewDocument()) document.reset();
        return document;
    });
}

/// Has the filter make its import or export object, runs that through `run` and deletes it. No status when there is no
/// such object or anything throws.
template <class Conversion, class Run>
std::optional<Status> convert(CTavroDocFilter* filter, Conversion* (CTavroDocFilter::*make)(STavroDocInfo const&),
                              STavroDocInfo const& request, Run run) {
    return orOnFailure(std::nullopt, [&]() -> std::optional<Status> {
        std::unique_ptr<Conversion> const conversion(filter ? (filter->*make)(request) : nullptr);
        if (!conversion) return std::nullopt;
        return run(*conversion);
    });
}

}  // namespace

CTavroDocBase* CTavroApplication::NewDocument() {
    CTavroScopeTrace const scope(u"CTavroApplication::NewDocument()");
    std::unique_lock listLock(state_->mutex);
    std::size_t const openDocuments = state_->documents.size();
    listLock.unlock();
    traceOpenDocuments(openDocuments);

    auto transaction = ForwardOnlyTransaction::StartTransaction();
    auto document = buildDocument(this);
    traceLifeCycle(document ? u"CTavroApplication::NewDocument() has created CTavroDoc"
                            : u"CTavroApplication::NewDocument() has NOT created CTavroDoc");
    if (!document) return nullptr;
    transaction.commit();

    listLock.lock();
    state_->documents.push_back(document.get());
    return document.release();
}

Status CTavroApplication::LoadDocument(CTavroDocBase* document, char16_t const* path, CTavroDocFilter* filter,
                                       FILE_CONVERT_ACTION action) {
    return LoadDocument(STavroDocInfo(document, path, action), filter);
}

Status CTavroApplication::LoadDocument(STavroDocInfo const& request, CTavroDocFilter* filter) {
    traceOptions(GetProgramOptionsProvider());
    CTavroScopeTrace const scope(u"CTavroApplication::LoadDocument(..)");
    auto transaction = ForwardOnlyTransaction::StartTransaction();
    auto const outcome = convert(filter, &CTavroDocFilter::GetImportObj, request, [](CTavroImport& importer) {
        Status const answer = importer.Run();
        traceDetail(u"pImportObj->Run() return %d", answer);
        return answer;
    });
    if (!outcome) CTavroTracer::TraceException(u"Exception at CTavroApplication::LoadDocument");

    Status status = outcome.value_or(Status::InternalError);
    traceDetail(u"Commiting the transaction.... ");
    if (!attempt([&] { transaction.commit(); })) {
        traceDetail(u"Failed to commit the transaction.... ");
        status = Status::InternalError;
    }
    traceDetail(u"CTavroApplication::LoadDocument() returns %d", status);
    return status;
}

Status CTavroApplication::SaveDocument(CTavroDocBase* document, char16_t const* path, CTavroDocFilter* filter) {
    return SaveDocument(STavroDocInfo(document, path, FILE_CONVERT_ACTION::Default), filter);
}

Status CTavroApplication::SaveDocument(STavroDocInfo const& request, CTavroDocFilter* filter) {
    CTavroScopeTrace const scope(u"CTavroApplication::SaveDocument()");
    auto transaction = ForwardOnlyTransaction::StartTransaction();
    auto const outcome =
        convert(filter, &CTavroDocFilter::GetExportObj, request, [](CTavroExport& exporter) { return exporter.Run(); });
    if (!outcome) CTavroTracer::TraceException(u"CTavroApplication::SaveDocument");
    transaction.commit();
    return outcome.value_or(Status::InternalError);
}

Status CTavroApplication::ExtractImages(CTavroDocBase* document, char16_t const* shownFolder,
                                        std::vector<std::u16string>* writtenFiles) {
    CTavroScopeTrace const scope(u"CTavroApplication::ExtractImages()");
    Status status = Status::InternalError;
    auto const extract = [&] {
        auto transaction = TransparentTransaction::StartTransaction();
        status = CTavroImagesExtractor(*this, *document, shownFolder, writtenFiles).Run();
        transaction.commit();
    };
    if (document && shownFolder && attempt(extract)) return status;
    traceDetail(u"CTavroApplication::ExtractImages() - exception.");
    return Status::InternalError;
}

int CTavroApplication::CloseDocument(CTavroDocBase* document) {
    CTavroScopeTrace const scope(u"CTavroApplication::CloseDocument()");
    auto const closeAndUnlist = [&] {
        auto transaction = ForwardOnlyTransaction::StartTransaction();
        document->CloseDocument();
        transaction.commit();
        std::scoped_lock const lock(state_->mutex);
        std::erase(state_->documents, document);
    };
    bool const closed = document && attempt(closeAndUnlist);
    if (closed) delete document;
    traceLifeCycle(closed ? u"CTavroApplication::CloseDocument() has closed a document"
                          : u"CTavroApplication::CloseDocument() has NOT closed a document");
    return closed ? 1 : 0;
}

int CTavroApplication::IsDocumentValid(void const*) { return 0; }

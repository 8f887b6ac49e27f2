#include "tavro/app/converter_model.h"

#include "tavro/core/object_ptr.h"
#include "tavro/core/topic.h"

using namespace tavro;

CTavroConverterModel* CTavroConverterModel::CreateConverterModel(CTavroDocBase* document, CTavroObjType type) {
    return orOnFailure(nullptr, [&] { return new CTavroConverterModel(document, type); });
}

void CTavroConverterModel::AddDocInfoItem(std::u16string name, std::uint16_t year, std::uint16_t month,
                                          std::uint16_t day, std::uint16_t hour, std::uint16_t minute,
                                          std::uint16_t second, int) {
    _SYSTEMTIME const time{
        .wYear = year, .wMonth = month, .wDay = day, .wHour = hour, .wMinute = minute, .wSecond = second};
    write(information_).insert_or_assign(std::move(name), std::any(time));
}

bool CTavroConverterModel::NewModel() {
    return CTavroModelBase::NewModel() &&
           attempt([&] { rootContent_ = adopt(CTavroTopic::CreateTopic(GetDocument()))->GetReference(); });
}

bool CTavroConverterModel::CloseModel() {
    return attempt([&] { removeObject(write(rootContent_)); }) && CTavroModelBase::CloseModel();
}

void CTavroConverterModel::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    attempt([&] {
        TDBAssertWriteAllowed(this);
        CTavroModelBase::CopyObject(source, details);
        // Throws for a plain model root, which has given all that it holds.
        auto const& other = beginCopyFrom<CTavroConverterModel>(source);
        language_ = other.language_;
        rootContent_ = other.rootContent_;
        setDefaultSection(other.GetDefaultSection());
        reservedCopied_ = other.reservedCopied_;
    });
}

CTDBObject* CTavroConverterModel::backupCopy() const { return snapshotOf(*this); }

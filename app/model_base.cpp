#include "tavro/app/model_base.h"

#include "tavro/core/collections.h"
#include "tavro/core/object_ptr.h"
#include "tavro/core/section.h"
#include "tavro/text/styles.h"

using namespace tavro;

namespace {

constexpr std::uint64_t kOwnSize = 176;

/// Closes what a factory made and answers its reference. Throws when the factory failed.
TavroRef keep(CTavroDocObject* created) { return adopt(created)->GetReference(); }

}  // namespace

bool CTavroModelBase::NewModel() {
    return attempt([&] { createModelObjects(); });
}

// The order gives the objects their ids, which hosts can see.
void CTavroModelBase::createModelObjects() {
    TDBAssertWriteAllowed(this);
    CTavroDocBase* const document = GetDocument();
    if (!document) CTDBException::Raise(CTDBException::Reason::NoObject);

    auto const normal = adopt(CTavroParStyle::CreateTavroParStyle(document));
    defaultParStyle_ = normal->GetReference();
    normal->SetStyleName(u"Normal");
    normal->AttachStyle(GetReference());

    collections_.parStyles = keep(CTavroParStyleCol::CreateTavroParStyleCol(document));
    collections_.fonts = keep(CTavroFontCol::CreateTavroFontCol(document));
    collections_.hyperlinks = keep(CTavroHyperlinkCol::CreateTavroHyperlinkCol(document));
    collections_.lists = keep(CTavroListCol::CreateTavroListCol(document));
    collections_.listStyles = keep(CTavroListStyleCol::CreateTavroListStyleCol(document));
    collections_.bookmarks = keep(CTavroBookmarkCol::CreateTavroBookmarkCol(document));

    auto const section = adopt(CTavroSection::CreateSection(document));
    defaultSection_ = section->GetReference();
    section->AddUse();

    collections_.images = keep(CTavroImageFillObjColl::CreateTavroImageFillObjColl(document));
    collections_.watermarks = keep(CTavroWatermarkFillObjColl::CreateTavroWatermarkFillObjColl(document));
    collections_.layers = keep(CTavroLayerCol::createTavroLayerCol(document));
    collections_.clipping = keep(CTavroClippingColl::createTavroClippingColl(document));
}

bool CTavroModelBase::CloseModel() {
    attempt([&] { removeModelObjects(); });
    return true;
}

void CTavroModelBase::removeModelObjects() {
    Collections& held = write(collections_);
    removeObject(held.watermarks);
    if (auto const section = openForWrite<CTavroSection>(defaultSection_)) section->RemoveUse();
    removeObject(defaultSection_);
    if (auto const normal = openForWrite<CTavroParStyle>(defaultParStyle_)) normal->DetachStyle(GetReference());
    removeObject(defaultParStyle_);
    for (TavroRef* const collection : {&held.fonts, &held.hyperlinks, &held.lists, &held.listStyles, &held.bookmarks,
                                       &held.images, &held.layers, &held.clipping, &held.parStyles}) {
        removeObject(*collection);
    }
}

void CTavroModelBase::_intRemoveObject() {
    removeChildren();
    removeModelObjects();
    CTavroDocObject::_intRemoveObject();
}

void CTavroModelBase::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    attempt([&] {
        auto const& other = beginCopyFrom<CTavroModelBase>(source);
        CTavroDocObject::CopyObject(other, details);
        defaultParStyle_ = other.defaultParStyle_;
        collections_ = other.collections_;
    });
}

CTDBObject* CTavroModelBase::backupCopy() const { return snapshotOf(*this); }

std::uint64_t CTavroModelBase::SizeOf(bool all) const {
    Collections const& held = collections_;
    std::uint64_t size = CTavroDocObject::SizeOf(all) + kOwnSize;
    for (TavroRef const reference : {held.fonts, held.images, held.watermarks, held.layers, held.clipping, held.lists,
                                     held.listStyles, held.bookmarks, held.hyperlinks, held.parStyles}) {
        if (auto const collection = openForWrite(reference)) size += collection->SizeOf(all);
    }
    return size;
}

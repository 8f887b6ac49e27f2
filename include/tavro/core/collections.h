// The ten collections of the model root. Their children are the shared objects that content refers to; being one puts
// an object into the document's tree.
//
// All adders follow one rule: they append the member and answer true (1), and they answer the same without adding
// anything when it is null or belongs to no document.
#pragma once

#include "tavro/core/doc_object.h"

class CTavroBookmark;
class CTavroExternalHyperlink;
class CTavroFont;
class CTavroInternalHyperlink;
class CTavroLayer;
class CTavroList;
class CTavroListStyle;
class CTavroParStyle;
class CTavroShape;

namespace tavro {

/// What the collections share. `Self` is the collection's own class.
template <class Self, CTavroObjType Kind>
class TAVRO_API ModelCollection : public CTavroDocObject {
public:
    explicit ModelCollection(CTavroDocBase* document) : CTavroDocObject(document, Kind) {}

    /// Empty when the copy fails.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override {
        return cloneInto(create(document), details, OnFailedCopy::DiscardClone);
    }
    CTDBObject* backupCopy() const override { return snapshotOf(static_cast<Self const&>(*this)); }

protected:
    static Self* create(CTavroDocBase* document) {
        return orOnFailure(nullptr, [&] { return new Self(document); });
    }

    bool addMember(CTavroDocObject const* member) {
        TDBAssertWriteAllowed(this);
        if (!member) return true;
        TDBAssertReadAllowed(member);
        if (member->GetID() != 0) AddChild(member);
        return true;
    }
};

}  // namespace tavro

/// The fonts that text styles name by id. `AddFont` answers 1 as the others answer true.
class TAVRO_API CTavroFontCol final : public tavro::ModelCollection<CTavroFontCol, CTavroObjType::FontCollection> {
public:
    using ModelCollection::ModelCollection;
    static CTavroFontCol* CreateTavroFontCol(CTavroDocBase* document);
    int AddFont(CTavroFont const* font);
};

/// Image-fill objects enter through `AddChild`.
class TAVRO_API CTavroImageFillObjColl final
    : public tavro::ModelCollection<CTavroImageFillObjColl, CTavroObjType::Collection> {
public:
    using ModelCollection::ModelCollection;
    static CTavroImageFillObjColl* CreateTavroImageFillObjColl(CTavroDocBase* document);
};

/// The layers that content objects are drawn on.
class TAVRO_API CTavroLayerCol final : public tavro::ModelCollection<CTavroLayerCol, CTavroObjType::Collection> {
public:
    using ModelCollection::ModelCollection;
    static CTavroLayerCol* createTavroLayerCol(CTavroDocBase* document);
    bool addLayer(CTavroLayer const* layer);
};

/// The clip shapes that content objects refer to.
class TAVRO_API CTavroClippingColl final
    : public tavro::ModelCollection<CTavroClippingColl, CTavroObjType::ClippingCollection> {
public:
    using ModelCollection::ModelCollection;
    static CTavroClippingColl* createTavroClippingColl(CTavroDocBase* document);
    bool addClipping(CTavroShape const* clipShape);
};

/// Watermark fill objects enter through `AddChild`.
class TAVRO_API CTavroWatermarkFillObjColl final
    : public tavro::ModelCollection<CTavroWatermarkFillObjColl, CTavroObjType::WatermarkFillCollection> {
public:
    using ModelCollection::ModelCollection;
    static CTavroWatermarkFillObjColl* CreateTavroWatermarkFillObjColl(CTavroDocBase* document);
};

/// The lists that paragraphs are members of.
class TAVRO_API CTavroListCol final : public tavro::ModelCollection<CTavroListCol, CTavroObjType::ListCollection> {
public:
    using ModelCollection::ModelCollection;
    static CTavroListCol* CreateTavroListCol(CTavroDocBase* document);
    bool AddList(CTavroList const* list);
};

/// The list styles that lists number after.
class TAVRO_API CTavroListStyleCol final
    : public tavro::ModelCollection<CTavroListStyleCol, CTavroObjType::ListStyleCollection> {
public:
    using ModelCollection::ModelCollection;
    static CTavroListStyleCol* CreateTavroListStyleCol(CTavroDocBase* document);
    bool AddListStyle(CTavroListStyle const* style);
};

/// The bookmarks of the document.
class TAVRO_API CTavroBookmarkCol final
    : public tavro::ModelCollection<CTavroBookmarkCol, CTavroObjType::BookmarkCollection> {
public:
    using ModelCollection::ModelCollection;
    static CTavroBookmarkCol* CreateTavroBookmarkCol(CTavroDocBase* document);
    bool AddBookmark(CTavroBookmark const* bookmark);
};

/// The links, inside the document and out of it, that text styles name by id.
class TAVRO_API CTavroHyperlinkCol final
    : public tavro::ModelCollection<CTavroHyperlinkCol, CTavroObjType::HyperlinkCollection> {
public:
    using ModelCollection::ModelCollection;
    static CTavroHyperlinkCol* CreateTavroHyperlinkCol(CTavroDocBase* document);
    bool AddInternalHyperlink(CTavroInternalHyperlink const* hyperlink);
    bool AddExternalHyperlink(CTavroExternalHyperlink const* hyperlink);
};

/// The model's default style "Normal" is no member.
class TAVRO_API CTavroParStyleCol final
    : public tavro::ModelCollection<CTavroParStyleCol, CTavroObjType::ParStyleCollection> {
public:
    using ModelCollection::ModelCollection;
    static CTavroParStyleCol* CreateTavroParStyleCol(CTavroDocBase* document);
    bool AddStyle(CTavroParStyle const* style);
};

#pragma once

#include <cstdint>

#include "tavro/core/doc_object.h"

/// The model root: the one object from which all else in a document is reached. It holds the default paragraph style,
/// the default section and the ten collections of tavro/core/collections.h. Every reference is null before `NewModel`
/// and after `CloseModel`.
class TAVRO_API CTavroModelBase : public CTavroDocObject {
public:
    /// The `CTavroParStyle` named "Normal".
    TavroRef GetDefaultParStyle() const { return read(defaultParStyle_); }
    /// The `CTavroSection` whose page data and text direction every new section copies. It is no part of the content.
    TavroRef GetDefaultSection() const { return read(defaultSection_); }

    void _intRemoveObject() override;
    /// Shares the source's default style and collections, at every depth. Swallows failures.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    /// With the collections, without the default style and section.
    std::uint64_t SizeOf(bool all) const override;

    /// The content's root; a plain model has none.
    virtual TavroRef GetRootContentColl() const { return nullptr; }
    /// Makes the default style, the default section and the collections. False when that fails; what was made by then
    /// stays until `CloseModel`.
    virtual bool NewModel();
    /// Removes them again. Answers true even when some of them could not be removed.
    virtual bool CloseModel();
    virtual TavroRef GetFontCollection() const { return read(collections_).fonts; }
    virtual TavroRef GetImageCollection() const { return read(collections_).images; }
    virtual TavroRef GetLayerCollection() const { return read(collections_).layers; }
    virtual TavroRef GetClippingCollection() const { return read(collections_).clipping; }
    virtual TavroRef GetWatermarkCollection() const { return read(collections_).watermarks; }
    virtual TavroRef GetListCollection() const { return read(collections_).lists; }
    virtual TavroRef GetListStyleCollection() const { return read(collections_).listStyles; }
    virtual TavroRef GetBookmarkCollection() const { return read(collections_).bookmarks; }
    virtual TavroRef GetHyperlinkCollection() const { return read(collections_).hyperlinks; }
    virtual TavroRef GetParStyleCollection() const { return read(collections_).parStyles; }
    virtual bool IsConverterModel() const { return false; }

protected:
    CTavroModelBase(CTavroDocBase* document, CTavroObjType type) : CTavroDocObject(document, type) {}

    void setDefaultSection(TavroRef section) { write(defaultSection_) = section; }

private:
    struct Collections {
        TavroRef fonts = nullptr;
        TavroRef images = nullptr;
        TavroRef layers = nullptr;
        TavroRef clipping = nullptr;
        TavroRef watermarks = nullptr;
        TavroRef lists = nullptr;
        TavroRef listStyles = nullptr;
        TavroRef bookmarks = nullptr;
        TavroRef hyperlinks = nullptr;
        TavroRef parStyles = nullptr;
    };

    void createModelObjects();
    void removeModelObjects();

    TavroRef defaultParStyle_ = nullptr;
    TavroRef defaultSection_ = nullptr;
    Collections collections_;
};

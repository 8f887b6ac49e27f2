#pragma once

#include "tavro/core/doc_object.h"

class CTavroPDFContent;
using CTavroPDFContentPtr = tavro::vaultbase::CountedPtr<CTavroPDFContent>;

/// A sequence of drawable objects from a page description. Drawing, hit-testing and measuring pass to each child in
/// turn, and succeed whatever the children answer.
class TAVRO_API CTavroPDFContent : public CTavroDocObject {
public:
    /// Make it with `new`; like a factory's object it is then stored and open for writing. It has `owner`, which may be
    /// null, as its owner without being among its children. Throws when it cannot be stored.
    CTavroPDFContent(CTavroDocBase* document, TavroRef owner);

    /// Empty unless the kind is `PdfContent`, so also for a watermark fill object.
    static CTavroPDFContentPtr ToTavroPDFContent(CTDBObjectPtr const& object);

    /// Whether an exporter should write the content anew. The library only keeps the flag.
    bool rewriteContent() const { return read(rewrite_); }
    void rewriteContent(bool rewrite) { write(rewrite_) = rewrite; }

    /// The clone has the same owner and comes back **closed**. Empty when the copy fails.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    /// Takes any document object. At the depth `SameDocument` the rewrite flag stays as it is.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    bool draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
              Folix_Export::PDFRECT const* clip) override;
    bool identify(TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& rectangle, CTavroSelectionType mode,
                  std::vector<TavroSelectionItem*>& items, TavroRef reference) override;
    bool getBBox(TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& clip,
                 std::vector<TavroBBox>& boxes) override;

protected:
    CTavroPDFContent() : CTavroPDFContent(nullptr, CTavroObjType::PdfContent) {}
    CTavroPDFContent(CTavroDocBase* document, CTavroObjType type) : CTavroDocObject(document, type) {}

private:
    bool rewrite_ = false;
};

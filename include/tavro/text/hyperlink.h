// Hyperlinks. A paragraph item or a shape links by carrying the object id of one.
#pragma once

#include <string>

#include "tavro/core/doc_object.h"

/// A link to a bookmark of the same document.
class TAVRO_API CTavroInternalHyperlink : public CTavroDocObject {
public:
    /// `target` is the bookmark, or null for none yet.
    static CTavroInternalHyperlink* createTavroInternalHyperlink(CTavroDocBase* document, TavroRef target);
    static CTavroInternalHyperlink const* toTavroInternalHyperlink(CTavroDocObjectPtr const& object);
    /// The sample of `CTavroBookmark::CreateTestBookmarks`, whose first paragraph links to two of the bookmarks.
    static bool CreateTestHyperlinks(CTavroDocBase* document);

    TavroRef getInternalRef() const { return read(target_); }
    void setInternalRef(TavroRef target) { write(target_) = target; }
    /// The annotation of the source document that the link was made from. It does not travel with a copy.
    int GetAnnotID() const { return read(annotationId_); }
    void SetAnnotID(int id) { write(annotationId_) = id; }

    /// A failed copy gives the new object as far as it was copied.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;

protected:
    CTavroInternalHyperlink(CTavroDocBase* document, TavroRef target)
        : CTavroDocObject(document, CTavroObjType::InternalHyperlink), target_(target) {}

private:
    TavroRef target_;
    int annotationId_ = 0;
};

/// A link to an address, which the library only stores.
class TAVRO_API CTavroExternalHyperlink : public CTavroDocObject {
public:
    static CTavroExternalHyperlink* createTavroExternalHyperlink(CTavroDocBase* document,
                                                                 std::u16string const& address);
    static CTavroExternalHyperlink const* toTavroExternalHyperlink(CTavroDocObjectPtr const& object);

    std::u16string const& getExternalRef() const { return read(address_); }
    /// Needs the link open for writing.
    std::u16string getExternalRef() { return write(address_); }
    void setExternalRef(std::u16string const& address) { write(address_) = address; }
    /// The annotation of the source document that the link was made from. It does not travel with a copy.
    int GetAnnotID() const { return read(annotationId_); }
    void SetAnnotID(int id) { write(annotationId_) = id; }

    /// A failed copy gives the new object as far as it was copied.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;

protected:
    CTavroExternalHyperlink(CTavroDocBase* document, std::u16string address)
        : CTavroDocObject(document, CTavroObjType::ExternalHyperlink), address_(std::move(address)) {}

private:
    std::u16string address_;
    int annotationId_ = 0;
};

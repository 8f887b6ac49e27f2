#pragma once

#include <string>

#include "tavro/core/doc_object.h"

/// A named layer of optional content. The model's layer collection holds it, and content objects refer to it.
class TAVRO_API CTavroLayer : public CTavroDocObject {
public:
    /// A null name is an empty one.
    static CTavroLayer* createTavroLayer(CTavroDocBase* document, char16_t const* name);
    static CTavroLayer* toTavroLayer(CTavroDocObjectPtr const& object);

    char16_t const* getLayerName() const { return read(name_).c_str(); }
    void setLayerName(std::u16string const& name) { write(name_) = name; }

    /// Throws `CTDBException`, and makes nothing, when this one may not be read. A failed copy gives the new object as
    /// far as it was copied.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;

protected:
    CTavroLayer(CTavroDocBase* document, char16_t const* name);

private:
    std::u16string name_;
};

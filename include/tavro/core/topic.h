#pragma once

#include "tavro/core/doc_object.h"

class CTavroHeaderFooterBlock;
class CTavroSection;

/// The root content of a document: its children are sections and header/footer blocks, in document order.
class TAVRO_API CTavroTopic : public CTavroDocObject {
public:
    static CTavroTopic* CreateTopic(CTavroDocBase* document);

    /// Each answers false and changes nothing unless the object is stored, has an id and has no owner yet.
    bool AddSection(CTavroSection const* section) { return InsertSection(section, End()); }
    bool InsertSection(CTavroSection const* section, const_iterator before);
    bool AddHeaderFooterBlock(CTavroHeaderFooterBlock const* block) { return InsertHeaderFooterBlock(block, End()); }
    bool InsertHeaderFooterBlock(CTavroHeaderFooterBlock const* block, const_iterator before);

    /// Null when there is no section.
    TavroRef GetFirstSection() const;
    TavroRef GetLastSection() const;

    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    CTDBObject* backupCopy() const override;

protected:
    explicit CTavroTopic(CTavroDocBase* document) : CTavroDocObject(document, CTavroObjType::Topic) {}
};

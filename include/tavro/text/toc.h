#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tavro/core/doc_object.h"
#include "tavro/text/paragraph.h"

/// A table of contents. It stands in the content like a paragraph, and its children are its entries.
class TAVRO_API CTavroTOC : public CTavroDocObject {
public:
    /// What is known about an entry.
    struct SItemInfo {
        int level = 0;
    };
    using InfoMap = std::map<TavroRef, SItemInfo>;

    static CTavroTOC* CreateTOC(CTavroDocBase* document);
    /// Appends a sample table of six entries, and the headings and text that they name, to `container`: a section, a
    /// table of contents, or a topic for its first of either. Null is the root content. False when nothing takes them.
    static bool CreateTestToc(CTavroDocBase* document, TavroRef container);

    /// The highest level of an entry, plus 1.
    int GetLevelCount() const { return read(levelCount_); }
    void SetLevelCount(int count) { write(levelCount_) = count; }
    /// Whether it was assembled from given objects; true at first.
    bool IsManual() const { return read(manual_); }
    void SetIsManual(bool manual) { write(manual_) = manual; }
    /// The library leaves it empty.
    InfoMap const& GetInfoMap() const { return read(itemInfo_); }

    /// `AddChild`.
    bool AddParagraph(TavroRef paragraph) { return AddChild(paragraph); }
    /// The same, and the table becomes manual.
    bool AddNonParagraphItem(TavroRef object);
    /// Appends a paragraph with that tab stop and two items: the text with a tab, and the page reference. `level` only
    /// raises the level count. False when the table has no document or the paragraph cannot be made.
    bool AddTOCItem(std::u16string const& text, int level, CTavroParagraph::SParagraphTabulator const& tab,
                    std::uint32_t pageRef);

    /// Like `CopyObject`, it takes the entries, but neither the level count nor the manual flag. Empty on failure.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    CTDBObject* backupCopy() const override;

protected:
    CTavroTOC(CTavroDocBase* document, CTavroObjType type) : CTavroDocObject(document, type) {}

private:
    int levelCount_ = 0;
    bool manual_ = true;
    InfoMap itemInfo_;
};

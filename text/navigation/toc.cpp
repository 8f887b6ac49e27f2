/*
 * Builds a table of contents from ready-made objects or from generated paragraphs. A generated
 * entry is filled completely before it is added as a child, then closed.
 */
#include "tavro/text/toc.h"

#include <algorithm>
#include <limits>

#include "tavro/core/object_ptr.h"

using namespace tavro;

CTavroTOC* CTavroTOC::CreateTOC(CTavroDocBase* document) {
    return orOnFailure(nullptr, [&] { return new CTavroTOC(document, CTavroObjType::TableOfContents); });
}

bool CTavroTOC::AddNonParagraphItem(TavroRef object) {
    // This stays set even when AddChild then refuses the object.
    SetIsManual(true);
    return AddChild(object);
}

bool CTavroTOC::AddTOCItem(std::u16string const& text, int level, CTavroParagraph::SParagraphTabulator const& tab,
                           std::uint32_t pageRef) {
    TDBAssertWriteAllowed(this);
    // The level count below is level + 1, which would overflow for this value.
    if (level == std::numeric_limits<int>::max()) return false;
    Unfinished<CTavroParagraph> entry(CTavroParagraph::CreateParagraph(GetDocument()));
    if (!entry) return false;
    entry->AppendItem()->SetText(text + u'\t');
    entry->AddTab(tab, false);
    entry->AppendItem()->SetPageRef(pageRef);
    if (!AddChild(entry.get())) return false;
    entry.release()->CloseObject();
    // Levels count from 0: an entry at level 2 raises the count to at least 3, and a lower one
    // never reduces it.
    levelCount_ = std::max(levelCount_, level + 1);
    return true;
}

CTDBObjectPtr CTavroTOC::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(CreateTOC(document), details, OnFailedCopy::DiscardClone);
}

CTDBObject* CTavroTOC::backupCopy() const { return snapshotOf(*this); }

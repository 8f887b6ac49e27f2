/*
 * Manages a paragraph's items, tabs, style and layout values. A layout getter asks the paragraph's
 * own overrides first and the attached style second. Editing goes through write or a write
 * assertion before the data changes. Copying carries over items, tabs, style use, overrides and
 * list place, and the finders turn an item or a const iterator into an iterator that can edit.
 */
#include "tavro/text/paragraph.h"

#include "tavro/core/object_ptr.h"
#include "tavro/text/styles.h"

using namespace tavro;

namespace {

using Own = CTavroParStyleSet;
using Style = CTavroParStyle;

constexpr std::uint64_t kItemListSize = 16;
constexpr std::uint64_t kOwnSize = 88;
constexpr std::uint64_t kTabSize = 8;

// Picks the paragraph's own value if it has one, otherwise the style's. Without a style, or with
// one that cannot be opened, the result is what the override getter wrote.
template <class Value>
Value effective(CTavroParagraph const& paragraph, bool (Own::*overridden)(Value&) const noexcept,
                Value (Style::*styled)() const) {
    Value value{};
    TavroRef const styleRef = paragraph.GetAttachedParagraphStyleRef();
    // The getter has to run first: it fills `value` even when it reports no override, and that is
    // the fallback.
    if ((paragraph.GetStyleOverrides()->*overridden)(value) || !styleRef) return value;
    auto const style = openForRead<Style>(styleRef);
    return style ? (*style.*styled)() : value;
}

// A linear walk that gives the end iterator when nothing matches, so callers must test before
// dereferencing.
template <class Test>
CTavroParagraph::ItemIterator findItem(CTavroParagraph& paragraph, Test test) {
    auto item = paragraph.GetFirstItem().item;
    auto const end = paragraph.GetLastItem().item;
    while (item != end && !test(item)) ++item;
    return item;
}

}  // namespace

CTavroParagraph* CTavroParagraph::CreateParagraph(CTavroDocBase* document) {
    return orOnFailure(nullptr, [&] { return new CTavroParagraph(document); });
}

CTavroParagraph* CTavroParagraph::ToTavroParagraph(CTavroDocObject* object) {
    return kindCast<CTavroParagraph>(object, CTavroObjType::Paragraph);
}

// One item without content still counts as empty, but two such items do not.
bool CTavroParagraph::IsEmpty() const { return Size() == 0 || (Size() == 1 && items_.front().IsContentEmpty()); }

std::size_t CTavroParagraph::GetTextLength() const {
    std::size_t length = 0;
    for (CTavroParItem const& item : read(items_)) length += item.GetContentLength();
    return length;
}

// Goes through write although nothing changes here, because the caller can edit the item through
// the pointer.
CTavroParItem* CTavroParagraph::GetTailItem() { return write(items_).empty() ? nullptr : &items_.back(); }

CTavroParItem* CTavroParagraph::InsertItem(ConstItemIterator before, CTavroParItem const& item) {
    return &*write(items_).insert(before, item);
}

CTavroParagraph::ItemIterator CTavroParagraph::DeleteItem(ConstItemIterator item) {
    // The end iterator is accepted and deletes nothing.
    return item == write(items_).end() ? items_.end() : items_.erase(item);
}

void CTavroParagraph::DeleteItems(ConstItemIterator const& first, ConstItemIterator const& last) {
    TDBAssertWriteAllowed(this);
    // Walks to `last` before erasing, because erasing a reversed range is undefined. If the end
    // comes first, nothing is deleted.
    auto reached = first;
    while (reached != last && reached != items_.end()) ++reached;
    if (reached == last) items_.erase(first, last);
}

CTavroRange CTavroParagraph::appendText(std::u16string_view text) {
    CTavroParItem* tail = GetTailItem();
    // Text is not added to an item that carries an inline shape; it gets an item of its own.
    if (!tail || tail->GetInlineShapeID() != 0) tail = AppendItem();
    // Measured before the text is added. Appending "abc" to five characters gives the range 5 to
    // 8, with the end exclusive.
    auto const start = static_cast<std::uint32_t>(GetTextLength());
    tail->GetTextRef() += text;
    return {start, start + static_cast<std::uint32_t>(text.size())};
}

double CTavroParagraph::GetLeftIndentInPoints() const {
    return effective(*this, &Own::GetLeftIndentInPoints, &Style::GetLeftIndentInPoints);
}

double CTavroParagraph::GetFirstLineIndentInPoints() const {
    return effective(*this, &Own::GetFirstLineIndentInPoints, &Style::GetFirstLineIndentInPoints);
}

double CTavroParagraph::GetRightIndentInPoints() const {
    return effective(*this, &Own::GetRightIndentInPoints, &Style::GetRightIndentInPoints);
}

double CTavroParagraph::GetBeforeSpacing() const {
    return effective(*this, &Own::GetBeforeSpacing, &Style::GetBeforeSpacing);
}

double CTavroParagraph::GetAfterSpacing() const {
    return effective(*this, &Own::GetAfterSpacing, &Style::GetAfterSpacing);
}

CTavroParAlignment CTavroParagraph::GetAlignment() const {
    return effective(*this, &Own::GetAlignment, &Style::GetAlignment);
}

double CTavroParagraph::GetLineSpacing(CTavroLineSpacing& mode) const {
    mode = effective(*this, &Own::GetLineSpacingType, &Style::GetLineSpacingType);
    return effective(*this, &Own::GetLineSpacing, &Style::GetLineSpacing);
}

std::uint32_t CTavroParagraph::GetRightToLeftWriting() const {
    return effective(*this, &Own::GetWritingDirection, &Style::GetRightToLeftWriting);
}

bool CTavroParagraph::AttachParagraphStyle(TavroRef style) {
    TDBAssertWriteAllowed(this);
    // Checked before anything changes, so a style that cannot be opened leaves the present one
    // attached. Null passes and detaches.
    if (style && !openForRead<CTavroParStyle>(style)) return false;
    CTavroDocStyle::MoveUse(GetReference(), style_, style);
    if (style) overrides_.FillUnsetValuesWithDefaults();
    return true;
}

void CTavroParagraph::releaseUses() { AttachParagraphStyle(nullptr); }

// An empty map is reported as null, so callers have one case for a paragraph without tabs.
CTavroParagraph::TabMap const* CTavroParagraph::GetParTabs() const {
    return read(tabs_) && !tabs_->empty() ? tabs_.get() : nullptr;
}

void CTavroParagraph::SetParTabs(TabMap const* tabs) {
    // An existing map is overwritten in place; the other branch covers a missing map and a null
    // argument.
    if (write(tabs_) && tabs) {
        *tabs_ = *tabs;
    } else {
        tabs_.assignCopyOf(tabs);
    }
}

void CTavroParagraph::AddTab(SParagraphTabulator const& tab, bool keepGreater) {
    if (!write(tabs_)) tabs_.reset(new TabMap);
    // try_emplace leaves a tab already held under this key. The new one then replaces it if its
    // position is greater, or smaller, as keepGreater asks.
    SParagraphTabulator& held = tabs_->try_emplace(tab.position, tab).first->second;
    if (keepGreater ? held.position < tab.position : held.position > tab.position) held = tab;
}

void CTavroParagraph::SetChunkLines(CTavroParagraphChunkLines* lines) {
    // Without this test, passing the lines already held would give them a second owner and free
    // them while in use.
    if (lines == chunkLines_.get()) return;
    ClonePtr<CTavroParagraphChunkLines> owned(lines);  // Freed even when the assertion throws.
    write(chunkLines_) = std::move(owned);
}

CTDBObjectPtr CTavroParagraph::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(CreateParagraph(document), details, OnFailedCopy::KeepPartialClone);
}

// Replaces the content with the source's. The chunk lines are not among the members copied here.
void CTavroParagraph::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    attempt([&] {
        auto const& other = beginCopyFrom<CTavroParagraph>(source);
        CTavroDocObject::CopyObject(other, details);
        items_ = other.items_;
        SetParTabs(other.GetParTabs());
        // If the use of the source's style cannot be taken over, the paragraph ends up without a
        // style.
        if (!CTavroDocStyle::MoveUse(GetReference(), style_, other.style_)) AttachParagraphStyle(nullptr);
        overrides_ = other.overrides_;
        // Called while listPlace_ still has the old place, which the next line replaces.
        rememberListBefore(other.listPlace_.list);
        setListPlace(other.listPlace_);
    });
}

CTDBObject* CTavroParagraph::backupCopy() const { return snapshotOf(*this); }

// An estimate from fixed figures plus the items' own sizes. Three tabs add 24 bytes, and a missing
// map adds nothing.
std::uint64_t CTavroParagraph::SizeOf(bool all) const {
    std::uint64_t size = CTavroDocObject::SizeOf(all) + kItemListSize + kOwnSize;
    for (CTavroParItem const& item : items_) size += item.SizeOf(all);
    return size + (tabs_ ? kTabSize * tabs_->size() : 0);
}

// Matches by address, so an equal copy of an item is not found and gives the end iterator.
CTavroParagraph::ItemIterator tavro::findTavroParIterator(CTavroParagraph& paragraph, CTavroParItem const& item) {
    return findItem(paragraph, [&](auto candidate) { return &*candidate == &item; });
}

// Gives an editable iterator for a const one at the cost of a walk from the first item; the end
// maps to the end.
CTavroParagraph::ItemIterator tavro::findTavroParIterator(CTavroParagraph& paragraph,
                                                          CTavroParagraph::ConstItemIterator item) {
    return findItem(paragraph, [&](auto candidate) { return candidate == item; });
}

/*
 * Keeps a table cell's format, text type and properties, and gathers its text from the paragraphs
 * among its children. Border lines and the fill share one property map, keyed by side. A table
 * remembers what it has read of its cells' lines, so removing, copying over, modifying or
 * cancelling a cell first resets that ruling through spoilRuling and then goes on to the base
 * class.
 */
#include "tavro/tables/cell.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/vaultbase/store.h"
#include "tables/grid/ruling.h"
#include "tavro/core/doc_style.h"
#include "tavro/text/paragraph.h"

using namespace tavro;
using grid::Side;

namespace {

constexpr std::uint64_t kOwnSize = 49;
constexpr std::uint64_t kPropertySize = 60;

bool isLine(Side id) {
    return id == Side::UpperLine || id == Side::LowerLine || id == Side::LeftLine || id == Side::RightLine;
}

bool hasText(CTavroParagraph const& paragraph) {
    return std::ranges::any_of(paragraph.GetItems(), [](auto const& item) { return item.GetContentLength() > 0; });
}

}  // namespace

CTavroCell::CTavroCell(CTavroDocBase* document) : CTavroCell(document, std::make_unique<CTavroGeneralTextType>()) {}

CTavroCell::CTavroCell(CTavroDocBase* document, std::unique_ptr<CTavroTextType> textType)
    : CTavroSection(document, CTavroObjType::Cell), textType_(textType.release()) {
    if (!GetPageData()) return;
    CTavroPageDataRaw& page = openForWrite<CTavroPageData>(GetPageData())->GetGeometryForWrite();
    page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = 0;
}

void CTavroCell::SetCellStyle(TavroRef style) {
    TDBAssertWriteAllowed(this);
    // Null clears the style. A reference that does not open as a text style leaves the cell as it
    // was.
    if (style && !kindCast<CTavroDocStyle>(openForRead(style).get(), CTavroObjType::TextStyle)) return;
    CTavroDocStyle::MoveUse(GetReference(), style_, style);
}

std::u16string CTavroCell::GetText(bool withFontMarks) const {
    std::u16string text;
    std::u16string line;
    for (TavroRef const child : GetCollection()) {
        auto const paragraph = openForRead<CTavroParagraph>(child);
        if (!paragraph) continue;
        // The first text found goes straight into the result and later ones into `line`, which the
        // loop expects the paragraph to overwrite. Empty paragraphs add no newline: the four
        // paragraphs "", "a", "", "b" give "a" and "b" with one newline between them.
        paragraph->GetText(text.empty() ? text : line, withFontMarks);
        if (!line.empty()) text.append(1, u'\n').append(line);
    }
    return text;
}

CTDBObjectPtr CTavroCell::GetParagraph(std::uint16_t index) const {
    for (TavroRef const child : GetCollection()) {
        // The index goes down only for children that open as paragraphs, so other children are not
        // counted.
        if (openForRead<CTavroParagraph>(child) && index-- == 0) return OpenObject(child, false);
    }
    return {};
}

std::uint16_t CTavroCell::NonEmptyParagraphCount() const {
    std::uint16_t count = 0;
    for (TavroRef const child : GetCollection()) {
        auto const paragraph = openForRead<CTavroParagraph>(child);
        // Stops at 65535, where one more would wrap the count to 0.
        if (paragraph && hasText(*paragraph) && ++count == std::numeric_limits<std::uint16_t>::max()) break;
    }
    return count;
}

CTavroTextType* CTavroCell::GetTextType() {
    TDBAssertReadAllowed(this);
    // The caller can change the text type through the returned pointer, so a cell that is open for
    // writing must pass the write check as well.
    if (vaultbase::Store::entryOf(*this).writeOpens > 0) TDBAssertWriteAllowed(this);
    return textType_.get();
}

void CTavroCell::SetTextType(CTavroTextType* type) {
    // Holds the new type in case write() throws. A type that the cell already owns is left out of
    // the guard, which would otherwise delete it from under the cell.
    std::unique_ptr<CTavroTextType> owned(type == textType_.get() ? nullptr : type);
    write(textType_).reset(type);
    static_cast<void>(owned.release());  // Now held by the cell.
}

std::u16string CTavroCell::GetValue() const { return read(textType_) ? textType_->Value() : std::u16string(); }

std::u16string CTavroCell::GetFormat() const { return read(textType_) ? textType_->Format() : std::u16string(); }

CTavroBorderLine const* CTavroCell::GetBorderLine(CTavroBorderStylePropertyID side) const {
    CTavroBorderLine const* const line = grid::presentLine(*this, side);
    // A line without colour counts as absent here, although grid::presentLine, which the ruling
    // reads, still reports it.
    return isLine(side) && line && line->color != kNoColor ? line : nullptr;
}

std::uint32_t CTavroCell::GetBorderColor(CTavroBorderStylePropertyID side) const {
    CTavroBorderLine const* const line = GetBorderLine(side);
    return line ? line->color : kNoColor;
}

std::uint32_t CTavroCell::GetFillColor() const {
    CTavroPropertyItem const* const item = GetProperties().GetStyleProperty(keyOf(Side::Fill));
    auto const* const fill = item ? dynamic_cast<CellFill const*>(item->GetExtendedItem()) : nullptr;
    return fill ? fill->color : kNoColor;
}

// Takes over the format without the paragraphs. The row span comes along too, so a caller that
// wants another one sets it afterwards.
void CTavroCell::copyFormat(CTavroCell const& source) {
    TDBAssertReadAllowed(&source);
    // Comes first because it asserts write access, which the plain assignments below do not.
    SetCellStyle(source.style_);
    width_ = source.width_;
    rowSpan_ = source.rowSpan_;
    columnSpan_ = source.columnSpan_;
    verticalAlignment_ = source.verticalAlignment_;
    properties_ = source.properties_;
    textWrap_ = source.textWrap_;
    textType_ = source.textType_;
}

void CTavroCell::spoilRuling() const noexcept {
    // Resets the shared object in place, so the table that holds it sees `nextRow` back at
    // `firstRow` and both flags false. The cell lets go of it as well, which makes a second call
    // do nothing.
    if (auto const ruling = std::exchange(*readBy_, nullptr)) *ruling = {ruling->firstRow};
}

void CTavroCell::_intRemoveObject() {
    spoilRuling();
    CTavroSection::_intRemoveObject();
}

void CTavroCell::releaseUses() {
    // Null skips the kind check in SetCellStyle, so the style is given up without opening it.
    SetCellStyle(nullptr);
    CTavroSection::releaseUses();
}

CTDBObjectPtr CTavroCell::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(orOnFailure(nullptr, [&] { return new CTavroCell(document); }), details,
                     OnFailedCopy::DiscardClone);
}

void CTavroCell::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroCell>(source);
    spoilRuling();
    CTavroSection::CopyObject(other, details);
    copyFormat(other);
}

CTDBObject* CTavroCell::backupCopy() const { return snapshotOf(*this); }

void CTavroCell::objectModified() {
    spoilRuling();
    CTavroSection::objectModified();
}

void CTavroCell::OnCancelObject() {
    spoilRuling();
    CTavroSection::OnCancelObject();
}

std::uint64_t CTavroCell::SizeOf(bool all) const {
    // Built from fixed figures: three properties add 49 + 3 * 60 = 229 to the base size, before
    // the share of the text type.
    return CTavroSection::SizeOf(all) + kOwnSize + kPropertySize * properties_.size() +
           (textType_ ? textType_->SizeOf() : 0);
}

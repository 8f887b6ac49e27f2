#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tavro/core/section.h"
#include "tavro/tables/cell_properties.h"
#include "tavro/tables/text_type.h"

namespace tavro {
class GridEditor;
struct Ruling;
}  // namespace tavro

/// Where the content stands in a cell. The library only stores the number; plug-ins agree on the others.
enum class CTavroCellVAlignment : std::uint32_t { Default = 0 };

/// One cell of a table: a section without margins, whose children are its paragraphs and shapes. Its `CTavroTable`
/// makes it, and sets its spans and its properties.
class TAVRO_API CTavroCell : public CTavroSection {
public:
    /// Points.
    double GetCellWidth() const { return read(width_); }
    void SetCellWidth(double points) { writeFinite(width_, points); }
    /// The number of consecutive rows that hold the cell.
    std::uint32_t GetCellRowSpan() const { return read(rowSpan_); }
    /// However many columns it covers, the cell is one entry of its row.
    std::uint32_t GetCellColSpan() const { return read(columnSpan_); }
    CTavroCellVAlignment GetCellVAlignment() const { return read(verticalAlignment_); }
    void SetCellVAlignment(CTavroCellVAlignment alignment) { write(verticalAlignment_) = alignment; }
    bool GetTextWrap() const { return read(textWrap_); }
    void SetTextWrap(bool wrap) { write(textWrap_) = wrap; }

    TavroRef GetCellStyle() const { return read(style_); }
    /// Takes a `CTavroTextStyle`, or null for none. Anything else changes nothing.
    void SetCellStyle(TavroRef style);

    // Content

    /// The texts of the paragraphs that have one, joined by line feeds. `CTavroParagraph::GetText` explains the marks.
    std::u16string GetText(bool withFontMarks = false) const;
    /// The child paragraph of that index, left open for reading: the caller closes it. Empty past the last.
    CTDBObjectPtr GetParagraph(std::uint16_t index) const;
    /// The paragraphs that hold text. The count stops at 65535.
    std::uint16_t NonEmptyParagraphCount() const;

    // Spreadsheet typing

    /// Owned by the cell. It starts undetermined, and is null only after `SetTextType(nullptr)`.
    CTavroTextType const* GetTextType() const { return read(textType_).get(); }
    /// To change it, open the cell for writing: a document's history then takes the call for a change.
    CTavroTextType* GetTextType();
    /// Takes ownership of `type`, even when it throws. Passing the pointer already held changes nothing.
    void SetTextType(CTavroTextType* type);
    /// The value and the number format of the text type; empty without one.
    std::u16string GetValue() const;
    std::u16string GetFormat() const;

    // Borders and fill

    CTavroPropertyMap const& GetProperties() const { return read(properties_); }
    /// Null unless the id is one of the four lines, and that line is present and has a colour.
    CTavroBorderLine const* GetBorderLine(CTavroBorderStylePropertyID side) const;
    /// `tavro::kNoColor` where `GetBorderLine` gives null.
    std::uint32_t GetBorderColor(CTavroBorderStylePropertyID side) const;
    /// `tavro::kNoColor` unless the fill property holds a `tavro::CellFill`.
    std::uint32_t GetFillColor() const;

    void _intRemoveObject() override;
    /// Empty after a failed copy.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    /// The spans are copied too, whatever rows hold this cell.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    void objectModified() override;
    void OnCancelObject() override;
    std::uint64_t SizeOf(bool all) const override;

protected:
    explicit CTavroCell(CTavroDocBase* document);

    void releaseUses() override;

private:
    friend class tavro::GridEditor;  // Makes cells, and keeps their spans in step with the rows.
    friend struct tavro::Ruling;

    static constexpr double kDefaultWidth = 50.0;

    /// The text type is allocated first, so that nothing can fail once the cell is stored.
    CTavroCell(CTavroDocBase* document, std::unique_ptr<CTavroTextType> textType);

    void copyFormat(CTavroCell const& source);
    /// Its lines or its row span may change, or it leaves the database.
    void spoilRuling() const noexcept;

    TavroRef style_ = nullptr;
    double width_ = kDefaultWidth;
    std::uint32_t rowSpan_ = 1;
    std::uint32_t columnSpan_ = 1;
    CTavroCellVAlignment verticalAlignment_ = CTavroCellVAlignment::Default;
    CTavroPropertyMap properties_;
    bool textWrap_ = true;
    tavro::ClonePtr<CTavroTextType> textType_;
    mutable tavro::Uncopied<std::shared_ptr<tavro::Ruling>> readBy_;
};

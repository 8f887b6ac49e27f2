/*
 * Reads a whole file, checks that it is UTF-8, and builds a section for each stretch of text
 * between form feeds. The text is cut into pages, lines and cells as string views into one buffer,
 * so that buffer must stay unchanged and alive until the last page is built. Builder sets up the
 * page size and the font once, in its constructor, and addPage then relies on both for each
 * section.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

#include "plaintext.h"
#include "tavro/app/model_base.h"
#include "tavro/core/collections.h"
#include "tavro/core/object_ptr.h"
#include "tavro/core/section.h"
#include "tavro/core/topic.h"
#include "tavro/folix/subst_font_info.h"
#include "tavro/tables/cell.h"
#include "tavro/tables/table.h"
#include "tavro/text/font.h"
#include "tavro/text/paragraph.h"
#include "tavro/tpal/unicode.h"

namespace plaintext {
namespace {

using namespace tavro;
using Texts = std::vector<std::string_view>;

constexpr int kInch = 1440;  // In twips.
// Multiplying first keeps the half inch: 17 * 1440 / 2 is 12240 twips, or 8.5 inches, where 17 / 2
// in whole numbers would give 8.
constexpr int kPageWidth = 17 * kInch / 2;
constexpr int kPageHeight = 11 * kInch;
// 12240 less two margins of 1440 leaves 9360 twips, which is 468 points at 20 twips each.
constexpr double kTableWidth = twipsToPoints(kPageWidth - 2 * kInch);
constexpr char16_t kFontName[] = u"Liberation Sans";
constexpr double kFontSize = 11.0;
constexpr double kLeastLineHeight = 12.0;  // Without one, a blank line would take no room.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::optional<std::string> readFile(std::string const& path) {
    std::ifstream file(path, std::ios::binary);
    // On some systems a directory opens as a stream without an error, so it is ruled out by name.
    if (!file || std::filesystem::is_directory(path)) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Empty pieces between separators are kept, so "a\n\nb" gives "a", "" and "b". An empty text gives
// no pieces at all. The pieces point into the caller's text.
Texts split(std::string_view text, char separator) {
    Texts pieces;
    for (auto const piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

Texts linesOf(std::string_view page) {
    Texts lines = split(page, '\n');
    // A final line feed ends the last line and does not start another: "a\r\nb\n" splits into
    // "a\r", "b" and "", and becomes "a" and "b".
    if (page.ends_with('\n')) lines.pop_back();
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

/// Appends pages of text to a document.
class Builder {
public:
    // The default section must get its measures here, before addPage creates the first section
    // from it. The topic stays open for writing as long as the builder lives.
    explicit Builder(CTavroDocBase* document) : document_(document) {
        auto const model = openForRead<CTavroModelBase>(document->GetModelRef());
        topic_ = openForWrite<CTavroTopic>(model->GetRootContentColl());
        setUpPage(*openForWrite<CTavroSection>(model->GetDefaultSection()));
        fontId_ = addFont(*openForWrite<CTavroFontCol>(model->GetFontCollection()));
    }

    void addPage(std::string_view text) {
        auto const section = adopt(CTavroSection::CreateSection(document_));
        // Tested before the new section is added, so the first section of the topic gets no break
        // and each later one starts a page.
        if (topic_->GetFirstSection()) section->SetSectionBreak(CTavroSection::CSectionBreak::NextPage);
        topic_->AddSection(section.get());

        // Empty while no table is under way. The lines "a\tb", "c\td", "e", "f\tg" give a table of
        // two rows, a paragraph, and a second table.
        CTDBObjectPtrT<CTavroTable> table;
        for (std::string_view const line : linesOf(text)) {
            if (line.find('\t') == std::string_view::npos) {
                table.Close();
                addParagraph(*section, line);
            } else {
                if (!table) table = addTable(*section);
                addRow(*table, split(line, '\t'));
            }
        }
    }

private:
    /// Every new section copies the default one.
    static void setUpPage(CTavroSection& defaultSection) {
        defaultSection.SetPageWidth(kPageWidth);
        defaultSection.SetPageHeight(kPageHeight);
        defaultSection.SetLeftMargin(kInch);
        defaultSection.SetRightMargin(kInch);
        defaultSection.SetTopMargin(kInch);
        defaultSection.SetBottomMargin(kInch);
    }

    std::uint32_t addFont(CTavroFontCol& fonts) const {
        auto const font = adopt(CTavroFont::CreateTavroFont(document_, 0, kFontName));
        font->InitIPhysicalFont(findInstalledFont(kFontName).get());
        fonts.AddFont(font.get());
        return font->GetID();
    }

    CTDBObjectPtrT<CTavroTable> addTable(CTavroSection& section) const {
        auto table = adopt(new CTavroTable(document_));
        section.AddShape(table.get());
        return table;
    }

    /// Rows may differ in their number of cells, so each starts as one cell of the full width and is then split.
    void addRow(CTavroTable& table, Texts const& texts) const {
        // Taken before the row is appended, the row count is the index of the new row. The line
        // held a tab, so there are at least two texts: "a\tb\tc" splits the cell of 468 points
        // into three.
        std::uint32_t const row = table.GetRows();
        auto const cell = [&](std::uint32_t column) { return openForWrite<CTavroCell>(table.GetCellRef(row, column)); };
        table.AppendRow(false);
        cell(0)->SetCellWidth(kTableWidth);
        table.SplitCell(row, 0, static_cast<std::uint32_t>(texts.size()), 1);
        for (std::uint32_t column = 0; column < texts.size(); ++column) addParagraph(*cell(column), texts[column]);
    }

    // Serves sections and table cells alike, as both are containers. An empty text still makes a
    // paragraph, which keeps blank lines and empty cells.
    void addParagraph(CTavroContainer& container, std::string_view text) const {
        auto const paragraph = adopt(CTavroParagraph::CreateParagraph(document_));
        paragraph->SetLineSpacing(CTavroLineSpacing::AtLeast, kLeastLineHeight);
        CTavroParItem* const run = paragraph->AppendItem();
        run->SetFontId(fontId_);
        run->SetFontSize(kFontSize);
        run->SetText(pal::ToUCS2(text));
        container.AddParagraph(paragraph.get());
    }

    CTavroDocBase* document_;
    CTDBObjectPtrT<CTavroTopic> topic_;
    std::uint32_t fontId_ = 0;
};

}  // namespace

CTavroFilterStatus Import::Run() {
    auto text = readFile(path_);
    if (!text) return CTavroFilterStatus::IOError;
    if (!pal::IsValidUTF8(*text)) return CTavroFilterStatus::BadData;
    // The mark is erased before the text is split, as erasing later would shift the characters
    // under the views.
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());

    Builder builder(GetDocument());
    Texts const pages = split(*text, '\f');
    // One turn stands for one page. When SetCurrentTurn returns false the import stops, and the
    // pages added so far stay in the document.
    SetMaxTurns(static_cast<int>(pages.size()));
    for (int done = 0; std::string_view const page : pages) {
        builder.addPage(page);
        if (!SetCurrentTurn(++done)) return CTavroFilterStatus::Canceled;
    }
    return CTavroFilterStatus::Success;
}

}  // namespace plaintext

// Paragraph edits followed by layout. Each step edits the runs of one paragraph (texts, insertions, deletions, font
// sizes, spacing, scale, indents, alignment, combining and cleaning up), and then lays it out at a width that the
// input chooses, in a font whose characters are all 5 points wide at 10 points.
//
// Checks that layout keeps the paragraph's text, that every visible character stands in exactly one word, in order,
// and that no line of several words passes the width.

#include <algorithm>
#include <iterator>
#include <string>

#include "fuzz_support.h"
#include "support/synthetic_font.h"
#include "tavro/core/object_ptr.h"
#include "tavro/layout/character_classes.h"
#include "tavro/layout/paragraph_layout.h"
#include "tavro/text/paragraph.h"

namespace tavro::fuzz {
namespace {

constexpr int kMaxSteps = 24;
constexpr std::size_t kMaxItems = 64;
/// Layout rounds to single precision.
constexpr double kTolerance = 0.01;

/// Characters that layout may leave out of the words: spaces, breaks, controls and marks of no width.
bool mayVanish(char16_t character) {
    using namespace ParagraphLayouter;
    return character <= u' ' || (character >= u'\u007F' && character <= u'\u00A0') || character == u'\u1680' ||
           (character >= u'\u2000' && character <= u'\u200F') || (character >= u'\u2028' && character <= u'\u202F') ||
           (character >= u'\u205F' && character <= u'\u206F') || character == u'\u3000' || character == u'\uFEFF' ||
           IsZeroWidthCharacter(character) || IsSoftHyphenCharacter(character);
}

std::u16string visible(std::u16string const& text) {
    std::u16string result;
    for (char16_t const character : text) {
        if (!mayVanish(character)) result.push_back(character);
    }
    return result;
}

/// Printable ASCII as it is, and every other unit as \\uXXXX.
std::string escaped(std::u16string const& text) {
    std::string result;
    for (char16_t const unit : text) {
        if (unit >= u' ' && unit < 0x7F) {
            result.push_back(static_cast<char>(unit));
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04X", static_cast<unsigned>(unit));
            result += code;
        }
    }
    return result;
}

class Editor {
public:
    Editor(CTavroDoc& document, Input& input)
        : input_(input),
          fontId_(test::addSyntheticFont(document)),
          paragraph_(adopt(CTavroParagraph::CreateParagraph(&document))) {}

    void step() {
        edit();
        paragraph_->GetFirstItem().item->SetFontId(fontId_);
        std::u16string before;
        paragraph_->GetText(before);
        showItems("before layout");
        double const width = 1.0 + input_.byte() * 2.0;
        CTavroParagraphLayoutObj layout({}, width, 0.0, paragraph_->GetReference());
        layout.Recalculate();
        showItems("after layout");

        std::u16string after;
        paragraph_->GetText(after);
        check(after == before, "layout keeps the text");
        std::u16string words;
        for (auto const& line : layout.lines) {
            for (auto const& word : line->words) words += word->GetText();
            checkWidth(*line, width);
        }
        if (visible(words) != visible(after)) {
            std::fprintf(stderr, "the text \"%s\" is laid out at %g as the words \"%s\"\n", escaped(after).c_str(),
                         width, escaped(words).c_str());
            fail("every visible character stands in one word, in order");
        }
    }

    std::size_t size() const { return paragraph_->Size(); }

private:
    static void checkWidth(LayoutLine const& line, double width) {
        if (line.words.size() < 2) return;
        auto const passes = [&](auto const& word) { return word->box.right > width + kTolerance; };
        if (std::ranges::none_of(line.words, passes)) return;
        std::string words;
        for (auto const& word : line.words) {
            words += escaped(word->GetText()) + '@' + std::to_string(word->box.left) + '-' +
                     std::to_string(word->box.right) + ' ';
        }
        std::fprintf(stderr, "at %g the line %s\n", width, words.c_str());
        fail("no line of several words passes the width");
    }

    void showItems(char const* when) const {
        if (!showSteps_) return;
        std::fprintf(stderr, "  items %s:", when);
        for (CTavroParItem const& item : paragraph_->GetItems()) {
            std::fprintf(stderr, " \"%s\"", escaped(item.GetTextRef()).c_str());
        }
        std::fprintf(stderr, "\n");
    }

    CTavroParagraph::ConstItemIterator itemAt() {
        auto const& items = paragraph_->GetItems();
        return std::next(items.begin(), input_.below(static_cast<std::uint32_t>(items.size() + 1)));
    }

    /// An item that exists, made when there is none.
    CTavroParItem& someItem() {
        if (paragraph_->Size() == 0) paragraph_->AppendItem();
        auto const count = static_cast<std::uint32_t>(paragraph_->Size());
        return *std::next(paragraph_->GetFirstItem().item, input_.below(count));
    }

    void edit() {
        std::uint32_t const operation = input_.below(12);
        if (showSteps_) std::fprintf(stderr, "edit %u\n", operation);
        switch (operation) {
            case 0: paragraph_->AppendText(input_.text('\0', 64)); break;
            case 1: paragraph_->InsertItem(itemAt())->SetText(input_.text('\0', 64)); break;
            case 2: paragraph_->DeleteItem(itemAt()); break;
            case 3: {
                auto const first = itemAt();
                paragraph_->DeleteItems(first, itemAt());
                break;
            }
            case 4: someItem().SetText(input_.text('\0', 64)); break;
            case 5: someItem().SetFontSize(1.0 + input_.byte() / 4.0); break;
            case 6: someItem().SetCharSpacing(input_.byte() / 8.0 - 8.0); break;
            case 7: someItem().SetWordSpacing(input_.byte() / 8.0 - 8.0); break;
            case 8: someItem().SetTextScale(0.25 + input_.byte() / 64.0); break;
            case 9: input_.flag() ? paragraph_->CombineParItems() : paragraph_->RemoveEmptyParItems(); break;
            case 10: {
                // A negative right indent would widen the room past the width.
                int const indent = (input_.byte() - 128) * 20;
                switch (input_.below(3)) {
                    case 0: paragraph_->SetLeftIndentInTwips(indent); break;
                    case 1: paragraph_->SetFirstLineIndentInTwips(indent); break;
                    default: paragraph_->SetRightIndentInTwips(indent + 128 * 20); break;
                }
                break;
            }
            default: paragraph_->SetAlignment(static_cast<CTavroParAlignment>(input_.below(5))); break;
        }
        if (paragraph_->Size() == 0) paragraph_->AppendItem();
    }

    /// Set TAVRO_FUZZ_STEPS to see them.
    bool const showSteps_ = std::getenv("TAVRO_FUZZ_STEPS") != nullptr;
    Input& input_;
    std::uint32_t const fontId_;
    CTDBObjectPtrT<CTavroParagraph> paragraph_;
};

}  // namespace
}  // namespace tavro::fuzz

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    using namespace tavro::fuzz;
    Input input(data, size);
    Document document;
    Editor editor(document.document, input);
    for (int step = 0; step < kMaxSteps && !input.empty() && editor.size() <= kMaxItems; ++step) editor.step();
    return 0;
}

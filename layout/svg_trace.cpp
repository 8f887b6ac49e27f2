/*
 * Draws laid-out pages as one HTML document with an SVG picture per page, for looking at the
 * result of pagination. WriteDocument collects the markup in a single string, to which all the
 * writing methods append, and stores it as a file at the end. Within a page, nested collections
 * are walked recursively, with their matrices combined on the way down, and paragraphs get a
 * caption of their first words. Shapes are drawn in a group whose y axis points up, so text is
 * turned back for itself. Every transform that is pushed must be popped before the page's picture
 * is closed.
 */
#include "layout/svg_trace.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/tpal/file.h"
#include "tavro/core/object_ptr.h"
#include "tavro/layout/paragraph_layout.h"
#include "tavro/text/list.h"
#include "tavro/tpal/format.h"
#include "tavro/tpal/numeric.h"
#include "text/fonts/glyph_text.h"

using namespace tavro;

namespace {

constexpr std::array<std::string_view, 15> kPalette = {"silver", "grey",  "black", "red",     "maroon",
                                                       "yellow", "olive", "lime",  "green",   "aqua",
                                                       "teal",   "blue",  "navy",  "fuchsia", "puple"};
// These two are taken from the palette by index, so reordering it changes them.
constexpr std::string_view kBlack = kPalette[2];
constexpr std::string_view kRed = kPalette[3];
constexpr std::string_view kBodyColor = "rgb(211,217,255)";
constexpr std::string_view kHeaderFooterColor = "rgb(168,255,168)";
constexpr std::string_view kNestedColor = "rgb(213,98,213)";

constexpr double kPageStroke = 1.0;
constexpr double kMarginStroke = 0.5;
constexpr double kBoxStroke = 0.2;
constexpr std::size_t kCaptionWords = 3;
constexpr double kDefaultFontSize = 10.0;

struct Escape {
    char16_t character;
    std::u16string_view entity;
    // Such a character stays as it is in element text and is replaced only in attribute values.
    bool onlyInAttributes = false;
};

// An XML parser turns a bare carriage return into a line feed even in text, so it is always
// escaped. Tabs and line feeds survive in text but become spaces in attribute values.
constexpr Escape kEscapes[] = {
    {u'\r', u"&#xD;"},       {u'&', u"&amp;"},        {u'<', u"&lt;"},         {u'>', u"&gt;"},
    {u'\t', u"&#x9;", true}, {u'\n', u"&#xA;", true}, {u'"', u"&quot;", true},
};

/// Turns y around, so that 0 comes to lie at the given point.
constexpr CGSMatrix flippedAt(double x, double y) { return {.d = -1.0, .e = x, .f = y}; }

// Leads from the object's own coordinates to those that the parent matrix leads to.
CGSMatrix placement(CLayoutObj const& object, CGSMatrix const& parent) {
    return CGSMatrix(object.matrix).Concat(parent);
}

CTavroRect boxOf(CLayoutObj const& object, CGSMatrix const& parent) {
    return placement(object, parent).TransformRect({0.0, 0.0, object.width, object.height});
}

/// Counts through the texts of all items. None when the item is no longer one of the paragraph's, which is why the
/// position is only compared and never followed.
std::optional<std::size_t> characterIndex(CTavroParagraph const& paragraph, LayoutPosition const& position) {
    // Starts with the offset and adds the length of each item passed: offset 2 in the second item,
    // after a first item of length 5, gives 7.
    std::size_t index = position.offset;
    auto const& items = paragraph.GetItems();
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (item == position.item) return index;
        index += item->GetContentLength();
    }
    return std::nullopt;
}

// The line must have at least one word, which captionOf checks first. With fewer than three words,
// the line's last word ends the caption.
std::u16string firstWordsOf(CTavroParagraph const& paragraph, LayoutLine const& line) {
    auto const first = characterIndex(paragraph, line.words.front()->start);
    auto const last = characterIndex(paragraph, line.words[std::min(line.words.size(), kCaptionWords) - 1]->end);
    std::u16string text;
    paragraph.GetText(text);
    // Positions that no longer fit the paragraph's text give an empty string instead of an invalid
    // range.
    if (!first || !last || *first > *last || *first >= text.size()) return {};
    // The end of a word names its last glyph, so the whole glyph is added, which may take more
    // than one UTF-16 unit. A range from 0 to 10 with a single-unit glyph at 10 gives 11 units.
    std::size_t const end = *last < text.size() ? *last + glyphAt(text, *last).size() : text.size();
    return text.substr(*first, end - *first);
}

double firstFontSizeOf(CTavroParagraph const& paragraph) {
    // The first item that has a size of its own decides, even if the first words belong to other
    // items.
    for (CTavroParItem const& item : paragraph.GetItems()) {
        if (double size = 0.0; item.GetFontSize(size)) return size;
    }
    return kDefaultFontSize;
}

struct Caption {
    std::u16string text;
    double fontSize;
};

/// None for anything but a paragraph that still opens and has words on its first line.
std::optional<Caption> captionOf(CLayoutObj const& object) {
    auto const* const layout = dynamic_cast<CTavroParagraphLayoutObj const*>(&object);
    if (!layout || layout->lines.empty() || layout->lines.front()->words.empty()) return std::nullopt;
    auto const paragraph = openForRead<CTavroParagraph>(layout->reference);
    if (!paragraph) return std::nullopt;

    auto const list = openForRead<CTavroList>(paragraph->GetAttachedListRef());
    // Without a list that opens, the caption has no label and no leading space.
    std::u16string const label = list ? list->GenerateLevelText(layout->reference) + u' ' : u"";
    return Caption{label + firstWordsOf(*paragraph, *layout->lines.front()), firstFontSizeOf(*paragraph)};
}

}  // namespace

// Works unit by unit; surrogate pairs pass through whole, as neither half matches an entry of the
// table.
std::u16string tavro::escapeXml(std::u16string_view text, bool forAttribute) {
    std::u16string escaped;
    for (char16_t const character : text) {
        auto const* const escape = std::ranges::find(kEscapes, character, &Escape::character);
        if (escape != std::end(kEscapes) && (forAttribute || !escape->onlyInAttributes)) {
            escaped += escape->entity;
        } else {
            escaped += character;
        }
    }
    return escaped;
}

template <class... Arguments>
void CPaginationSvgTrace::append(std::string_view format, Arguments const&... arguments) {
    html_ += pal::Format(format, arguments...);
}

// The markup starts afresh with each call, and the file is written once, after the last page. The
// page pointers are followed unchecked, so none may be null.
void CPaginationSvgTrace::WriteDocument(std::vector<CPageLayoutObj*> const& pages, std::u16string_view path) {
    html_ = R"(<html> <head> <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/> </head> <body> )";
    for (std::size_t number = 0; CPageLayoutObj const* const page : pages) writePage(*page, ++number);
    html_ += " </body> </html> ";
    pal::replaceFile(pal::ToUTF8(path), {reinterpret_cast<std::uint8_t const*>(html_.data()), html_.size()});
}

void CPaginationSvgTrace::writePage(CPageLayoutObj const& page, std::size_t number) {
    double const width = truncateTo<int>(page.width);
    double const height = truncateTo<int>(page.height);
    append("<h1>Page %1%</h1>", number);
    // One unit more than the frame leaves room for its stroke: a page of 595.3 by 841.9 has a
    // frame of 595 by 841 in a picture of 596 by 842.
    append(R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1"  width="%1%" height="%2%" > <defs> )"
           R"(<style type="text/css"><![CDATA[ rect { fill: none; stroke: black; stroke-width: 1 } ]]></style> )"
           R"(</defs> )",
           truncateTo<std::int64_t>(width + 1), truncateTo<std::int64_t>(height + 1));
    // With a frame height of 841, y 0 comes to lie at 842 and y 841 at 1.
    PushTransform(flippedAt(0.0, height + 1));
    // WriteText relies on this flag to turn its text back, so it has to be set for exactly as long
    // as the group is open.
    inFlippedPage_ = true;
    WriteRect(0.0, 0.0, width, height, kPageStroke, kRed);

    // In the page's group y counts up from the bottom edge, in the layout down from the top edge.
    CGSMatrix const toGroup = flippedAt(0.0, page.height);
    WriteLayoutObject(page.body, toGroup, kBodyColor);
    WriteLayoutObject(page.header, toGroup, kHeaderFooterColor);
    WriteLayoutObject(page.footer, toGroup, kHeaderFooterColor);
    // Written last, so the dashed lines lie on top of the filled boxes.
    writeMargins(page);

    PopTransform();
    inFlippedPage_ = false;
    html_ += "</svg>";
}

void CPaginationSvgTrace::writeMargins(CPageLayoutObj const& page) {
    // With y counting up, the top margin is taken off the height and the bottom margin is used as
    // it is: a height of 842 and a top margin of 72 give 770.
    for (double const y : {page.height - page.topMargin, page.bottomMargin}) {
        WriteLine(0.0, y, page.width, y, kMarginStroke, /*dashed=*/true, kRed);
    }
    for (double const x : {page.leftMargin, page.width - page.rightMargin}) {
        WriteLine(x, 0.0, x, page.height, kMarginStroke, /*dashed=*/true, kRed);
    }
}

// A collection gets only an outline in its color, while its leaves are filled with that color and
// outlined in black. An empty collection draws nothing here, but as a child it is drawn like a
// leaf.
void CPaginationSvgTrace::WriteLayoutObject(CLayoutCollection const& collection, CGSMatrix const& parent, Color color) {
    if (collection.empty()) return;
    auto const writeBox = [&](CTavroRect const& box, Color stroke, Color fill) {
        // In the flipped group the top edge has the greater y, so the rectangle starts at the
        // bottom: edges at 700 and 650 give y 650 and height 50.
        WriteRect(box.left, box.bottom, box.right - box.left, box.top - box.bottom, kBoxStroke, stroke, fill);
    };
    writeBox(boxOf(collection, parent), color, {});

    CGSMatrix const matrix = placement(collection, parent);
    for (CLayoutObj const* const child : collection) {
        auto const* const nested = dynamic_cast<CLayoutCollection const*>(child);
        if (nested && !nested->empty()) {
            WriteLayoutObject(*nested, matrix, kNestedColor);
        } else if (child) {
            CTavroRect const box = boxOf(*child, matrix);
            writeBox(box, kBlack, color);
            writeCaption(*child, box);
        }
    }
}

void CPaginationSvgTrace::writeCaption(CLayoutObj const& object, CTavroRect const& box) {
    // A failure while the caption is put together costs only the caption; the box is already
    // written.
    auto const caption = orOnFailure(std::nullopt, [&] { return captionOf(object); });
    if (!caption) return;
    // The baseline lies one font size below the top edge: 700.6 with size 12 gives 688 after
    // truncation.
    WriteText(truncateTo<int>(box.left), truncateTo<int>(box.top - caption->fontSize), caption->text,
              truncateTo<int>(caption->fontSize), kBlack);
}

// An empty stroke is written as none, because the page's style sheet would otherwise draw it
// black. An empty fill can be left out, since the style sheet's value is none already.
void CPaginationSvgTrace::WriteRect(double x, double y, double width, double height, double strokeWidth, Color stroke,
                                    Color fill, std::string_view extra) {
    append(R"( <rect id="%1%" x="%2%" y="%3%" width="%4%" height="%5%" )", NextObjectId(), x, y, width, height);
    append(R"(style="stroke-width:%1%;stroke:%2%)", strokeWidth, stroke.empty() ? "none" : stroke);
    if (!fill.empty()) append(";fill:%1%", fill);
    endStyledElement(extra);
}

// The style sheet covers only rectangles, so a line without a stroke color stays invisible.
void CPaginationSvgTrace::WriteLine(double x1, double y1, double x2, double y2, double strokeWidth, bool dashed,
                                    Color stroke, std::string_view extra) {
    append(R"( <line id="%1%" x1="%2%" y1="%3%" x2="%4%" y2="%5%" )", NextObjectId(), x1, y1, x2, y2);
    append(R"(style="stroke-width:%1%)", strokeWidth);
    if (!stroke.empty()) append(";stroke:%1%", stroke);
    if (dashed) html_ += ";stroke-dasharray:5,5";
    endStyledElement(extra);
}

// Closes the style attribute that the caller left open, so extra has to consist of complete
// attributes; it is written unescaped.
void CPaginationSvgTrace::endStyledElement(std::string_view extra) { html_.append("\" ").append(extra).append("/>"); }

void CPaginationSvgTrace::WriteText(int x, int y, std::u16string_view text, int fontSize, Color fill) {
    // Flipped once more, the text reads upright.
    if (inFlippedPage_) PushTransform(flippedAt(std::exchange(x, 0), std::exchange(y, 0)));
    append(R"( <text id="%1%" x="%2%" y="%3%" font-size="%4%px" stroke="none" fill="%5%" >%6%</text> )", NextObjectId(),
           x, y, fontSize, fill, escapeXml(text, /*forAttribute=*/false));
    if (inFlippedPage_) PopTransform();
}

void CPaginationSvgTrace::PushTransform(CGSMatrix const& matrix) {
    auto const& [a, b, c, d, e, f] = matrix;
    // The text contains a parenthesis followed by a quote, which would end a raw string without a
    // delimiter of its own.
    append(R"svg( <g transform="matrix(%1%, %2%, %3%, %4%, %5%, %6%)">)svg", a, b, c, d, e, f);
}

void CPaginationSvgTrace::PopTransform() { html_ += "\n </g> "; }

// The count runs on from page to page, which keeps the ids unique within the document.
std::string CPaginationSvgTrace::NextObjectId() { return pal::Format("obj%1%", elementCount_++); }

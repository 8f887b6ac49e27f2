/*
 * Sets members through the C++ classes and reads them back by name and index through the flat
 * functions. Tables of names and expected values drive the checks: the fixture fills in one known
 * character format and one known paragraph format, and its helpers compare these on styles, list
 * levels, paragraphs and items. The tests after that cover members particular to links, sections,
 * headers, shapes, tables and cells. What the index means depends on the object, and a good part
 * of the tests is about indexes that are out of range or don't apply.
 */
#include <optional>

#include "support/tables.h"
#include "tavro/app/flat.h"
#include "tavro/core/header_footer.h"
#include "tavro/graphics/graphic_shape.h"
#include "tavro/graphics/group.h"
#include "tavro/graphics/image.h"
#include "tavro/graphics/text_box.h"
#include "tavro/text/bookmark.h"
#include "tavro/text/font.h"
#include "tavro/text/hyperlink.h"
#include "tavro/text/list_style.h"
#include "tavro/text/styles.h"
#include "tavro/tpal/unicode.h"

namespace tavro::test {
namespace {

// How a signed -1 looks in an unsigned output.
constexpr std::uint32_t kMinusOne = 0xFFFFFFFF;
// Stands in a table in place of a value when the read must answer 3.
constexpr std::nullopt_t kFails = std::nullopt;

// Pairs a member's name with the value expected, or with nothing if the read must fail.
template <class Value>
using Members = std::vector<std::pair<char16_t const*, std::optional<Value>>>;

// What the fixture's format function leads to. The text scale is set as 150 and read as 1.5.
Members<double> const kCharacterDoubles = {
    {u"FontSize", 14.5}, {u"TextScale", 1.5}, {u"CharSpacing", 0.25}, {u"WordSpacing", 2}, {u"TextRise", -3}};
// What objects without a character format answer, with status 0. A paragraph with neither items
// nor style differs in one point: its font size is 0 and not 11.
Members<double> const kUnsetCharacterDoubles = {
    {u"FontSize", 11}, {u"TextScale", 1}, {u"CharSpacing", 0}, {u"WordSpacing", 0}, {u"TextRise", 0}};
// The last three members belong to paragraph items but are answered with 0 on styles and list
// levels too. StrikeThrough is missing here because its answer depends on the kind of object, so
// the tests check it one by one.
Members<std::uint32_t> const kCharacterIntegers = {{u"TextColor", 0x11},
                                                   {u"HighlightColor", 0x22},
                                                   {u"UnderlineColor", 0x33},
                                                   {u"UnderlinedEffect", 4},
                                                   {u"Italic", 5},
                                                   {u"SmallCaps", 6},
                                                   {u"FontWeight", 700},
                                                   {u"RightToLeft", 7},
                                                   {u"CharacterPosition", kMinusOne},
                                                   {u"IsPageNumberField", 0},
                                                   {u"HasLinkID", 0},
                                                   {u"LinkID", 0}};
// Unset isn't the same for all colours: the text colour reads 0, while the highlight and underline
// colours read -1.
Members<std::uint32_t> const kUnsetCharacterIntegers = {{u"TextColor", 0},
                                                        {u"HighlightColor", kMinusOne},
                                                        {u"UnderlineColor", kMinusOne},
                                                        {u"UnderlinedEffect", kMinusOne},
                                                        {u"Italic", 0},
                                                        {u"SmallCaps", 0},
                                                        {u"FontWeight", 0},
                                                        {u"RightToLeft", 0},
                                                        {u"CharacterPosition", 0}};
// Indents are set in twips, twentieths of a point, and read in points: 200 gives 10, -100 gives -5
// and 300 gives 15.
Members<double> const kParagraphDoubles = {{u"BeforeSpacing", 6}, {u"AfterSpacing", 7},     {u"LineSpacing", 18},
                                           {u"LeftIndent", 10},   {u"FirstLineIndent", -5}, {u"RightIndent", 15}};
Members<std::uint32_t> const kParagraphIntegers = {{u"LineSpacingType", 2}, {u"Alignment", 3}, {u"OutlineLevel", 4}};

class FlatMembers : public DocumentTest {
protected:
    // The values differ from member to member, so two members mixed up would show. Flags such as
    // italic get 5, 6 and 7 instead of 1 to prove that the number passes through unchanged. A
    // change here must be matched in the kCharacter tables.
    void format(CTavroTextStyleSet& set) const {
        set.SetFontId(font->GetID());
        set.SetFontSize(14.5);
        set.SetTextScale(150);
        set.SetCharSpacing(0.25);
        set.SetWordSpacing(2);
        set.SetTextRising(-3);
        set.SetTextColor(0x11);
        set.SetHighlightColor(0x22);
        set.SetUnderline(4, 0x33);
        // Effect 0 is a real effect and reads back as -1 on list levels and paragraphs, while
        // styles fail on the name.
        set.SetStrikeThrough(0, 0x44);
        set.SetItalic(5);
        set.SetSmallCaps(6);
        set.SetFontWeight(700);
        set.SetRightToLeft(7);
        // Reads back as -1. Superscript gives 1, and 0 means neither.
        set.SetTextVerticalAlignment(ETextVerticalAlignment::Subscript);
    }

    // Any change here must be matched in the kParagraph tables, where AtLeast reads as 2 and
    // Justified as 3.
    static void space(CTavroParStyleSet& set) {
        set.SetBeforeSpacing(6);
        set.SetAfterSpacing(7);
        set.SetLineSpacing(CTavroLineSpacing::AtLeast, 18);
        set.SetLeftIndentInTwips(200);
        set.SetFirstLineIndentInTwips(-100);
        set.SetRightIndentInTwips(300);
        set.SetAlignment(CTavroParAlignment::Justified);
        set.SetOutlineLevel(4);
    }

    // Runs one table against one object. The index is passed on untouched: it picks a level in a
    // list style, an item in a paragraph, a column in a section and a row for a table's column
    // count, while for a shape it picks a group of members. All getters must take reference, name,
    // index and output in that order.
    template <class Value, class Getter>
    static void expect(CTavroDocObject const& object, int index, Members<Value> const& members, Getter getter) {
        for (auto const& [name, expected] : members) {
            SCOPED_TRACE(testing::Message()
                         << pal::ToUTF8(name) << " of kind " << static_cast<int>(object.GetType()) << " at " << index);
            Value value{};
            EXPECT_EQ(getter(object.GetReference(), name, index, &value), expected ? 0u : 3u);
            // A failed read must leave the type's default value, so a wrong status and a stray
            // output are both reported.
            EXPECT_EQ(value, expected.value_or(Value{}));
        }
    }
    static void doubles(CTavroDocObject const& object, int index, Members<double> const& members) {
        expect(object, index, members, TavroObjectGetDoubleMember);
    }
    static void integers(CTavroDocObject const& object, int index, Members<std::uint32_t> const& members) {
        expect(object, index, members, TavroObjectGetIntegralMember);
    }
    // Looking up a reference needs the document as well. The lambda supplies it first, so that the
    // remaining arguments fit the shared order.
    void references(CTavroDocObject const& object, int index, Members<TavroRef> const& members) {
        expect(object, index, members, [&](auto... rest) { return TavroObjectGetReferenceMember(&document, rest...); });
    }
    static void texts(CTavroDocObject const& object, int index, Members<std::u16string> const& members) {
        expect(object, index, members, [](TavroRef reference, char16_t const* name, int at, std::u16string* value) {
            std::uint32_t length = 0;
            std::uint32_t tag = 0;
            char16_t const* text = nullptr;
            auto const status = TavroObjectGetStringMember(reference, name, at, &length, &tag, &text);
            // Copies the text, so the comparison doesn't depend on how long the returned pointer
            // stays good.
            value->assign(text, length);
            return status;
        });
    }

    void expectFormatted(CTavroDocObject const& object, int index) {
        doubles(object, index, kCharacterDoubles);
        integers(object, index, kCharacterIntegers);
        // The format stores the font's id, and the read must turn it back into the font's
        // reference.
        references(object, index, {{u"Font", font->GetReference()}});
    }
    void expectUnformatted(CTavroDocObject const& object, int index) {
        doubles(object, index, kUnsetCharacterDoubles);
        integers(object, index, kUnsetCharacterIntegers);
        references(object, index, {{u"Font", nullptr}});
    }
    static void expectSpaced(CTavroDocObject const& object, int index) {
        doubles(object, index, kParagraphDoubles);
        integers(object, index, kParagraphIntegers);
    }

    // The document belongs to the base class and therefore exists before this initialiser runs.
    CTDBObjectPtrT<CTavroFont> font = adopt(CTavroFont::CreateTavroFont(&document, 0, u"Liberation Sans"));
};

TEST_F(FlatMembers, OfStyles) {
    auto const text = adopt(CTavroTextStyle::CreateTextStyle(&document));
    auto const style = adopt(CTavroParStyle::CreateTavroParStyle(&document));
    style->SetStyleBasedOn(text->GetReference());
    format(*text->GetTextStyleSet());
    // Index 5 means nothing to a text style and is ignored.
    expectFormatted(*text, 5);
    // The style is based on a formatted one and still answers as unformatted: a read shows the
    // style's own values, and the caller has to follow BasedOn for the rest.
    expectUnformatted(*style, 0);
    // Alignment is a paragraph member, so a text style fails on it.
    integers(*text, 0, {{u"StrikeThrough", kFails}, {u"Alignment", kFails}});

    format(*style->GetTextStyleSet());
    space(*style->GetParStyleSet());
    expectFormatted(*style, 0);
    expectSpaced(*style, 0);
    integers(*style, 0, {{u"StrikeThrough", kFails}});
    references(*style, 0, {{u"BasedOn", text->GetReference()}});
    references(*text, 0, {{u"BasedOn", nullptr}});
}

TEST_F(FlatMembers, OfListLevels) {
    auto const style = adopt(CTavroListStyle::CreateListStyle(&document));
    auto const base = adopt(CTavroListStyle::CreateListStyle(&document));
    style->SetStyleBasedOn(base->GetReference());
    CTavroListStyleSet level;
    format(level);
    space(level);
    // Level 8 is the last one, as levels run from 0 to 8.
    style->SetListStyleProperty(level, 8);
    expectFormatted(*style, 8);
    expectSpaced(*style, 8);
    integers(*style, 8, {{u"StrikeThrough", kMinusOne}});
    // One step beyond either end. Such levels answer defaults with status 0 and don't fail, and
    // BasedOn is answered whatever the level, since it belongs to the style as a whole.
    for (int const outside : {-1, 9}) {
        expectUnformatted(*style, outside);
        doubles(*style, outside, {{u"LeftIndent", 0}, {u"LineSpacing", 1}});
        integers(*style, outside, {{u"OutlineLevel", 0}, {u"StrikeThrough", 0}});
        references(*style, outside, {{u"BasedOn", base->GetReference()}});
    }
}

TEST_F(FlatMembers, OfAParagraphAndItsStyle) {
    auto const paragraph = adopt(CTavroParagraph::CreateParagraph(&document));
    // With no items and no style, the formatting members give defaults at any of these indexes.
    // Text is the exception and fails, as there is no item to take it from.
    for (int const index : {-2, -1, 0, 1}) {
        doubles(*paragraph, index, {{u"FontSize", 0}, {u"TextScale", 1}});
        integers(*paragraph, index, kUnsetCharacterIntegers);
        integers(*paragraph, index, {{u"OutlineLevel", 0}});
        references(*paragraph, index, {{u"Font", nullptr}, {u"BasedOn", nullptr}});
        texts(*paragraph, index, {{u"Text", kFails}});
    }
    auto const style = adopt(CTavroParStyle::CreateTavroParStyle(&document));
    paragraph->AttachParagraphStyle(style->GetReference());
    // Index -1 stands for the attached paragraph style. Now that there is one, the font size reads
    // 11 and no longer 0.
    expectUnformatted(*paragraph, -1);

    format(*style->GetTextStyleSet());
    style->SetOutlineLevel(4);
    // The spacing goes into the paragraph's own overrides, the character format into the style.
    space(*paragraph->GetStyleOverrides());
    paragraph->AppendText(u"a");
    expectFormatted(*paragraph, -1);
    // Item 0 doesn't take over the style's character format. A caller who wants the format in
    // effect must read index -1 as well.
    expectUnformatted(*paragraph, 0);
    expectSpaced(*paragraph, 0);
    integers(*paragraph, -1, {{u"StrikeThrough", kMinusOne}});
    // BasedOn names the style at -1 only and is null at 0. HyperLink fails at -1, where a style is
    // asked, but at -2 it succeeds with null.
    references(*paragraph, -1, {{u"BasedOn", style->GetReference()}, {u"HyperLink", kFails}});
    references(*paragraph, 0, {{u"BasedOn", nullptr}});
    references(*paragraph, -2, {{u"HyperLink", nullptr}});
}

TEST_F(FlatMembers, OfItemsAreInheritedFromThoseBefore) {
    auto const paragraph = newParagraph(u"plain");
    format(*paragraph->AppendItem());
    // The explicit length of 20 carries the null character into the string: 10 units before it,
    // the null itself and 9 after it. The read stops at the null and gives the first 10.
    paragraph->AppendItem()->SetText(std::u16string(u"a text cut\0off early", 20));
    expectUnformatted(*paragraph, 0);
    expectFormatted(*paragraph, 1);
    // Item 2 sets nothing but its text, so its format comes wholly from item 1.
    expectFormatted(*paragraph, 2);
    texts(*paragraph, 1, {{u"Text", u""}});
    texts(*paragraph, 2, {{u"Text", u"a text cut"}});
    // Index 3 is one past the last item. Doubles still give the values carried over from the items
    // before, whereas integers and the font go back to unset.
    doubles(*paragraph, 3, kCharacterDoubles);
    integers(*paragraph, 3, kUnsetCharacterIntegers);
    references(*paragraph, 3, {{u"Font", nullptr}});

    CTavroParItem* const last = paragraph->AppendItem();
    // No effect reads as 0. Item 2 before it still reads -1, taken over from item 1.
    last->SetStrikeThrough(CTavroParItem::st_NoEffect, CTavroParItem::st_NoEffect);
    last->SetTextVerticalAlignment(ETextVerticalAlignment::Superscript);
    // No font has this id, so the read succeeds with null and doesn't fall back to the font of an
    // earlier item.
    last->SetFontId(9999);
    integers(*paragraph, 2, {{u"StrikeThrough", kMinusOne}});
    integers(*paragraph, 3, {{u"StrikeThrough", 0}, {u"CharacterPosition", 1}});
    references(*paragraph, 3, {{u"Font", nullptr}});
}

TEST_F(FlatMembers, OfBookmarksLinksAndTheItemsThatCarryThem) {
    auto const mark = adopt(CTavroBookmark::createTavroBookmark(&document, u"mark"));
    mark->setHiddenFlag(true);
    mark->setPageNumber(12);
    TavroRef const markRef = mark->GetReference();
    auto const internal = adopt(CTavroInternalHyperlink::createTavroInternalHyperlink(&document, markRef));
    auto const external = adopt(CTavroExternalHyperlink::createTavroExternalHyperlink(&document, u"mailto:a"));
    integers(*mark, 0, {{u"IsHidden", 1}, {u"PageNumber", 12}});
    texts(*mark, 0, {{u"Name", u"mark"}});
    references(*internal, 0, {{u"Bookmark", markRef}});
    texts(*external, 0, {{u"Url", u"mailto:a"}});

    auto const shape = adopt(CTavroShape::CreateShape(&document));
    auto const paragraph = newParagraph(u"a");
    CTavroParItem* const first = paragraph->GetTailItem();
    first->SetBookmarkStartID(mark->GetID());
    first->SetHyperlinkID(external->GetID());
    first->SetInlineShapeID(shape->GetID());
    first->SetPageNum(1);
    // The bookmark starts on item 0 and ends on item 1, so the two ends can be told apart below.
    paragraph->AppendItem()->SetBookmarkEndID(mark->GetID());
    // Id 0 ends the link. Without it item 2 would carry on the external link, as item 1 does.
    paragraph->AppendItem()->SetHyperlinkID(0);
    TavroRef const link = external->GetReference();
    references(*paragraph, 0,
               {{u"BookmarkStart", markRef},
                {u"BookmarkEnd", nullptr},
                {u"HyperLink", link},
                {u"InlineShape", shape->GetReference()}});
    // The link is carried over from item 0, but the bookmark start and the inline shape belong to
    // that item alone and are null here.
    references(
        *paragraph, 1,
        {{u"BookmarkStart", nullptr}, {u"BookmarkEnd", markRef}, {u"HyperLink", link}, {u"InlineShape", nullptr}});
    references(*paragraph, 2, {{u"BookmarkEnd", nullptr}, {u"HyperLink", nullptr}});
    integers(*paragraph, 0, {{u"IsPageNumberField", 1}, {u"HasLinkID", 1}, {u"LinkID", mark->GetID()}});
    // The link id is still the bookmark's on item 2, which sets none itself, while the page number
    // mark is not carried over.
    integers(*paragraph, 2, {{u"IsPageNumberField", 0}, {u"HasLinkID", 1}, {u"LinkID", mark->GetID()}});
}

TEST_F(FlatMembers, OfASection) {
    auto const section = addSection(document);
    section->SetPageBorderWeight(0.5);
    // The order is left, top, right, bottom, as the names in the table below show.
    section->SetPageBorderSpaces({1, 2, 3, 4});
    doubles(*section, 0,
            {{u"PageBorderWeight", 0.5},
             {u"LeftBorderMargin", 1},
             {u"TopBorderMargin", 2},
             {u"RightBorderMargin", 3},
             {u"BottomBorderMargin", 4}});

    section->SetSectionBreak(CTavroSection::CSectionBreak::OddPage);
    section->SetIsSoftPageBreak(true);
    section->SetPageWidth(9000);
    section->SetPageHeight(12000);
    section->SetLeftMargin(100);
    section->SetRightMargin(200);
    section->SetTopMargin(300);
    section->SetBottomMargin(400);
    section->SetOriginalPageNumber(-1);
    section->SetPageBorderColor(0x11);
    section->SetPageBackgroundColor(0x22);
    section->SetSlideLayout(ETypeOfSlideLayouts{7});
    section->SetHeaderFooterPatternType(8);
    section->SetTextDirection(TavroTextDirection::RotatedAsian);
    // One added column makes two in all, because the rest of the page width counts as the last
    // column.
    section->AddColumn(2000, 50);
    integers(*section, 0,
             {{u"SectionBreak", 3},
              {u"IsSoftPageBreak", 1},
              {u"PageWidth", 9000},
              {u"PageHeight", 12000},
              {u"LeftMargin", 100},
              {u"RightMargin", 200},
              {u"TopMargin", 300},
              {u"BottomMargin", 400},
              {u"OriginalPageNumber", kMinusOne},
              {u"PageBorderColor", 0x11},
              {u"PageBackgroundColor", 0x22},
              {u"SlideLayout", 7},
              {u"HeaderFooterPatternType", 8},
              {u"TextDirection", 4},
              {u"ColumnsNumber", 2},
              {u"ColumnWidth", 2000},
              {u"ColumnSpace", 50}});
    // The width expected next is measured across the page, so the text is made horizontal again
    // first.
    section->SetTextDirection(TavroTextDirection::Horizontal);
    // The last column gets what remains: 9000 less the margins 100 and 200, less the first
    // column's 2000 and its space of 50, is 6650. No space follows it.
    integers(*section, 1, {{u"ColumnWidth", 6650}, {u"ColumnSpace", 0}});
}

TEST_F(FlatMembers, OfHeadersAndFooters) {
    auto const header = adopt(CTavroHeaderFooter::CreateHeader(&document));
    auto const footer = adopt(CTavroHeaderFooter::CreateFooter(&document));
    auto const block = adopt(CTavroHeaderFooterBlock::CreateHeaderFooterBlock(&document));
    header->SetOffsetY(730);
    footer->SetOffsetY(-30);
    block->SetNumberOnStartPage(5);
    block->SetPageNumerationType(CPageNumerationType{2});
    // Offsets are set in twips and read in whole points, cut towards zero: 730 / 20 = 36.5 gives
    // 36, and -30 / 20 = -1.5 gives -1.
    doubles(*header, 0, {{u"Offset", 36}});
    doubles(*footer, 0, {{u"Offset", -1}});
    integers(*block, 0, {{u"PageNumberStartValue", 5}, {u"PageNumberFormat", 2}});
}

TEST_F(FlatMembers, OfEveryKindOfShape) {
    CTavroTextWatermarkFill const fill;
    // One object of each kind goes through the same checks, to show that the members of the common
    // base work on the derived kinds too. The list holds raw pointers, and adopt takes over each
    // one in its turn.
    for (CTavroShape* const created : std::initializer_list<CTavroShape*>{
             CTavroShape::CreateShape(&document), CTavroGroup::CreateGroup(&document),
             CTavroImage::CreateImage(&document), CTavroGraphicShape::Create(&document),
             CTavroTextBox::CreateTextBox(&document, false), new CTavroTable(&document)}) {
        auto const shape = adopt(created);
        references(*shape, 0, {{u"Fill", nullptr}});
        shape->SetBackgroundFill(&fill);
        // Compares with the address of the fill that the shape itself reports, not with that of
        // the local variable.
        references(*shape, 0, {{u"Fill", shape->GetBackgroundFill()}});

        // Scales, rotation and skew are expected as the library's own matrix helpers work them
        // out, so no rounded numbers need to be written here.
        CGSMatrix const matrix{3, 4, -1, 7, 0.1, 0.2};
        shape->SetTransformMatrix(matrix);
        shape->SetLineWeight(1.5);
        shape->SetWidth(40);
        shape->SetHeight(30);
        // Index 1 answers the members that come from the matrix, index 2 the line weight and the
        // size. A name asked for in the other group fails. The offsets pass through float, so 0.1f
        // is expected and not 0.1.
        doubles(*shape, 1,
                {{u"XScale", GetScaleX(matrix)},
                 {u"YScale", GetScaleY(matrix)},
                 {u"Rotation", GetRotationAngle(matrix)},
                 {u"Skew", GetSkewAngle(matrix)},
                 {u"XOffset", 0.1f},
                 {u"YOffset", 0.2f},
                 {u"Width", kFails}});
        doubles(*shape, 2, {{u"LineWeight", 1.5}, {u"Width", 40}, {u"Height", 30}, {u"XOffset", kFails}});

        shape->SetLineStyle(6);
        shape->SetLineType(7);
        shape->SetLineColor(0x11);
        // The qualified calls use the base class's setters even where a derived kind has its own,
        // so the same values are stored for all six.
        shape->CTavroShape::SetWrappingType(8);
        shape->CTavroShape::SetHorPlacement(CShapeHorAnchoringType{0}, CShapeHorAlignment::ByOffset, 0);
        shape->CTavroShape::SetVertPlacement(CShapeVertAnchoringType::OffsetOnly, CShapeVertAlignment::ByOffset, 0);
        // ByOffset is a different number in each direction: 3 for horizontal and 5 for vertical
        // alignment.
        integers(*shape, 0,
                 {{u"LineStyle", 6},
                  {u"LineType", 7},
                  {u"LineColor", 0x11},
                  {u"WrappingType", 8},
                  {u"HorizontalAnchoring", 0},
                  {u"HorizontalAlignment", 3},
                  {u"VerticalAnchoring", 2},
                  {u"VerticalAlignment", 5}});
    }
    auto const box = adopt(CTavroDropCapTextBox::CreateDropCap(&document, false));
    box->SetRotation(90);
    // This rotation is the text box's own and is read as an integer, unlike the Rotation that
    // comes from the matrix as a double.
    integers(*box, 0, {{u"Rotation", 90}, {u"IsAnnotation", 0}});
    integers(*adopt(CTavroAnnotationTextBox::CreateAnnotationTextBox(&document, {}, false)), 0, {{u"IsAnnotation", 1}});
}

TEST_F(FlatMembers, OfTablesAndCells) {
    // A string is a row and a bar parts its cells, so the rows have 1 and 3 columns.
    auto const table = newTable(document, {"a", "b|c|d"});
    table->SetCellsGap(2.5);
    doubles(*table, 0, {{u"CellsGap", 2.5}});
    // The gap is found at index 0 only. Indexes 1 and 2 belong to the shape's matrix and size
    // members, even on a table.
    doubles(*table, 1, {{u"CellsGap", kFails}});
    doubles(*table, 2, {{u"CellsGap", kFails}});
    integers(*table, 1, {{u"RowCount", 2}, {u"ColumnCount", 3}});
    // A row before the first or after the last has 0 columns and doesn't fail, so a loop over the
    // columns simply ends.
    for (int const outside : {-1, 2}) integers(*table, outside, {{u"ColumnCount", 0}});

    // Row and column count from 0, so this is the cell with "c".
    auto const cell = cellAt(*table, 1, 1);
    cell->SetCellVAlignment(CTavroCellVAlignment{2});
    cell->SetTextDirection(TavroTextDirection::Vertical);
    cell->SetTextType(new CTavroGeneralTextType(TavroTextType::Text));
    cell->GetTextType()->Value(u"value");
    cell->GetTextType()->Format(u"@");
    // PageWidth is a section's member, and a cell fails on it even though both have a
    // TextDirection.
    integers(*cell, 0,
             {{u"TextType", 256}, {u"CellVerticalAlignment", 2}, {u"TextDirection", 1}, {u"PageWidth", kFails}});
    texts(*cell, 0, {{u"Text", u"c"}, {u"Value", u"value"}, {u"Format", u"@"}});
    // Without a text type the members that depend on it still succeed, and TextType itself reads
    // 0.
    cell->SetTextType(nullptr);
    integers(*cell, 0, {{u"TextType", 0}});
    texts(*cell, 0, {{u"Value", u""}, {u"Format", u""}});
}

}  // namespace
}  // namespace tavro::test

#include "app/flat/members.h"
#include "tavro/core/header_footer.h"
#include "tavro/graphics/text_box.h"
#include "tavro/tables/cell.h"
#include "tavro/tables/table.h"
#include "tavro/text/bookmark.h"
#include "tavro/text/list_style.h"
#include "tavro/text/paragraph.h"
#include "tavro/text/styles.h"

namespace tavro::flat {
namespace {

using ID = CTavroTextPropertyID;
using Integer = std::uint32_t;
using Set = CTavroTextStyleSet;

constexpr Integer kMinusOne = 0xFFFFFFFF;

template <auto accessor>
Integer get(Query const& query) {
    return static_cast<Integer>(call(accessor, query));
}

template <ID id, auto getter, Integer unset = 0>
Integer ofCharacters(Query const& query) {
    return valueIn(query.characterSet(id), getter, unset);
}

template <auto getter>
Integer ofLevel(Query const& query) {
    return static_cast<Integer>(valueIn(&query.level(), getter));
}

struct Effect {
    Integer type = Set::st_NoEffect;
    Integer color = Set::st_NoEffect;
};

Effect effectOf(Query const& query, ID id, bool (Set::*getter)(Integer&, Integer&) const noexcept) {
    Effect effect;
    if (Set const* const set = query.characterSet(id)) (set->*getter)(effect.type, effect.color);
    return effect;
}

Integer underlineType(Query const& query) { return effectOf(query, ID::Underline, &Set::GetUnderline).type; }
Integer underlineColor(Query const& query) { return effectOf(query, ID::Underline, &Set::GetUnderline).color; }

Integer strikeThrough(Query const& query) {
    return effectOf(query, ID::StrikeThrough, &Set::GetStrikeThrough).type == Set::st_NoEffect ? 0 : kMinusOne;
}

Integer characterPosition(Query const& query) {
    auto const alignment = valueIn(query.characterSet(ID::VerticalAlignment), &Set::GetTextVerticalAlignment);
    if (alignment == ETextVerticalAlignment::Subscript) return kMinusOne;
    return alignment == ETextVerticalAlignment::Superscript ? 1 : 0;
}

Integer isPageNumberField(Query const& query) {
    CTavroParItem const* const item = query.item();
    return item && item->CheckProperty(ID::PageNum);
}

// To hosts, a "link" is the last bookmark that has started.
Integer hasLinkId(Query const& query) { return query.holderOf(ID::BookmarkStartID) != nullptr; }
Integer linkId(Query const& query) {
    return valueIn(query.holderOf(ID::BookmarkStartID), &CTavroParItem::GetBookmarkStartID);
}

Integer lineSpacingType(Query const& query) {
    CTavroLineSpacing mode{};
    query.as<CTavroParagraph>().GetLineSpacing(mode);
    return static_cast<Integer>(mode);
}

Integer outlineLevel(Query const& query) {
    auto const style = openForRead<CTavroParStyle>(query.as<CTavroParagraph>().GetAttachedParagraphStyleRef());
    return style ? style->GetOutlineLevel() : 0;
}

Integer isAnnotation(Query const& query) {
    return query.as<CTavroTextBox>().GetTextBoxType() == ETavroTextBoxType::Annotation;
}

Integer textType(Query const& query) {
    CTavroTextType const* const type = query.as<CTavroCell>().GetTextType();
    return maskOf(type ? type->Type() : TavroTextType::Undetermined);
}

constexpr Member<Integer> kCharacters[] = {
    {u"TextColor", ofCharacters<ID::TextColor, &Set::GetTextColor>},
    {u"HighlightColor", ofCharacters<ID::HighlightColor, &Set::GetHighlightColor, kNoColor>},
    {u"UnderlineColor", underlineColor},
    {u"UnderlinedEffect", underlineType},
    {u"Italic", ofCharacters<ID::Italic, &Set::GetItalic>},
    {u"SmallCaps", ofCharacters<ID::SmallCaps, &Set::GetSmallCaps>},
    {u"FontWeight", ofCharacters<ID::FontWeight, &Set::GetFontWeight>},
    {u"RightToLeft", ofCharacters<ID::RightToLeft, &Set::GetRightToLeft>},
    {u"CharacterPosition", characterPosition},
    {u"IsPageNumberField", isPageNumberField},
    {u"HasLinkID", hasLinkId},
    {u"LinkID", linkId},
};

constexpr Member<Integer> kStrikeThrough[] = {{u"StrikeThrough", strikeThrough}};

constexpr Member<Integer> kParStyle[] = {
    {u"LineSpacingType", get<&CTavroParStyle::GetLineSpacingType>},
    {u"Alignment", get<&CTavroParStyle::GetAlignment>},
    {u"OutlineLevel", get<&CTavroParStyle::GetOutlineLevel>},
};

constexpr Member<Integer> kParagraph[] = {
    {u"LineSpacingType", lineSpacingType},
    {u"Alignment", get<&CTavroParagraph::GetAlignment>},
    {u"OutlineLevel", outlineLevel},
};

constexpr Member<Integer> kListLevel[] = {
    {u"LineSpacingType", ofLevel<&CTavroParStyleSet::GetLineSpacingType>},
    {u"Alignment", ofLevel<&CTavroParStyleSet::GetAlignment>},
    {u"OutlineLevel", ofLevel<&CTavroParStyleSet::GetOutlineLevel>},
};

constexpr Member<Integer> kSection[] = {
    {u"SectionBreak", get<&CTavroSection::GetSectionBreak>},
    {u"IsSoftPageBreak", get<&CTavroSection::IsSoftPageBreak>},
    {u"PageWidth", get<&CTavroSection::GetPageWidth>},
    {u"PageHeight", get<&CTavroSection::GetPageHeight>},
    {u"LeftMargin", get<&CTavroSection::GetLeftMargin>},
    {u"RightMargin", get<&CTavroSection::GetRightMargin>},
    {u"TopMargin", get<&CTavroSection::GetTopMargin>},
    {u"BottomMargin", get<&CTavroSection::GetBottomMargin>},
    {u"OriginalPageNumber", get<&CTavroSection::GetOriginalPageNumber>},
    {u"PageBorderColor", get<&CTavroSection::GetPageBorderColor>},
    {u"PageBackgroundColor", get<&CTavroSection::GetPageBackgroundColor>},
    {u"SlideLayout", get<&CTavroSection::GetSlideLayout>},
    {u"HeaderFooterPatternType", get<&CTavroSection::GetHeaderFooterPatternType>},
    {u"TextDirection", get<&CTavroSection::GetTextDirection>},
    {u"ColumnsNumber", get<&CTavroSection::GetColumnsNumber>},
    {u"ColumnWidth", get<&CTavroSection::GetColumnWidth>},
    {u"ColumnSpace", get<&CTavroSection::GetColumnSpace>},
};

constexpr Member<Integer> kShape[] = {
    {u"LineStyle", get<&CTavroShape::GetLineStyle>},
    {u"LineType", get<&CTavroShape::GetLineType>},
    {u"LineColor", get<&CTavroShape::GetLineColor>},
    {u"WrappingType", get<&CTavroShape::GetWrappingType>},
    {u"HorizontalAlignment", get<&CTavroShape::GetHorAlignment>},
    {u"HorizontalAnchoring", get<&CTavroShape::GetHorAnchoringType>},
    {u"VerticalAlignment", get<&CTavroShape::GetVertAlignment>},
    {u"VerticalAnchoring", get<&CTavroShape::GetVertAnchoringType>},
};

constexpr Member<Integer> kTextBox[] = {
    {u"Rotation", get<&CTavroTextBox::GetRotation>},
    {u"IsAnnotation", isAnnotation},
};

constexpr Member<Integer> kTable[] = {
    {u"RowCount", get<&CTavroTable::GetRows>},
    {u"ColumnCount", get<&CTavroTable::GetColumns>},
};

constexpr Member<Integer> kCell[] = {
    {u"TextType", textType},
    {u"CellVerticalAlignment", get<&CTavroCell::GetCellVAlignment>},
    {u"TextDirection", get<&CTavroCell::GetTextDirection>},
};

constexpr Member<Integer> kHeaderFooterBlock[] = {
    {u"PageNumberStartValue", get<&CTavroHeaderFooterBlock::GetNumberOnStartPage>},
    {u"PageNumberFormat", get<&CTavroHeaderFooterBlock::GetPageNumerationType>},
};

constexpr Member<Integer> kBookmark[] = {
    {u"IsHidden", get<&CTavroBookmark::isHidden>},
    {u"PageNumber", get<&CTavroBookmark::getPageNumber>},
};

constexpr Group<Integer> kGroups[] = {
    {kCharacterKinds, kCharacters},
    {{Kind::Paragraph, Kind::ListStyle}, kStrikeThrough},
    {Kind::ParStyle, kParStyle},
    {Kind::Paragraph, kParagraph},
    {Kind::ListStyle, kListLevel},
    {Kind::Section, kSection},
    {kShapeKinds, kShape},
    {Kind::TextBox, kTextBox},
    {Kind::Table, kTable},
    {Kind::Cell, kCell},
    {Kind::HeaderFooterBlock, kHeaderFooterBlock},
    {Kind::Bookmark, kBookmark},
};

}  // namespace

std::optional<std::uint32_t> integralMember(Query const& query, std::u16string_view name) {
    return readMember<Integer>(kGroups, query, name);
}

}  // namespace tavro::flat

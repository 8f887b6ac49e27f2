#include <algorithm>

#include "app/flat/members.h"
#include "tavro/core/header_footer.h"
#include "tavro/core/section.h"
#include "tavro/tables/table.h"
#include "tavro/text/list_style.h"
#include "tavro/text/paragraph.h"
#include "tavro/text/styles.h"

namespace tavro::flat {
namespace {

using ID = CTavroTextPropertyID;
using Set = CTavroTextStyleSet;

constexpr double kUnsetFontSize = 11.0;
constexpr int kMatrixIndex = 1;

template <auto accessor>
double get(Query const& query) {
    return call(accessor, query);
}

/// Unlike the other members, doubles read an index past a paragraph's last item as that item's.
Set const* nearestCharacterSet(Query query, ID id) {
    if (query.object.GetType() == Kind::Paragraph && query.index > 0) {
        auto const last = std::max<std::ptrdiff_t>(std::ssize(query.as<CTavroParagraph>().GetItems()) - 1, 0);
        if (query.index > last) query.index = static_cast<int>(last);
    }
    return query.characterSet(id);
}

template <ID id, auto getter>
double ofCharacters(Query const& query) {
    return valueIn(nearestCharacterSet(query, id), getter);
}

double fontSize(Query const& query) {
    Set const* const set = nearestCharacterSet(query, ID::FontSize);
    return set ? valueIn(set, &Set::GetFontSize, kUnsetFontSize) : 0.0;
}

double textScale(Query const& query) {
    return valueIn(nearestCharacterSet(query, ID::TextScale), &Set::GetTextScale, Set::kUnscaled) / Set::kUnscaled;
}

template <auto getter>
double ofLevel(Query const& query) {
    return valueIn(&query.level(), getter);
}

double lineSpacing(Query const& query) {
    CTavroLineSpacing mode{};
    return query.as<CTavroParagraph>().GetLineSpacing(mode);
}

template <double CTavroRect::*side>
double borderMargin(Query const& query) {
    return query.as<CTavroSection>().GetPageBorderSpaces().*side;
}

double offsetInWholePoints(Query const& query) {
    std::int32_t const wholePoints = query.as<CTavroHeaderFooter>().GetOffsetY() / static_cast<int>(kTwipsPerPoint);
    return wholePoints;
}

constexpr Member<double> kCharacters[] = {
    {u"FontSize", fontSize},
    {u"TextScale", textScale},
    {u"CharSpacing", ofCharacters<ID::CharSpacing, &Set::GetCharSpacing>},
    {u"WordSpacing", ofCharacters<ID::WordSpacing, &Set::GetWordSpacing>},
    {u"TextRise", ofCharacters<ID::TextRising, &Set::GetTextRising>},
};

constexpr Member<double> kParStyle[] = {
    {u"BeforeSpacing", get<&CTavroParStyle::GetBeforeSpacing>},
    {u"AfterSpacing", get<&CTavroParStyle::GetAfterSpacing>},
    {u"LineSpacing", get<&CTavroParStyle::GetLineSpacing>},
    {u"LeftIndent", get<&CTavroParStyle::GetLeftIndentInPoints>},
    {u"FirstLineIndent", get<&CTavroParStyle::GetFirstLineIndentInPoints>},
    {u"RightIndent", get<&CTavroParStyle::GetRightIndentInPoints>},
};

constexpr Member<double> kParagraph[] = {
    {u"BeforeSpacing", get<&CTavroParagraph::GetBeforeSpacing>},
    {u"AfterSpacing", get<&CTavroParagraph::GetAfterSpacing>},
    {u"LineSpacing", lineSpacing},
    {u"LeftIndent", get<&CTavroParagraph::GetLeftIndentInPoints>},
    {u"FirstLineIndent", get<&CTavroParagraph::GetFirstLineIndentInPoints>},
    {u"RightIndent", get<&CTavroParagraph::GetRightIndentInPoints>},
};

constexpr Member<double> kListLevel[] = {
    {u"BeforeSpacing", ofLevel<&CTavroParStyleSet::GetBeforeSpacing>},
    {u"AfterSpacing", ofLevel<&CTavroParStyleSet::GetAfterSpacing>},
    {u"LineSpacing", ofLevel<&CTavroParStyleSet::GetLineSpacing>},
    {u"LeftIndent", ofLevel<&CTavroParStyleSet::GetLeftIndentInPoints>},
    {u"FirstLineIndent", ofLevel<&CTavroParStyleSet::GetFirstLineIndentInPoints>},
    {u"RightIndent", ofLevel<&CTavroParStyleSet::GetRightIndentInPoints>},
};

constexpr Member<double> kSection[] = {
    {u"PageBorderWeight", get<&CTavroSection::GetPageBorderWeight>},
    {u"LeftBorderMargin", borderMargin<&CTavroRect::left>},
    {u"TopBorderMargin", borderMargin<&CTavroRect::top>},
    {u"RightBorderMargin", borderMargin<&CTavroRect::right>},
    {u"BottomBorderMargin", borderMargin<&CTavroRect::bottom>},
};

constexpr Member<double> kShapeMatrix[] = {
    {u"XScale", get<&CTavroShape::GetXScale>},     {u"YScale", get<&CTavroShape::GetYScale>},
    {u"Rotation", get<&CTavroShape::GetRotation>}, {u"Skew", get<&CTavroShape::GetSkew>},
    {u"XOffset", get<&CTavroShape::GetXOffset>},   {u"YOffset", get<&CTavroShape::GetYOffset>},
};

constexpr Member<double> kShape[] = {
    {u"LineWeight", get<&CTavroShape::GetLineWeight>},
    {u"Width", get<&CTavroShape::GetWidth>},
    {u"Height", get<&CTavroShape::GetHeight>},
};

constexpr Member<double> kTable[] = {{u"CellsGap", get<&CTavroTable::GetCellsGap>}};
constexpr Member<double> kHeaderFooter[] = {{u"Offset", offsetInWholePoints}};

constexpr Group<double> kGroups[] = {
    {kCharacterKinds, kCharacters},
    {Kind::ParStyle, kParStyle},
    {Kind::Paragraph, kParagraph},
    {Kind::ListStyle, kListLevel},
    {Kind::Section, kSection},
    {kShapeKinds, kShapeMatrix, [](int index) { return index == kMatrixIndex; }},
    {kShapeKinds, kShape, [](int index) { return index != kMatrixIndex; }},
    {Kind::Table, kTable, [](int index) { return index == 0; }},
    {{Kind::Header, Kind::Footer}, kHeaderFooter},
};

}  // namespace

std::optional<double> doubleMember(Query const& query, std::u16string_view name) {
    return readMember<double>(kGroups, query, name);
}

}  // namespace tavro::flat

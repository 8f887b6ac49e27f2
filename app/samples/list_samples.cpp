#include <span>

#include "app/samples/sample_builder.h"
#include "tavro/core/collections.h"
#include "tavro/graphics/text_box.h"
#include "tavro/text/list.h"

using namespace tavro;
using enum enTavroListFormat;

namespace {

struct Level {
    char16_t const* pattern;
    enTavroListFormat format;
    std::uint32_t start;
    int indentTwips;
};

constexpr Level kOutlineStyle[] = {
    {u"%1.", Decimal, 0, 200},          {u"(%1.%2.)", Decimal, 0, 400},
    {u"%1.%2.%3", LowerLetter, 0, 600}, {u"=%1.%2.%3.%4.=", UpperRoman, 0, 800},
    {u"\u2022", Bullet, 0, 1000},       {u"o", Bullet, 0, 1200},
};
constexpr Level kUpperLetterStyle[] = {
    {u"%1", UpperLetter, 0, 200}, {u"%1.%2", Decimal, 1, 400}, {u"%1.%2.%3", LowerLetter, 1, 600}};
constexpr Level kLowerLetterStyle[] = {
    {u"%1", LowerLetter, 1, 200}, {u"%1.%2", Decimal, 1, 400}, {u"%1.%2.%3", LowerLetter, 1, 600}};
constexpr Level kSharedStyle[] = {
    {u"(%1)", Bullet, 1, 200}, {u"(%1.%2)", Bullet, 2, 200}, {u"(%1.%2.%3)", Bullet, 3, 200}};

enum class In { NoList, FirstList, SecondList };

struct Line {
    char16_t const* text;
    std::uint32_t level = 0;
    In list = In::FirstList;
};

constexpr Line kOutline[] = {
    {u"one.", 0},
    {u"(one.one.)", 1},
    {u"one.one.one", 2},
    {u"one.one.two", 2},
    {u"=one.one.two.one.=", 3},
    {u"=one.one.two.two.=", 3},
    {u"(one.two.)", 1},
    {u"one.two.one", 2},
    {u"two", 0},
    {u"(two.one.)", 1},
    {u"two.one.one", 2},
    {u"=two.one.one.one.=", 3},
    {u"two.one.one.one.one", 4},
    {u"two.one.one.one.two", 4},
    {u"two.one.one.one.two.one", 5},
};
constexpr Line kInterrupted[] = {
    {u"SOME.TEXT.1", 0, In::NoList}, {u"one.two.two (first list)", 2, In::FirstList},
    {u"SOME.TEXT.2", 0, In::NoList}, {u"one.three (first list)", 1, In::FirstList},
    {u"SOME.TEXT.3", 0, In::NoList}, {u"two (second list)", 0, In::SecondList},
    {u"SOME.TEXT.4", 0, In::NoList}, {u"two.two.one (second list)", 2, In::SecondList},
    {u"SOME.TEXT.5", 0, In::NoList}, {u"one.four (first list)", 1, In::FirstList},
};
constexpr Line kAlternating[] = {
    {u"first list", 2, In::FirstList},
    {u"second list", 2, In::SecondList},
    {u"first list", 2, In::FirstList},
    {u"second list", 2, In::SecondList},
};

struct NamedColor {
    char16_t const* name;
    std::uint32_t value;
};

constexpr NamedColor kLevelColors[CTavroListStyle::kLevelCount] = {
    {u"BROWN", 0x003399},  {u"OLIVEGREEN", 0x003333}, {u"DARKGEEN", 0x003300},
    {u"ORANGE", 0x0066FF}, {u"DARKBLUE", 0x800000},   {u"INDIGO", 0x993333},
    {u"GRAY", 0x333333},   {u"DARKRED", 0x000080},    {u"DARKTEAL", 0x663300},
};

constexpr double kOutermostFontSize = 42.0;
constexpr double kFontSizeStep = 6.0;
constexpr double kBoxOffset = 20.0;
constexpr double kBoxWidth = 250.0;
constexpr double kBoxHeight = 300.0;

/// Makes styles and lists, and appends paragraphs to one section.
class ListWriter {
public:
    ListWriter(SampleBuilder const& sample, TavroRef parent)
        : sample_(sample), properties_(sample.runProperties()), section_(sample.openHost(parent)) {}

    TavroRef addStyle(std::span<Level const> levels) const {
        auto const style = adopt(CTavroListStyle::CreateListStyle(sample_.document()));
        CTavroListStyleSet settings;
        settings.CopyObject(properties_);
        for (std::uint32_t index = 0; Level const& level : levels) {
            settings.SetListTemplate(level.pattern);
            settings.SetListFormat(level.format);
            settings.SetListStartValue(level.start);
            settings.SetLeftIndentInTwips(level.indentTwips);
            style->SetListStyleProperty(settings, index++);
        }
        openForWrite<CTavroListStyleCol>(sample_.model().GetListStyleCollection())->AddListStyle(style.get());
        return style->GetReference();
    }

    TavroRef addList(TavroRef style) const {
        auto const list =
            adopt(CTavroList::CreateList(sample_.document(), sample_.model().GetRootContentColl(), style));
        openForWrite<CTavroListCol>(sample_.model().GetListCollection())->AddList(list.get());
        return list->GetReference();
    }

    void append(std::span<Line const> lines, TavroRef firstList, TavroRef secondList = nullptr) const {
        for (auto const& [text, level, list] : lines) {
            auto const paragraph = sample_.appendParagraph(*section_);
            paragraph->AppendText(text);
            paragraph->GetTailItem()->CopyObject(properties_);
            if (list == In::NoList) continue;
            paragraph->AttachList(list == In::FirstList ? firstList : secondList, level, CListModelType::Default);
        }
    }

private:
    SampleBuilder const& sample_;
    CTavroTextStyleSet properties_;
    CTDBObjectPtrT<CTavroDocObject> section_;
};

/// Builds a list with `create`, then lets `change` alter each of its paragraphs and the settings of that one's level.
template <class Create, class Change>
bool createAndRestyle(Create create, CTavroDocBase* document, TavroRef parent, TavroRef* result, Change change) {
    return SampleBuilder::run(document, [&](SampleBuilder const&) {
        TavroRef made = nullptr;
        SampleBuilder::require(create(document, parent, &made));
        auto const list = openForRead<CTavroList>(made);
        auto const style = openForWrite<CTavroListStyle>(list->GetStyleTavroRef());
        for (TavroRef const reference : list->GetAttachedParagraphs()) {
            auto const paragraph = openForWrite<CTavroParagraph>(reference);
            std::uint32_t const level = paragraph->GetAttachedListLevel();
            CTavroListStyleSet settings = *style->GetListStyleProperty(level);
            change(*paragraph, settings);
            style->SetListStyleProperty(settings, level);
        }
        if (result) *result = made;
    });
}

void sizeByLevel(CTavroParagraph& paragraph, CTavroListStyleSet& label) {
    double const size = kOutermostFontSize - kFontSizeStep * paragraph.GetAttachedListLevel();
    paragraph.GetFirstItem().item->SetFontSize(size);
    label.SetFontSize(size);
    label.SetFontWeight(CTavroTextStyleSet::kBoldWeight);
}

void colorByLevel(CTavroParagraph const& paragraph, CTavroListStyleSet& label) {
    NamedColor const& color = kLevelColors[paragraph.GetAttachedListLevel()];
    label.SetTextColor(color.value);
    std::u16string const& pattern = label.GetListTemplate();
    if (pattern.find(color.name) == std::u16string::npos) label.SetListTemplate(pattern + color.name);
}

}  // namespace

bool CTavroList::CreateTestList(CTavroDocBase* document, TavroRef parent, TavroRef* list) {
    return SampleBuilder::run(document, [&](SampleBuilder const& sample) {
        ListWriter const writer(sample, parent);
        TavroRef const made = writer.addList(writer.addStyle(kOutlineStyle));
        writer.append(kOutline, made);
        if (list) *list = made;
    });
}

bool CTavroList::CreateFontSizeTestList(CTavroDocBase* document, TavroRef parent, TavroRef* list) {
    return createAndRestyle(CreateTestList, document, parent, list, sizeByLevel);
}

bool CTavroList::CreateColorTestList(CTavroDocBase* document, TavroRef parent, TavroRef* list) {
    return createAndRestyle(CreateFontSizeTestList, document, parent, list, colorByLevel);
}

bool CTavroList::CreateReversedTestList(CTavroDocBase* document, TavroRef parent) {
    return SampleBuilder::run(document, [&](SampleBuilder const& sample) {
        ListWriter const writer(sample, parent);
        TavroRef const first = writer.addList(writer.addStyle(kUpperLetterStyle));
        TavroRef const second = writer.addList(writer.addStyle(kLowerLetterStyle));
        writer.append(kInterrupted, first, second);
    });
}

bool CTavroList::CreateTestListInRootContent(CTavroDocBase* document) {
    return CreateReversedTestList(document, nullptr);
}

bool CTavroList::CreateTestIntersectedListInRootContent(CTavroDocBase* document) {
    return SampleBuilder::run(document, [](SampleBuilder const& sample) {
        ListWriter const writer(sample, nullptr);
        TavroRef const style = writer.addStyle(kSharedStyle);
        TavroRef const first = writer.addList(style);
        TavroRef const second = writer.addList(style);
        writer.append(kAlternating, first, second);
    });
}

bool CTavroList::CreateTestListInTextBox(CTavroDocBase* document) {
    return SampleBuilder::run(document, [&](SampleBuilder const& sample) {
        auto const container = sample.openContainer(nullptr);
        auto const box = adopt(CTavroTextBox::CreateTextBox(document, true));
        box->SetXOffset(kBoxOffset);
        box->SetYOffset(kBoxOffset);
        box->SetWidth(kBoxWidth);
        box->SetHeight(kBoxHeight);
        SampleBuilder::require(container->AddShape(box.get()));
        SampleBuilder::require(CreateTestList(document, box->GetRootContentColl(), nullptr));
    });
}

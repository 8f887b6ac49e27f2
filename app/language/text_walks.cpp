#include "app/language/text_walks.h"

#include <algorithm>

#include "tavro/core/object_ptr.h"

namespace tavro {
namespace {

using enum CTavroObjType;

constexpr CTavroObjType kKindsWithText[] = {Section,           Topic,           Group,   Cell, Header, Footer,
                                            HeaderFooterBlock, TableOfContents, TextBox, Table};

/// The detector is asked whenever the sample has reached a limit, which then grows.
constexpr std::size_t kFirstSampleLimit = 1250;
constexpr std::size_t kSampleLimitStep = 2000;
constexpr std::size_t kLastSampleLimit = 6000;
constexpr std::size_t kSampleSlack = 256;

void appendText(CTavroParagraph const& paragraph, std::u16string& text) {
    for (CTavroParItem const& item : paragraph.GetItems()) text += item.GetTextRef();
}

}  // namespace

bool forEachParagraph(TavroRef root, std::function<bool(CTavroParagraph const&)> const& visit) {
    vaultbase::NestingGuard const nesting;
    auto const object = openForRead(root);
    if (!object) return true;
    if (auto const* const paragraph = kindCast<CTavroParagraph>(object.get(), Paragraph)) return visit(*paragraph);
    if (std::ranges::count(kKindsWithText, object->GetType()) == 0) return true;

    std::vector<TavroRef> content;
    object->appendContentRefs(content);
    return std::ranges::all_of(content, [&](TavroRef child) { return forEachParagraph(child, visit); });
}

std::string detectLanguage(TavroRef root, LanguageDetector& detector) {
    std::u16string sample;
    std::size_t limit = kFirstSampleLimit;
    sample.reserve(limit + kSampleSlack);
    std::string language;
    auto const detect = [&] { return detector.DetectLanguage(sample, language) == LanguageResult::Done; };

    bool settled = false;
    forEachParagraph(root, [&](CTavroParagraph const& paragraph) {
        if (!sample.empty()) sample += u' ';
        appendText(paragraph, sample);
        if (sample.size() < limit) return true;
        limit += kSampleLimitStep;
        sample.reserve(limit + kSampleSlack);
        settled = detect();
        return !settled && limit <= kLastSampleLimit;
    });
    return settled || detect() ? language : "??";
}

void harvestWords(TavroRef root, std::string_view language, LanguageDetector& detector) {
    std::u16string text;
    forEachParagraph(root, [&](CTavroParagraph const& paragraph) {
        text.clear();
        appendText(paragraph, text);
        return text.empty() || detector.HarvestWords(text, language) != LanguageResult::HarvestFull;
    });
}

}  // namespace tavro

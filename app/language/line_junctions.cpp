#include "app/language/line_junctions.h"

#include <algorithm>

#include "platform/language/words.h"

namespace tavro {
namespace {

using language::kSoftHyphen;
using ItemIterator = CTavroParagraph::ItemIterator;

constexpr std::u16string_view kBlanks = u"\t\n\r ";

std::u16string_view trimmedRight(std::u16string_view text) {
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::u16string_view trimmedLeft(std::u16string_view text) {
    return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

bool endsWithHyphen(std::u16string_view text) { return !text.empty() && language::isHyphen(text.back()); }

/// The items of one line, and their text as it was before any junction was closed up.
struct Line {
    ItemIterator begin;
    ItemIterator end;
    std::u16string text;
};

Line readLine(ItemIterator begin, ItemIterator endOfParagraph) {
    Line line{begin, begin, {}};
    while (line.end != endOfParagraph) {
        CTavroParItem& item = *line.end++;
        std::u16string& text = item.GetTextRef();
        if (auto const soft = text.find(kSoftHyphen); soft != text.npos) text[soft] = u'-';
        line.text += text;
        if (item.IsEndOfLine()) break;
    }
    return line;
}

/// Answers the last text that is left; null when there is none.
std::u16string* trimEndOf(Line const& line) {
    for (ItemIterator item = line.end; item != line.begin;) {
        std::u16string& text = (--item)->GetTextRef();
        text.resize(trimmedRight(text).size());
        if (!text.empty()) return &text;
    }
    return nullptr;
}

void trimStartOf(Line const& line) {
    for (ItemIterator item = line.begin; item != line.end; ++item) {
        std::u16string& text = item->GetTextRef();
        text.erase(0, text.find_first_not_of(kBlanks));
        if (!text.empty()) return;
    }
}

void joinLines(Line const& line, Line const& next, bool remove, HyphenTest const& breaksWord) {
    if (!endsWithHyphen(trimmedRight(line.text))) return;
    std::u16string* const last = trimEndOf(line);
    if (last && endsWithHyphen(*last) && breaksWord(line.text, next.text)) {
        last->pop_back();
        if (!remove) last->push_back(kSoftHyphen);
    }
    trimStartOf(next);
}

}  // namespace

std::optional<WordsAtHyphen> wordsAtHyphen(std::u16string_view line, std::u16string_view nextLine) {
    line = trimmedRight(line);
    std::u16string_view const first = line.substr(line.find_last_of(kBlanks) + 1);
    if (first.size() < 2 || !endsWithHyphen(first)) return std::nullopt;
    nextLine = trimmedLeft(nextLine);
    return WordsAtHyphen{first, nextLine.substr(0, nextLine.find_first_of(kBlanks))};
}

void softenHyphens(CTavroParagraph& paragraph, bool remove, HyphenTest const& breaksWord) {
    ItemIterator const end = paragraph.GetLastItem().item;
    Line line = readLine(paragraph.GetFirstItem().item, end);
    while (line.begin != line.end && std::prev(line.end)->IsEndOfLine()) {
        Line next = readLine(line.end, end);
        joinLines(line, next, remove, breaksWord);
        line = std::move(next);
    }
}

}  // namespace tavro

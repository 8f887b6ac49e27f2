/*
 * Makes repeatable texts by picking words from a fixed list with a seeded generator. `phrases`
 * starts a fresh generator on each call, so equal arguments give equal texts, and a larger count
 * only adds texts after those of a smaller one.
 */
#include "support/workload.h"

#include <string_view>

namespace tavro::bench {
namespace {

constexpr std::u16string_view kWords[] = {
    u"the",      u"of",       u"and",      u"a",         u"to",        u"in",        u"is",         u"it",
    u"that",     u"was",      u"for",      u"on",        u"with",      u"as",        u"by",         u"from",
    u"they",     u"have",     u"this",     u"but",       u"not",       u"were",      u"when",       u"which",
    u"time",     u"year",     u"work",     u"hand",      u"road",      u"town",      u"light",      u"water",
    u"house",    u"river",    u"small",    u"green",     u"early",     u"under",     u"again",      u"bring",
    u"garden",   u"letter",   u"window",   u"market",    u"winter",    u"people",    u"follow",     u"simple",
    u"morning",  u"country",  u"between",  u"through",   u"picture",   u"evening",   u"question",   u"together",
    u"mountain", u"children", u"remember", u"important", u"different", u"beautiful", u"understand", u"information"};

}  // namespace

// A count of zero or less gives an empty string, and there is no blank at either end.
std::u16string Random::words(int count) {
    std::u16string text;
    for (int word = 0; word < count; ++word) {
        if (word > 0) text += u' ';
        // The list has 64 words, a power of two, so the remainder taken in `below` favours none of
        // them.
        text += kWords[below(std::size(kWords))];
    }
    return text;
}

Texts phrases(std::size_t count, int wordsEach) {
    Random random;
    Texts texts(count);
    for (std::u16string& text : texts) text = random.words(wordsEach);
    return texts;
}

// Counts UTF-16 code units, not bytes.
std::size_t totalLength(Texts const& texts) {
    std::size_t length = 0;
    for (std::u16string const& text : texts) length += text.size();
    return length;
}

}  // namespace tavro::bench

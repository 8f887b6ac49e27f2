#include "text/lists/numbering.h"

#include <charconv>
#include <string_view>

namespace tavro {
namespace {

using Text = std::u16string;
using Characters = std::u16string_view;

/// Letters grow with the number itself; beyond this length they give way to decimal.
constexpr std::size_t kLongestNumber = 255;
/// The first value whose Roman numeral has more than `kLongestNumber` characters. A numeral is one M per thousand and
/// at most 12 characters for the rest, which only 888 (DCCCLXXXVIII) takes; every other rest takes at most 11. So
/// 244,888 takes 244 + 12 = 256, while below it 243 thousands take at most 255 and 244 thousands at most 244 + 11.
/// The length of a numeral does not grow with the value (255,000 is 255 Ms alone), so the value decides: from here on
/// every number is decimal, and one list never mixes both.
constexpr std::uint32_t kFirstTooLongForRoman = 244'888;
constexpr std::int32_t kAlphabetSize = 26;
constexpr std::uint32_t kTen = 10;
constexpr std::uint32_t kLastWithTens = 49;

struct RomanNumeral {
    std::uint32_t value;
    Characters lower;
    Characters upper;
};

constexpr RomanNumeral kRomanNumerals[] = {
    {1000, u"m", u"M"}, {900, u"cm", u"CM"}, {500, u"d", u"D"},  {400, u"cd", u"CD"}, {100, u"c", u"C"},
    {90, u"xc", u"XC"}, {50, u"l", u"L"},    {40, u"xl", u"XL"}, {10, u"x", u"X"},    {9, u"ix", u"IX"},
    {5, u"v", u"V"},    {4, u"iv", u"IV"},   {1, u"i", u"I"},
};

/// A counting system that writes 25 as two, ten, five.
struct ChineseNumerals {
    Characters oneToTen;
    bool spellsOneTen;
};

constexpr ChineseNumerals kCjk{u"一二三四五六七八九十", false};
constexpr ChineseNumerals kFinancialSimplified{u"壹贰叁肆伍陆柒捌玖拾", true};
constexpr ChineseNumerals kFinancialTraditional{u"壹貳參肆伍陸柒捌玖拾", true};

constexpr Characters kHeavenlyStems = u"甲乙丙丁戊己庚辛壬癸";
constexpr Characters kIrohaHalfWidth = u"ｲﾛﾊﾆﾎﾍﾄﾁﾘﾇﾙｦﾜｶﾖﾀﾚｿﾂﾈﾅﾗﾑｳヰﾉｵｸﾔﾏ";  // ヰ has no half-width form.
constexpr Characters kIrohaFullWidth = u"イロハニホヘトチリヌルヲワカヨタレソツネナラムウヰノオクヤマ";
constexpr Characters kAiueoHalfWidth = u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎ";
constexpr Characters kAiueoFullWidth = u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ";
constexpr Characters kKoreanSyllables = u"가나다라마바사아자차카타파하";
constexpr Characters kKoreanConsonants = u"ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ";
constexpr Characters kCircled = u"①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳";

Text decimal(std::uint32_t number) {
    char digits[sizeof "-2147483648"];
    return Text(digits, std::to_chars(digits, std::end(digits), static_cast<std::int32_t>(number)).ptr);
}

Text roman(std::uint32_t number, Characters RomanNumeral::*letters) {
    if (number >= kFirstTooLongForRoman) return decimal(number);
    Text text;
    std::uint32_t rest = number;
    for (RomanNumeral const& numeral : kRomanNumerals) {
        for (; rest >= numeral.value; rest -= numeral.value) text += numeral.*letters;
    }
    return text;
}

Text repeatedLetter(std::uint32_t number, char16_t firstLetter) {
    auto const index = static_cast<std::int32_t>(number - 1);
    std::int32_t const rounds = index / kAlphabetSize;
    if (rounds < 0) return {};
    std::size_t const length = static_cast<std::size_t>(rounds) + 1;
    if (length > kLongestNumber) return decimal(number);
    return Text(length, static_cast<char16_t>(firstLetter + index % kAlphabetSize));
}

Text withTens(std::uint32_t number, ChineseNumerals const& numerals) {
    if (number == 0 || number > kLastWithTens) return decimal(number);
    std::uint32_t const tens = number / kTen;
    std::uint32_t const ones = number % kTen;
    Text text;
    if (tens > 1 || (tens == 1 && numerals.spellsOneTen)) text += numerals.oneToTen[tens - 1];
    if (tens > 0) text += numerals.oneToTen.back();
    if (ones > 0) text += numerals.oneToTen[ones - 1];
    return text;
}

Text once(std::uint32_t number, Characters sequence) {
    return number == 0 || number > sequence.size() ? decimal(number) : Text(1, sequence[number - 1]);
}

Text cycling(std::uint32_t number, Characters sequence) {
    return number == 0 ? decimal(number) : Text(1, sequence[(number - 1) % sequence.size()]);
}

}  // namespace

std::optional<Text> numberText(std::uint32_t number, enTavroListFormat format) {
    using enum enTavroListFormat;
    switch (format) {
        case Bullet: break;
        case Decimal: return decimal(number);
        case LowerRoman: return roman(number, &RomanNumeral::lower);
        case UpperRoman: return roman(number, &RomanNumeral::upper);
        case LowerLetter: return repeatedLetter(number, u'a');
        case UpperLetter: return repeatedLetter(number, u'A');
        case TwoDigits: return number < kTen ? u'0' + decimal(number) : decimal(number);
        case Cjk: return withTens(number, kCjk);
        case FinancialSimplified: return withTens(number, kFinancialSimplified);
        case FinancialTraditional: return withTens(number, kFinancialTraditional);
        case HeavenlyStems: return once(number, kHeavenlyStems);
        case IrohaHalfWidth: return once(number, kIrohaHalfWidth);
        case IrohaFullWidth: return once(number, kIrohaFullWidth);
        case AiueoHalfWidth: return once(number, kAiueoHalfWidth);
        case AiueoFullWidth: return once(number, kAiueoFullWidth);
        case KoreanSyllables: return cycling(number, kKoreanSyllables);
        case KoreanConsonants: return cycling(number, kKoreanConsonants);
        case Circled: return once(number, kCircled);
    }
    return std::nullopt;
}

}  // namespace tavro

// The texts that keep their own value: e-mail addresses, codes and the markers of an empty cell.

#include "tables/typing/characters.h"
#include "tables/typing/detect.h"
#include "tavro/tpal/parse.h"

namespace tavro::typing {
namespace {

Detected generalType(TavroTextType type, std::u16string_view text) {
    auto result = std::make_unique<CTavroGeneralTextType>(type);
    result->Value(std::u16string(text));
    return result;
}

bool isAddressCharacter(char16_t character) {
    return isLetter(character) || IsDigit0to9(character) || std::u16string_view(u"-.@_").find(character) != kNowhere;
}

bool isDashOrSpace(char16_t character) { return std::u16string_view(u" -\u2013\u2014").find(character) != kNowhere; }

/// The characters of a code, counted by class.
struct CodeCensus {
    std::size_t digits = 0;
    std::size_t letters = 0;
    // A subset of the letters, as the dots are a subset of the separators; adding them to a total
    // would count characters twice.
    std::size_t exponentLetters = 0;
    std::size_t separators = 0;
    std::size_t dots = 0;

    /// False when the text has a character that no code has, or a separator at one end.
    bool count(std::u16string_view text) {
        for (std::size_t at = 0; at < text.size(); ++at) {
            char16_t const character = text[at];
            // A separator at either end fails this test and falls through to the refusal, so
            // "-123" and "123/" are no codes.
            bool const inside = at > 0 && at + 1 < text.size();
            if (IsDigit0to9(character)) {
                ++digits;
            } else if (isLetter(character)) {
                ++letters;
                exponentLetters += isExponentLetter(character);
            } else if (inside && (character == u'*' || character == u'-' || character == u'/' || character == u'.')) {
                ++separators;
                dots += character == u'.';
            } else {
                return false;
            }
        }
        return true;
    }

    /// Digits and separators alone make a code only in shapes that a number or a date does not have.
    bool isCodeWithoutLetters() const {
        constexpr std::size_t kLeastDigitsAroundOneSeparator = 5;
        constexpr std::size_t kMostDigitsOfADate = 8;
        constexpr std::size_t kLeastDigitsWithOneDot = 3;
        if (separators == 0) return false;
        // "123-456" is a code, while "12.345" may be a number and "1-2" has too few digits.
        if (separators == 1) return digits >= kLeastDigitsAroundOneSeparator && dots == 0;
        // Several separators need at least one dot among them. "10.20.3" passes with dots alone
        // and "123.456.789-01" with its eleven digits, while "12-05-2024" has no dot and is left
        // to the dates.
        return dots == separators || (digits > kMostDigitsOfADate && dots >= 1) ||
               (digits >= kLeastDigitsWithOneDot && dots == 1);
    }

    bool hasTooManySeparators() const {
        constexpr std::size_t kMostSeparatorsPercent = 30;
        // Multiplying instead of dividing keeps the test exact in integers. Three separators in
        // ten characters are still allowed; "1-2-3", with two in five, is not.
        return separators * 100 > kMostSeparatorsPercent * (digits + letters + separators);
    }

    // Only a cheap first test: "E12" passes it too, and the caller lets an actual parse decide.
    bool mayBeScientific() const { return exponentLetters == 1 && letters == 1 && digits >= 2; }
};

}  // namespace

Detected detectEmailAddress(std::u16string_view text) {
    auto const lastAt = text.rfind(u'@');
    // There must be something before the last '@', so "@name.org" is refused.
    if (lastAt == kNowhere || lastAt == 0) return nullptr;
    auto const lastDot = text.rfind(u'.');
    // The last dot may neither end the text nor directly follow the '@', which rules out
    // "user@example." and "user@.com".
    if (lastDot == kNowhere || lastDot == text.size() - 1 || lastDot == lastAt + 1) return nullptr;
    return std::ranges::all_of(text, isAddressCharacter) ? generalType(TavroTextType::EmailAddress, text) : nullptr;
}

Detected detectCode(std::u16string_view text) {
    CodeCensus census;
    // The counts are complete only if count() succeeds, so it has to come first. Requiring a digit
    // keeps plain words and "N/A" from becoming codes.
    if (!census.count(text) || census.digits == 0 || census.hasTooManySeparators()) return nullptr;
    if (census.letters == 0 && !census.isCodeWithoutLetters()) return nullptr;
    // "1.5E3" has a single letter and parses as a number, so it is not claimed as a code.
    if (double number = 0.0; census.mayBeScientific() && tpal_Double_TryParse(text, &number)) return nullptr;
    return generalType(TavroTextType::AlphaNumeric, text);
}

Detected detectEmptyMarker(std::u16string_view text) {
    static constexpr std::u16string_view kMarkers[] = {u"NIL", u"n/a", u"N/A", u"NA", u"*"};
    constexpr std::size_t kLongestRunOfDashes = 5;
    // The markers are compared exactly, so "nil" is not one. Up to five dashes and spaces, as in
    // "- - -", also mark an empty cell, and so does an empty text, for which all_of holds
    // trivially.
    bool const isMarker = std::ranges::find(kMarkers, text) != std::end(kMarkers) ||
                          (text.size() <= kLongestRunOfDashes && std::ranges::all_of(text, isDashOrSpace));
    return isMarker ? generalType(TavroTextType::Empty, text) : nullptr;
}

}  // namespace tavro::typing

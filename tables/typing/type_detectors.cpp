/*
 * Finds the type of a text by asking a row of detectors, the first of which to answer wins.
 * detectAnyType asks them all and falls back on General, so it always gives a type. The Detect
 * methods of the classes ask one detector each through `ask` and give null when it does not
 * recognise the text. Both ways trim the text before a detector sees it.
 */
#include "tavro/tables/type_detectors.h"

#include "tables/typing/characters.h"
#include "tables/typing/detect.h"

using namespace tavro::typing;

namespace {

using Detector = Detected (*)(std::u16string_view text);

// The order settles a text that several detectors would accept: the earlier one takes it.
constexpr Detector kDetectorsInOrder[] = {detectNumber,   detectEmailAddress, detectDate,       detectTime,
                                          detectDateTime, detectCode,         detectEmptyMarker};

// A null text gives null without a call of the detector. The caller owns the object returned.
CTavroTextType* ask(Detector detector, char16_t const* text, std::uint32_t color) {
    Detected type = text ? detector(trimmed(text)) : nullptr;
    if (type) type->FontColor(color);
    return type.release();
}

}  // namespace

Detected tavro::typing::detectAnyType(std::u16string_view text, std::uint32_t color) {
    // Tested before trimming, so a text of nothing but blanks still goes to the detectors. Neither
    // this type nor the General one at the end is given the colour; a caller who needs it there
    // sets it.
    if (text.empty()) return std::make_unique<CTavroGeneralTextType>(TavroTextType::Empty);
    text = trimmed(text);
    for (Detector const detector : kDetectorsInOrder) {
        if (Detected type = detector(text)) {
            type->FontColor(color);
            return type;
        }
    }
    return std::make_unique<CTavroGeneralTextType>(TavroTextType::General);
}

CTypeDetectorBase::~CTypeDetectorBase() = default;

CTavroTextType* CNumericDetector::Detect(char16_t const* text, std::uint32_t color) {
    return ask(detectNumber, text, color);
}

CTavroTextType* CEmailAddressDetector::Detect(char16_t const* text, std::uint32_t color) {
    return ask(detectEmailAddress, text, color);
}

CTavroTextType* CDateDetector::Detect(char16_t const* text, std::uint32_t color) {
    return ask(detectDate, text, color);
}

CTavroTextType* CTimeDetector::Detect(char16_t const* text, std::uint32_t color) {
    return ask(detectTime, text, color);
}

CTavroTextType* CDateTimeDetector::Detect(char16_t const* text, std::uint32_t color) {
    return ask(detectDateTime, text, color);
}

CTavroTextType* CAlphaNumericDetector::Detect(char16_t const* text, std::uint32_t color) {
    return ask(detectCode, text, color);
}

CTavroTextType* CEmptyDetector::Detect(char16_t const* text, std::uint32_t color) {
    return ask(detectEmptyMarker, text, color);
}

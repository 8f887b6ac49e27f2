/*
 * Finds the presentation form of a letter or ligature by reversing Unicode's decompositions. The
 * first lookup walks the range of presentation forms, asks ICU for the text behind each one and
 * files it under that text by shape. Later lookups only search this table and choose the nearest
 * shape.
 */
#include "platform/folix/presentation_forms.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <array>
#include <map>
#include <new>
#include <string>

#include "tavro/tpal/unicode.h"

namespace tavro::folix {
namespace {

constexpr UChar32 kFirstPresentationForm = 0xFB00;
constexpr UChar32 kLastPresentationForm = 0xFEFC;
// Must hold the longest decomposition in the range: status is not reset in the loop, so one
// overflow would make the rest be skipped.
constexpr int kLongestDecomposition = 18;

/// The code points of one text, 0 where it has none.
struct Forms {
    char32_t isolated = 0;
    char32_t final = 0;
    char32_t medial = 0;
    char32_t initial = 0;
};

using FormsByText = std::map<std::u32string, Forms, std::less<>>;

char32_t Forms::*slotOf(UChar32 codePoint) {
    switch (u_getIntPropertyValue(codePoint, UCHAR_DECOMPOSITION_TYPE)) {
        // Latin ligatures such as U+FB01 have this type and no joining shapes, so they count as
        // isolated.
        case U_DT_COMPAT:
        case U_DT_ISOLATED: return &Forms::isolated;
        case U_DT_FINAL: return &Forms::final;
        case U_DT_MEDIAL: return &Forms::medial;
        case U_DT_INITIAL: return &Forms::initial;
        default: return nullptr;
    }
}

FormsByText collectForms() {
    UErrorCode status = U_ZERO_ERROR;
    UNormalizer2 const* const normalizer = unorm2_getNFKDInstance(&status);
    if (U_FAILURE(status)) throw std::bad_alloc();

    FormsByText forms;
    for (UChar32 codePoint = kFirstPresentationForm; codePoint <= kLastPresentationForm; ++codePoint) {
        auto const slot = slotOf(codePoint);
        std::array<char16_t, kLongestDecomposition> letters;
        auto const length = unorm2_getRawDecomposition(normalizer, codePoint, letters.data(), letters.size(), &status);
        if (!slot || length <= 0 || U_FAILURE(status)) continue;
        auto const text = pal::UTF16ToUTF32({letters.data(), static_cast<std::size_t>(length)});
        // Shapes of one letter share an entry: beh fills its four slots from U+FE8F to U+FE92. If
        // two code points claim the same slot, the higher one stays.
        forms[text].*slot = static_cast<char32_t>(codePoint);
    }
    return forms;
}

// Medial falls back to final and then isolated, the others straight to isolated. Alef has no
// medial form, so U+FE8E, its final one, is taken.
char32_t pick(Forms const& forms, EGlyphForm form) {
    if (form == EGlyphForm::Initial && forms.initial) return forms.initial;
    if (form == EGlyphForm::Medial && forms.medial) return forms.medial;
    if ((form == EGlyphForm::Medial || form == EGlyphForm::Final) && forms.final) return forms.final;
    return forms.isolated;
}

}  // namespace

std::optional<char32_t> findPresentationForm(std::u32string_view letters, EGlyphForm form) {
    // Never destroyed, so lookups still work while the process shuts down.
    static auto const& forms = *new FormsByText(collectForms());
    auto const entry = forms.find(letters);
    char32_t const codePoint = entry == forms.end() ? 0 : pick(entry->second, form);
    return codePoint ? std::optional(codePoint) : std::nullopt;
}

}  // namespace tavro::folix

/*
 * Asks ICU for the locale of a Windows language id and keeps only its language and country.
 */
#include "platform/tpal/language_names.h"

#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <string>

bool tpal_GetNameFromLanguage(std::uint32_t language, std::span<char16_t> name) {
    char localeId[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    // The last byte is held back, so localeId ends in a zero even when the name fills the rest.
    uloc_getLocaleForLCID(language, localeId, sizeof localeId - 1, &status);
    if (U_FAILURE(status)) return false;

    icu::Locale const locale(localeId);
    std::string tag = locale.getLanguage();
    if (tag.empty() || tag == "root") return false;
    if (*locale.getCountry()) tag.append("-").append(locale.getCountry());
    if (tag.size() >= name.size()) return false;
    *std::ranges::copy(tag, name.begin()).out = u'\0';
    return true;
}

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tavro/export.h"

enum class LanguageResult : std::int32_t {
    Done = 0,
    Undetermined = 1,
    HarvestFull = 6,  ///< Further text would be ignored.
    HardHyphen = 7,
    SoftHyphen = 8,
};

/// Tells the language of a text, and whether a hyphen at the end of a line only breaks a word. A language is a short
/// code such as "en". Any thread may call it, and each thread has a harvest of its own.
class TAVRO_API LanguageDetector {
public:
    /// `Done`, with the language written out, or `Undetermined` when the text is too short or too mixed to be sure.
    virtual LanguageResult DetectLanguage(std::u16string_view text, std::string& language) = 0;

    /// Forgets what the calling thread has harvested in that language.
    virtual void ClearHarvestedWords(std::string_view language) = 0;
    /// Notes how the text spells its words, for `TestHyphen`: `Done` or `HarvestFull`.
    virtual LanguageResult HarvestWords(std::u16string_view text, std::string_view language) = 0;

    /// `SoftHyphen` when the harvest or an installed Hunspell dictionary knows `first`, which ends in its hyphen, and
    /// `second` as one word. In doubt, `HardHyphen`.
    virtual LanguageResult TestHyphen(std::u16string_view first, std::u16string_view second,
                                      std::string_view language) = 0;

protected:
    ~LanguageDetector() = default;
};

/// The detector of the process, which lasts as long as that does.
TAVRO_API LanguageDetector* GetExportedTavroLanguageDetector() noexcept;

#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "tavro/export.h"

enum class NumericDelimiterOutcome : std::uint32_t {
    /// The separators contradict each other.
    Clash = 0,
    /// A number can be read with them.
    Known = 1,
    /// None was seen, or the role of one is open.
    Ambiguous = 2,
};

/// The characters that separate decimals and group thousands in one number, or in all numbers of a document. A field
/// is 0 while it is not known.
struct TAVRO_API NumericDelimiters {
    char16_t decimal = 0;
    char16_t group = 0;
    /// A separator whose role cannot be told, like the comma of "1,234".
    char16_t ambiguous = 0;

    static NumericDelimiters const NoDelimiters;

    auto operator<=>(NumericDelimiters const&) const = default;

    void Clear() { *this = {}; }
    bool AnySeparatorKnown() const { return decimal != 0 || group != 0 || ambiguous != 0; }
    bool BothSeparatorsKnown() const { return decimal != 0 && group != 0; }
    static bool KnownDelimitersClash(char16_t a, char16_t b) { return a != 0 && b != 0 && a != b; }
    static bool KnownDelimitersEquL(char16_t a, char16_t b) { return a != 0 && a == b; }

    /// Whether the two give one role to different characters, or different roles to one character.
    bool Clash(NumericDelimiters const& other) const;
    NumericDelimiterOutcome Outcome() const;
    /// Completes these delimiters with what `other` shows. Empty delimiters become a copy of `other` and answer
    /// `Ambiguous`, whatever `other` holds.
    NumericDelimiterOutcome Combine(NumericDelimiters const& other);
    /// Whether `a` combined with `b` is `Known`; so never for an empty `a`.
    static bool AreCompatible(NumericDelimiters const& a, NumericDelimiters const& b);

    /// For diagnostics.
    std::u16string ToString() const;
};

/*
 * Joins the separators seen in single numbers into one pair of decimal and group separator. A
 * field of 0 means that nothing is known, and `ambiguous` holds a separator whose role is still
 * open. Outcome judges one object by itself and Clash compares two. Combine builds on both to
 * merge another object into this one, giving an open separator the role that is left.
 */
#include "tavro/tables/numeric_delimiters.h"

#include <string_view>

namespace {

/// Gives the open separator of another number the role that `known` still has free.
NumericDelimiterOutcome placeAmbiguous(NumericDelimiters& known, char16_t separator) {
    if (known.decimal == separator || known.group == separator) return NumericDelimiterOutcome::Known;
    // A third character finds no role. Otherwise the decimal is filled first: group ',' with an
    // open '.' gives decimal '.'.
    if (known.BothSeparatorsKnown()) return NumericDelimiterOutcome::Clash;
    (known.decimal == 0 ? known.decimal : known.group) = separator;
    return known.Outcome();
}

// Expects `known` to have the outcome Known, so at least one role is set and at most one is left
// to fill.
NumericDelimiterOutcome combineIntoKnown(NumericDelimiters& known, NumericDelimiters const& other) {
    if (known.Clash(other)) return NumericDelimiterOutcome::Clash;
    if (other.ambiguous != 0) return placeAmbiguous(known, other.ambiguous);
    if (known.group == 0) {
        known.group = other.group;
    } else if (known.decimal == 0) {
        known.decimal = other.decimal;
    }
    return known.Outcome();
}

// The label brings the opening quote, and the closing one is added here.
void describe(std::u16string& text, std::u16string_view label, char16_t separator) {
    if (separator == 0) return;
    if (!text.empty()) text += u", ";
    text.append(label).append({separator, u'\''});
}

}  // namespace

// Constant initialisation lets static objects of other source files read this before main,
// whatever their order.
constinit NumericDelimiters const NumericDelimiters::NoDelimiters;

// Two objects clash when one role has two characters or one character has two roles: decimal ','
// against group ',' fails by the second line.
bool NumericDelimiters::Clash(NumericDelimiters const& other) const {
    return KnownDelimitersClash(group, other.group) || KnownDelimitersClash(decimal, other.decimal) ||
           KnownDelimitersEquL(group, other.decimal) || KnownDelimitersEquL(decimal, other.group);
}

NumericDelimiterOutcome NumericDelimiters::Outcome() const {
    using enum NumericDelimiterOutcome;
    // With both roles taken, an open separator would be a third one. With one role taken and
    // nothing open, as for decimal ',' alone, the outcome is already Known.
    if (BothSeparatorsKnown()) return decimal == group || ambiguous != 0 ? Clash : Known;
    return (decimal == 0 && group == 0) || ambiguous != 0 ? Ambiguous : Known;
}

NumericDelimiterOutcome NumericDelimiters::Combine(NumericDelimiters const& other) {
    // Nothing is held yet, so the other object is taken over whole. The answer is Ambiguous even
    // if that object is complete.
    if (!AnySeparatorKnown()) {
        *this = other;
        return NumericDelimiterOutcome::Ambiguous;
    }
    auto const own = Outcome();
    if (own == NumericDelimiterOutcome::Clash) return own;
    if (own == NumericDelimiterOutcome::Known) return combineIntoKnown(*this, other);

    // Two objects with open roles cannot settle each other, so this one stays as it is. If the
    // other is Known, it becomes the base and the separators held so far are fitted into it.
    if (auto const theirs = other.Outcome(); theirs != NumericDelimiterOutcome::Known) return theirs;
    NumericDelimiters const open = *this;
    *this = other;
    return combineIntoKnown(*this, open);
}

bool NumericDelimiters::AreCompatible(NumericDelimiters const& a, NumericDelimiters const& b) {
    return NumericDelimiters(a).Combine(b) == NumericDelimiterOutcome::Known;
}

std::u16string NumericDelimiters::ToString() const {
    std::u16string text;
    describe(text, u"groupSeparator = '", group);
    describe(text, u"decimalSeparator = '", decimal);
    describe(text, u" ambiguousSeparator = '", ambiguous);
    return text;
}

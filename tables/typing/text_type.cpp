/*
 * Holds what the types of cell text share: the kind, the value and format texts, the colours and
 * the flag `generated_`. The base class generates nothing, while the general type writes a plain
 * format once and then relies on the flag.
 */
#include "tavro/tables/text_type.h"

std::size_t CTavroTextType::SizeOf() const {
    constexpr std::size_t kPlainFields = 13;
    return kPlainFields + sizeOfText(format_) + sizeOfText(value_);
}

CTavroTextType::~CTavroTextType() = default;

void CTavroTextType::Clear() {
    // The flag is reset together with the texts; left set, it would make GenerateValueAndFormat
    // return early with an empty format.
    type_ = TavroTextType::Undetermined;
    format_.clear();
    value_.clear();
    fontColor_ = fillColor_ = tavro::kNoColor;
    generated_ = false;
}

bool CTavroTextType::GenerateValueAndFormat() { return true; }

TavroTextType CTavroTextType::Type() const { return type_; }

void CTavroTextType::Type(TavroTextType type) { type_ = type; }

char16_t const* CTavroTextType::plainFormat() const { return Type() == TavroTextType::Text ? u"@" : u"General"; }

// Up to 7 characters count as lying inside the string object. A text of 8 with a capacity of 15
// counts 32 + 16 * 2 = 64 bytes.
std::size_t CTavroTextType::sizeOfText(std::u16string const& text) {
    constexpr std::size_t kStringObject = 32;
    constexpr std::size_t kLongestInPlace = 7;
    return kStringObject + (text.size() <= kLongestInPlace ? 0 : (text.capacity() + 1) * sizeof(char16_t));
}

CTavroTextType* CTavroGeneralTextType::Clone() const { return new CTavroGeneralTextType(*this); }

bool CTavroGeneralTextType::GenerateValueAndFormat() {
    if (generated_) return true;
    format_ = plainFormat();
    generated_ = true;
    return true;
}

// What a table cell holds, as a spreadsheet sees it. Text types are plain heap objects, each owned by one cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "tavro/core/units.h"
#include "tavro/export.h"

/// Every type is one bit, so that a mask can stand for several.
enum class TavroTextType : std::uint32_t {
    Undetermined = 0,
    /// No text, or a marker such as "n/a".
    Empty = 1,
    General = 2,
    Number = 4,
    Currency = 8,
    Percentage = 16,
    Date = 32,
    Time = 64,
    DateTime = 128,
    /// To be shown as text (the format "@"). No detector gives this type.
    Text = 256,
    /// A code, such as a part number.
    AlphaNumeric = 512,
    EmailAddress = 1024,
};

namespace tavro {

/// Number, currency and percentage.
inline constexpr std::uint32_t kNumberLikeTypes = 0x1C;
/// Date, time, and date and time.
inline constexpr std::uint32_t kDateLikeTypes = 0xE0;
/// General text, text, alphanumeric code, and one bit that no type uses.
inline constexpr std::uint32_t kTextLikeTypes = 0xB02;

constexpr std::uint32_t maskOf(TavroTextType type) noexcept { return static_cast<std::uint32_t>(type); }
constexpr bool isAnyOf(TavroTextType type, std::uint32_t mask) noexcept { return (maskOf(type) & mask) != 0; }

}  // namespace tavro

/// The type of a cell's text, with the value and the number format that a spreadsheet needs to show it.
class TAVRO_API CTavroTextType {
public:
    /// An estimate of the memory held, in bytes.
    virtual std::size_t SizeOf() const;
    virtual ~CTavroTextType();
    /// The caller owns the copy.
    virtual CTavroTextType* Clone() const = 0;
    /// Back to undetermined, without value, format or colours.
    virtual void Clear();
    /// Turns the text as detected into a spreadsheet value and makes its format. Only the first successful call does
    /// anything, until `Clear`.
    virtual bool GenerateValueAndFormat();
    virtual TavroTextType Type() const;
    virtual void Type(TavroTextType type);

    /// The spreadsheet number format, such as "General" or "#,##0.00"; empty until it is generated.
    std::u16string const& Format() const { return format_; }
    void Format(std::u16string format) { format_ = std::move(format); }
    /// The text as detected, and later the spreadsheet value: a plain decimal number or "yyyy-mm-ddThh:mm:ss.fff".
    std::u16string const& Value() const { return value_; }
    void Value(std::u16string value) { value_ = std::move(value); }

    /// Both colours are `tavro::kNoColor` until they are set.
    std::uint32_t FontColor() const { return fontColor_; }
    void FontColor(std::uint32_t color) { fontColor_ = color; }
    std::uint32_t FillColor() const { return fillColor_; }
    void FillColor(std::uint32_t color) { fillColor_ = color; }

    bool IsNumberLike() const { return tavro::isAnyOf(type_, tavro::kNumberLikeTypes); }
    bool IsDateLike() const { return tavro::isAnyOf(type_, tavro::kDateLikeTypes); }
    bool IsTextLike() const { return tavro::isAnyOf(type_, tavro::kTextLikeTypes); }

protected:
    CTavroTextType() = default;
    CTavroTextType(CTavroTextType const&) = default;
    CTavroTextType& operator=(CTavroTextType const&) = default;
    void Copy(CTavroTextType const& source) { *this = source; }

    /// The format of a text that is neither a number nor a date.
    char16_t const* plainFormat() const;
    /// What a text member adds to `SizeOf`.
    static std::size_t sizeOfText(std::u16string const& text);

    TavroTextType type_ = TavroTextType::Undetermined;
    std::u16string format_;
    std::u16string value_;
    std::uint32_t fontColor_ = tavro::kNoColor;
    std::uint32_t fillColor_ = tavro::kNoColor;
    bool generated_ = false;
};

/// Serves every type whose value needs no conversion: undetermined, empty, texts, codes and e-mail addresses.
class TAVRO_API CTavroGeneralTextType : public CTavroTextType {
public:
    CTavroGeneralTextType() = default;
    explicit CTavroGeneralTextType(TavroTextType type) { type_ = type; }

    CTavroTextType* Clone() const override;
    /// The format becomes "@" for `TavroTextType::Text` and "General" otherwise. The value stays.
    bool GenerateValueAndFormat() override;
};

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tavro/core/doc_style.h"
#include "tavro/text/par_style_set.h"
#include "tavro/text/text_style_set.h"

/// How the number of a list level is written. A number that a format has no text for is written in decimal.
enum class enTavroListFormat : std::uint32_t {
    Bullet = 0,   ///< No number: the level's template stands for it.
    Decimal = 1,  ///< Signed: numbers from 2^31 on are negative.
    /// 0 is the empty text; thousands repeat. Every number from 244,888 on, the first whose numeral would pass 255
    /// characters, is decimal.
    LowerRoman = 2,
    UpperRoman = 3,
    /// a to z, aa to zz, and so on; 0 is the character before the first letter. Numbers above 2^31 count as negative:
    /// most give the empty text, the last 24 a character before the first letter.
    LowerLetter = 4,
    UpperLetter = 5,
    TwoDigits = 6,
    Cjk = 7,                   ///< 一 to 四十九.
    FinancialSimplified = 8,   ///< 壹 to 肆拾玖.
    FinancialTraditional = 9,  ///< 壹 to 肆拾玖.
    HeavenlyStems = 10,        ///< 甲 to 癸.
    IrohaHalfWidth = 11,       ///< Each of the four kana formats counts to 30.
    IrohaFullWidth = 12,
    AiueoHalfWidth = 13,
    AiueoFullWidth = 14,
    KoreanSyllables = 15,   ///< 가 to 하, over and over.
    KoreanConsonants = 16,  ///< ㄱ to ㅎ, over and over.
    Circled = 17,           ///< ① to ⑳.
};

/// One level of a list style: the paragraph properties of its paragraphs, the character properties of their labels, and
/// how the labels are made.
class TAVRO_API CTavroListStyleSet : public CTavroParStyleSet, public CTavroTextStyleSet {
public:
    CTavroListStyleSet() = default;
    CTavroListStyleSet(CTavroListStyleSet const&) = default;
    CTavroListStyleSet(CTavroListStyleSet&&) = default;
    CTavroListStyleSet& operator=(CTavroListStyleSet const&) = default;
    CTavroListStyleSet& operator=(CTavroListStyleSet&&) = default;
    virtual ~CTavroListStyleSet();

    /// The number of the level's first paragraph. Beware that it is 0 by default.
    std::uint32_t GetListStartValue() const noexcept { return startValue_; }
    void SetListStartValue(std::uint32_t value) noexcept { startValue_ = value; }

    /// The label's text, in which the first "%1" to "%9" stand for the numbers of the levels 0 to 8, as far down as
    /// this one. A bullet by default.
    std::u16string const& GetListTemplate() const noexcept { return template_; }
    void SetListTemplate(std::u16string const& text) { template_ = text; }

    enTavroListFormat GetListFormat() const noexcept { return format_; }
    /// Any value is stored; one that is no format empties every label that shows this level's number.
    void SetListFormat(enTavroListFormat format) noexcept { format_ = format; }

    /// Stored only.
    std::uint32_t GetBulletImageId() const noexcept { return bulletImageId_; }
    void SetBulletImageId(std::uint32_t const& id) noexcept { bulletImageId_ = id; }

    /// Whether the label has a font, a size above 0 and a text scale above 0.
    bool IsInitialized() const noexcept;

private:
    std::uint32_t startValue_ = 0;
    std::u16string template_ = u"\u2022";
    enTavroListFormat format_ = enTavroListFormat::Bullet;
    std::uint32_t bulletImageId_ = 0;
};

/// The nine levels of the lists that use it. A new style has bullets, each level 30 points further in than the last.
class TAVRO_API CTavroListStyle : public CTavroDocStyle {
public:
    static constexpr std::uint32_t kLevelCount = 9;

    static CTavroListStyle* CreateListStyle(CTavroDocBase* document);

    /// Null for a level beyond 8.
    CTavroListStyleSet const* GetListStyleProperty(std::uint32_t level) const;
    /// False for a level beyond 8.
    bool SetListStyleProperty(CTavroListStyleSet const& settings, std::uint32_t level);
    /// Sets the left indents of as many levels as there are values: points, rounded down to twips. An infinity or a NaN
    /// leaves its level alone.
    void InitIndents(std::vector<double> const& indents);

    /// Empty when the copy fails.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    std::uint64_t SizeOf(bool all) const override;

protected:
    explicit CTavroListStyle(CTavroDocBase* document);

private:
    std::array<CTavroListStyleSet, kLevelCount> levels_;
};

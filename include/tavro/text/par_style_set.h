#pragma once

#include <cstdint>

#include "tavro/core/units.h"
#include "tavro/export.h"

enum class CTavroParAlignment : std::uint32_t { Left = 0, Center = 1, Right = 2, Justified = 3 };

enum class CTavroLineSpacing : std::uint32_t {
    Multiple = 0,  ///< The value is a factor of the line's height.
    Exact = 1,     ///< The value is points.
    AtLeast = 2,   ///< The value is points.
};

/// The nine paragraph properties, each of which may be unset: the overrides of a paragraph, or the paragraph part of a
/// style or a list level.
///
/// A getter answers whether its property is set, and writes the default (0, or a line spacing of 1) when it is not.
/// Lengths are points unless the name says twips. A setter given an infinity or a NaN changes nothing.
class TAVRO_API CTavroParStyleSet {
public:
    static constexpr double kSingleSpacing = 1.0;

    bool GetLeftIndentInPoints(double& points) const noexcept { return get(kLeftIndent, leftIndent_, points); }
    void SetLeftIndentInTwips(int twips) noexcept { set(kLeftIndent, leftIndent_, tavro::twipsToPoints(twips)); }
    void ResetLeftIndent() noexcept { unset_ |= kLeftIndent; }

    /// Relative to the left indent; negative for a hanging first line.
    bool GetFirstLineIndentInPoints(double& points) const noexcept { return get(kFirstLine, firstLine_, points); }
    void SetFirstLineIndentInTwips(int twips) noexcept { set(kFirstLine, firstLine_, tavro::twipsToPoints(twips)); }
    void ResetFirstLineIndent() noexcept { unset_ |= kFirstLine; }

    bool GetRightIndentInPoints(double& points) const noexcept { return get(kRightIndent, rightIndent_, points); }
    void SetRightIndentInTwips(int twips) noexcept { set(kRightIndent, rightIndent_, tavro::twipsToPoints(twips)); }
    void ResetRightIndent() noexcept { unset_ |= kRightIndent; }

    bool GetAlignment(CTavroParAlignment& alignment) const noexcept { return get(kAlignment, alignment_, alignment); }
    void SetAlignment(CTavroParAlignment const& alignment) noexcept { set(kAlignment, alignment_, alignment); }
    void ResetAlignment() noexcept { unset_ |= kAlignment; }

    bool GetLineSpacingType(CTavroLineSpacing& mode) const noexcept { return get(kLineSpacing, spacingMode_, mode); }
    bool GetLineSpacing(double& value) const noexcept { return get(kLineSpacing, spacing_, value, kSingleSpacing); }
    void SetLineSpacing(CTavroLineSpacing mode, double value) noexcept;
    void ResetLineSpacing() noexcept { unset_ |= kLineSpacing; }

    bool GetBeforeSpacing(double& points) const noexcept { return get(kBefore, before_, points); }
    void SetBeforeSpacing(double points) noexcept;
    void ResetBeforeSpacing() noexcept { unset_ |= kBefore; }

    bool GetAfterSpacing(double& points) const noexcept { return get(kAfter, after_, points); }
    void SetAfterSpacing(double points) noexcept;
    void ResetAfterSpacing() noexcept { unset_ |= kAfter; }

    /// 0 is left to right, anything else right to left.
    bool GetWritingDirection(std::uint32_t& direction) const noexcept { return get(kDirection, direction_, direction); }
    void SetWritingDirection(std::uint32_t direction) noexcept { set(kDirection, direction_, direction); }
    void ResetWritingDirection() noexcept { unset_ |= kDirection; }

    bool GetOutlineLevel(std::uint32_t& level) const noexcept { return get(kOutlineLevel, outlineLevel_, level); }
    void SetOutlineLevel(std::uint32_t level) noexcept { set(kOutlineLevel, outlineLevel_, level); }
    void ResetOutlineLevel() noexcept { unset_ |= kOutlineLevel; }

    /// Sets every unset property but the outline level to its default.
    void FillUnsetValuesWithDefaults() noexcept;

private:
    static constexpr std::uint32_t kLeftIndent = 0x1;
    static constexpr std::uint32_t kFirstLine = 0x2;
    static constexpr std::uint32_t kRightIndent = 0x4;
    static constexpr std::uint32_t kAlignment = 0x8;
    static constexpr std::uint32_t kLineSpacing = 0x10;
    static constexpr std::uint32_t kBefore = 0x20;
    static constexpr std::uint32_t kAfter = 0x40;
    static constexpr std::uint32_t kDirection = 0x80;
    static constexpr std::uint32_t kOutlineLevel = 0x100;
    static constexpr std::uint32_t kAllProperties = 0x1FF;

    template <class Value>
    bool get(std::uint32_t property, Value stored, Value& value, Value fallback = {}) const noexcept {
        bool const isSet = (unset_ & property) == 0;
        value = isSet ? stored : fallback;
        return isSet;
    }
    template <class Value>
    void set(std::uint32_t property, Value& field, Value value) noexcept {
        unset_ &= ~property;
        field = value;
    }

    std::uint32_t unset_ = kAllProperties;
    double leftIndent_ = 0.0;
    double firstLine_ = 0.0;
    double rightIndent_ = 0.0;
    CTavroParAlignment alignment_ = CTavroParAlignment::Left;
    CTavroLineSpacing spacingMode_ = CTavroLineSpacing::Multiple;
    double spacing_ = kSingleSpacing;
    double before_ = 0.0;
    double after_ = 0.0;
    std::uint32_t direction_ = 0;
    std::uint32_t outlineLevel_ = 0;
};

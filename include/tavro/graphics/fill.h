// How the inside of a shape is painted. Fills are plain values: they need no document and no transaction.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tavro/export.h"

enum class TavroFillKind : std::uint32_t {
    Image = 4,  ///< A `CTavroImageFill`, or one of the classes derived from it.
    TextWatermark = 6,
    FileWatermark = 7,
};

/// The base of all fills. A shape owns its background fill and copies it through `CloneFill`.
class TAVRO_API CTavroFill {
public:
    virtual ~CTavroFill();

    /// A new fill that the caller owns; null when memory runs out.
    virtual CTavroFill* CloneFill() const = 0;
    /// An estimate of the memory taken, in bytes.
    virtual std::size_t SizeOf(bool all) const;

    TavroFillKind GetFillKind() const noexcept { return kind_; }
    /// `CloneFill` that throws `std::bad_alloc` in place of answering null, as `tavro::ClonePtr` needs it.
    CTavroFill* Clone() const;

protected:
    explicit CTavroFill(TavroFillKind kind) noexcept : kind_(kind) {}
    CTavroFill(CTavroFill const&) = default;
    CTavroFill& operator=(CTavroFill const&) = default;

private:
    TavroFillKind kind_;
};

/// Marks the fill of a watermark that shows a text.
class TAVRO_API CTavroTextWatermarkFill : public CTavroFill {
public:
    CTavroTextWatermarkFill() noexcept : CTavroFill(TavroFillKind::TextWatermark) {}

    CTavroFill* CloneFill() const override;
};

/// Marks the fill of a watermark that shows a page of another file.
class TAVRO_API CTavroFileWatermarkFill : public CTavroFill {
public:
    CTavroFileWatermarkFill() noexcept : CTavroFill(TavroFillKind::FileWatermark) {}

    CTavroFill* CloneFill() const override;
};

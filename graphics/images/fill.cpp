/*
 * Copies fills: the derived classes' CloneFill gives null when memory runs out, and Clone turns
 * that null into std::bad_alloc for its callers.
 */
#include "tavro/graphics/fill.h"

#include <new>

CTavroFill::~CTavroFill() = default;

std::size_t CTavroFill::SizeOf(bool) const { return sizeof kind_; }

CTavroFill* CTavroFill::Clone() const {
    auto* const copy = CloneFill();
    if (!copy) throw std::bad_alloc();
    return copy;
}

CTavroFill* CTavroTextWatermarkFill::CloneFill() const { return new (std::nothrow) CTavroTextWatermarkFill; }

CTavroFill* CTavroFileWatermarkFill::CloneFill() const { return new (std::nothrow) CTavroFileWatermarkFill; }

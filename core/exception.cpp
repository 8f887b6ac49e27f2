#include "tavro/core/exception.h"

#include <algorithm>

#include "tavro/tpal/unicode.h"

CVSException::~CVSException() = default;

CTavroCoreException::CTavroCoreException(char16_t const* source, char16_t const* message) noexcept {
    tavro::pal::viewOf(source).copy(source_, kCapacity - 1);
    tavro::pal::viewOf(message).copy(message_, kCapacity - 1);
    std::ranges::transform(message_, narrowMessage_, [](char16_t character) {
        return tavro::pal::IsAscii(character) ? static_cast<char>(character) : '?';
    });
}

CTavroCoreImageManagerException::CTavroCoreImageManagerException(char16_t const* message) noexcept
    : CTavroCoreException(u"Tavro Core", message) {}

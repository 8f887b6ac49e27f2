#include "platform/tpal/zero_search.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavro::pal {

std::size_t LengthBeforeZero(std::u16string_view text) noexcept {
    std::size_t start = 0;
#if defined(__SSE2__)
    // Four vectors of eight units are tested together, so that only a block that holds a zero is looked into, a vector
    // at a time.
    constexpr std::size_t kUnitsPerVector = sizeof(__m128i) / sizeof(char16_t);
    constexpr std::size_t kUnitsPerBlock = 4 * kUnitsPerVector;
    __m128i const zero = _mm_setzero_si128();
    auto const zerosIn = [&](std::size_t at) {
        return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<__m128i const*>(text.data() + at)), zero);
    };
    for (; start + kUnitsPerBlock <= text.size(); start += kUnitsPerBlock) {
        __m128i const zeros =
            _mm_or_si128(_mm_or_si128(zerosIn(start), zerosIn(start + kUnitsPerVector)),
                         _mm_or_si128(zerosIn(start + 2 * kUnitsPerVector), zerosIn(start + 3 * kUnitsPerVector)));
        if (_mm_movemask_epi8(zeros) != 0) break;
    }
    for (; start + kUnitsPerVector <= text.size(); start += kUnitsPerVector) {
        if (int const mask = _mm_movemask_epi8(zerosIn(start)); mask != 0) {
            return start + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask))) / sizeof(char16_t);
        }
    }
#endif
    return start + std::min(text.substr(start).find(u'\0'), text.size() - start);
}

}  // namespace tavro::pal

#include "platform/tpal/zero_search.h"

#include <gtest/gtest.h>

#include <string>

namespace tavro::test {
namespace {

// Every length around the widths of a vector (8 units) and of a block (32), with the zero at every place or nowhere,
// and a view that starts at an odd unit, so that no load is aligned.
TEST(LengthBeforeZero, FindsTheFirstZeroWhereverItStands) {
    for (std::size_t size = 0; size <= 72; ++size) {
        std::u16string const plain = u'x' + std::u16string(size, u'a');
        std::u16string_view const text = std::u16string_view(plain).substr(1);
        EXPECT_EQ(pal::LengthBeforeZero(text), size);
        for (std::size_t zero = 0; zero < size; ++zero) {
            std::u16string withZeros = plain;
            withZeros[1 + zero] = u'\0';
            if (zero + 2 < size) withZeros[1 + zero + 2] = u'\0';
            EXPECT_EQ(pal::LengthBeforeZero(std::u16string_view(withZeros).substr(1)), zero) << size;
        }
    }
}

}  // namespace
}  // namespace tavro::test

/*
 * Checks that blocks of one name share memory while any holder lives, and that the initialiser
 * runs once per lifetime.
 */
#include "platform/windows/shared_block.h"

#include <gtest/gtest.h>

namespace tavro::test {
namespace {

TEST(SharedBlock, LivesWhileItIsHeldAndIsNeverViewedBeyondItsEnd) {
    int initialisations = 0;
    auto const count = [&](void*) { ++initialisations; };
    {
        windows::SharedBlock const first("block", 8, count);
        EXPECT_EQ(windows::SharedBlock("block", 8, count).view(), first.view());
        EXPECT_EQ(windows::SharedBlock("block", 9, count).view(), nullptr);
        EXPECT_EQ(initialisations, 1);
    }
    // The first block is gone, so its size of 8 no longer limits the name.
    windows::SharedBlock const again("block", 9, count);
    EXPECT_EQ(initialisations, 2);
}

}  // namespace
}  // namespace tavro::test

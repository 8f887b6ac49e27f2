#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/object_id_map.h"

namespace tavro::test {
namespace {

/// A reference that stands for the id, and opens nothing.
TavroRef referenceOf(std::uint32_t id) { return reinterpret_cast<TavroRef>(std::uintptr_t{id} * 16 + 8); }

std::vector<std::uint32_t> walk(ObjectIdMap const& map) {
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = map.idAfter(0); id != 0; id = map.idAfter(id)) ids.push_back(id);
    return ids;
}

TEST(ObjectIdMap, WalksInAscendingOrderWhateverTheOrderOfAssigning) {
    ObjectIdMap map;
    for (std::uint32_t const id : {7U, 3U, 4'000'000'000U, 2'000U, 1U, 1'500U, 900'000U, 2U}) {
        map.assign(id, referenceOf(id));
    }
    map.erase(1'500, referenceOf(1'500));
    map.erase(2, referenceOf(3));  // Not the reference that id holds.
    EXPECT_EQ(walk(map), (std::vector<std::uint32_t>{1, 2, 3, 7, 2'000, 900'000, 4'000'000'000}));
    EXPECT_EQ(map.size(), 7U);
    EXPECT_EQ(map.find(900'000), referenceOf(900'000));
    EXPECT_EQ(map.find(1'500), nullptr);
    EXPECT_EQ(map.find(5), nullptr);
}

TEST(ObjectIdMap, TakesRoomAfterTheIdsHeldNotTheHighestId) {
    constexpr std::uint32_t kIds = 20'000;
    // Ids that fill at least a quarter of an array may take one, whose room may double as it grows.
    constexpr std::size_t kMostSlotsPerId = 8;
    for (std::uint32_t const step : {1U, 2U, 4U, 5U, 1'000U, 200'000U}) {
        ObjectIdMap map;
        for (std::uint32_t index = 1; index <= kIds; ++index) map.assign(index * step, referenceOf(index * step));
        EXPECT_EQ(map.size(), kIds) << step;
        EXPECT_LE(map.slotsHeld(), kMostSlotsPerId * kIds) << step;
        EXPECT_EQ(map.find(kIds * step), referenceOf(kIds * step)) << step;
        EXPECT_EQ(map.idAfter((kIds - 1) * step), kIds * step) << step;
    }
}

}  // namespace
}  // namespace tavro::test

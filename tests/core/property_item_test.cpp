/*
 * Checks that a property item tells its value types apart and that a property map holds copies of
 * what it is given. Extended items carry a tag by which a copy can be recognised.
 */
#include "tavro/core/property_item.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavro::test {
namespace {

using Item = CTavroPropertyItem;

struct Tagged : CTavroExtendedPropertyItem {
    explicit Tagged(int tag) : tag(tag) {}
    Tagged* Clone() const override { return new Tagged(*this); }
    int tag;
};

TEST(PropertyItem, KeepsItsAlternativesApart) {
    Item const five(5);
    double fraction = 1.5;
    int whole = 0;
    // Asking for the wrong type fails and leaves the variable as it was.
    EXPECT_FALSE(five.GetValue(fraction));
    EXPECT_EQ(fraction, 1.5);
    EXPECT_TRUE(five.GetValue(whole));
    EXPECT_EQ(whole, 5);
    EXPECT_NE(five, Item(5L));
    EXPECT_EQ(Item(u"text"), Item(u"text"));

    Item const notANumber(std::nan(""));
    EXPECT_EQ(notANumber, notANumber);
    // NaN differs from itself, so a copy is unequal, but an item still equals itself.
    EXPECT_NE(notANumber, Item(notANumber));
}

TEST(PropertyItem, IsEmptyWithAnyBoolAndNoExtendedItem) {
    EXPECT_TRUE(Item().IsEmpty());
    EXPECT_TRUE(Item(true).IsEmpty());
    EXPECT_FALSE(Item(0).IsEmpty());
    EXPECT_FALSE(Item(new Tagged(1)).IsEmpty());
    EXPECT_EQ(Item(new Tagged(1)), Item());
}

TEST(PropertyMap, HoldsItsOwnCopyOfTheLastItemSet) {
    CTavroPropertyMap map;
    for (int const tag : {1, 2}) {
        Item const item(new Tagged(tag));
        map.SetStyleProperty(7, &item);
    }
    // The item passed in is the one being replaced, so it must be copied before the old one goes.
    map.SetStyleProperty(7, map.GetStyleProperty(7));
    // A null item stores nothing, so there is nothing to remove.
    map.SetStyleProperty(8, nullptr);
    EXPECT_EQ(dynamic_cast<Tagged const&>(*map.GetStyleProperty(7)->GetExtendedItem()).tag, 2);
    EXPECT_FALSE(map.RemoveStyleProperty(8));
    EXPECT_TRUE(map.RemoveStyleProperty(7));
    EXPECT_EQ(map.GetStyleProperty(7), nullptr);
}

}  // namespace
}  // namespace tavro::test

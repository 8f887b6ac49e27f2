/*
 * Tests how selections are built, compared, copied and moved without any document behind them. A
 * text selection holds an entry for each paragraph, which holds entries for runs, which hold
 * intervals of characters; an area selection holds four corners. Adding returns the entry to fill
 * in next, so the tests chain the calls from paragraph to run to intervals.
 */
#include <memory>

#include "support/document_test.h"
#include "tavro/graphics/text_selection.h"

namespace tavro::test {
namespace {

/// Selections only compare references, so any distinct addresses do.
int const kObjects[3] = {};

// The two areas name different objects yet compare equal, so only the corners count: a shift of
// 0.005 is tolerated, a further 0.02 is not. Middle point 3 lies between the last corner and the
// first, (0, 2) and (0, 0), and an index past the end gives a default vertex.
TEST(SelectionItem, AreasCompareByTheirCornersWithinAHundredth) {
    CTavroBBoxSelectionItem const box(&kObjects[0], {0, 0}, {4, 0}, {4, 2}, {0, 2});
    CTavroBBoxSelectionItem moved(&kObjects[1], {0, 0}, {4, 0}, {4, 2}, {0, 2});
    moved.add({0.005, 0});
    EXPECT_TRUE(box == moved);
    moved.add({0, 0.02});
    EXPECT_TRUE(box != moved);

    EXPECT_EQ(box.getEnclosingObjectRef(), &kObjects[0]);
    EXPECT_EQ(box.getObjectRef(), nullptr);
    EXPECT_EQ(box.getMiddlePoint(3), (CTavroVertex{0, 1}));
    EXPECT_EQ(box.getMiddlePoint(4), CTavroVertex());
    EXPECT_EQ(box.getCornerPoint(6), CTavroVertex());
    std::unique_ptr<TavroSelectionItem> const clone(box.clone());
    EXPECT_EQ(dynamic_cast<CTavroBBoxSelectionItem&>(*clone).getCornerPoint(2), (CTavroVertex{4, 2}));
}

// Adding a paragraph again returns its existing entry, so the second 0 leaves three entries and
// the later intervals land in the entry already there for paragraph 2.
TEST(SelectionItem, TextHasOneEntryForAParagraphAndComparesInAnyOrder) {
    CTavroParItem const run;
    CTavroTextSelectionItem forward, backward;
    for (int const index : {0, 1, 2, 0}) forward.addParagraphSelectionItem(&kObjects[index]);
    for (int const index : {2, 1, 0}) backward.addParagraphSelectionItem(&kObjects[index]);
    EXPECT_TRUE(forward == backward);

    forward.addParagraphSelectionItem(&kObjects[2]).addParItemSelectionItem(&run).setCollection({{1, 3}});
    backward.addParagraphSelectionItem(&kObjects[2]).addParItemSelectionItem(&run).setCollection({{1, 4}});
    EXPECT_TRUE(forward != backward);

    EXPECT_TRUE(forward.remParagraphSelectionItem(&kObjects[1]));
    EXPECT_FALSE(forward.remParagraphSelectionItem(&kObjects[1]));
    ASSERT_EQ(forward.getSize(), 2U);
    EXPECT_NE(forward.getCollection()[1].findParItemSelectionItem(&run), nullptr);
}

// The comparison is not symmetric: both runs of the left side may match the same run on the right,
// but the reverse fails for the run without a partner. The collections are assigned directly
// because adding would merge the duplicates.
TEST(SelectionItem, EveryEntryOfTheLeftSideNeedsAnEqualOnTheRight) {
    CTavroParItem const run, other;
    ParagraphSelection twice(&kObjects[0]), mixed(&kObjects[0]);
    twice.getCollection() = {RunSelection(&run), RunSelection(&run)};
    mixed.getCollection() = {RunSelection(&run), RunSelection(&other)};
    EXPECT_TRUE(twice == mixed);
    EXPECT_FALSE(mixed == twice);

    ParagraphSelection hit(&kObjects[1]);
    hit.addParItemSelectionItem(&run).setCollection({{0, 2}});
    ParagraphSelection const missed(&kObjects[1]);
    CTavroTextSelectionItem hitTwice, hitFirst, hitLast;
    hitTwice.getCollection() = {hit, hit};
    hitFirst.getCollection() = {hit, missed};
    hitLast.getCollection() = {missed, hit};
    EXPECT_TRUE(hitTwice == hitFirst);
    EXPECT_FALSE(hitLast == hitFirst) << "a paragraph's entry is compared with the first one there for that paragraph";
    EXPECT_FALSE(hitFirst == hitLast);
}

// Both ends are included, so 5 to 7 needs three quadrilaterals. They take no part in equality, as
// the interval built without them shows.
TEST(SelectionItem, AnIntervalTakesItsEndsInEitherOrder) {
    CSelectedInterval::Quadrilateral const characters[3] = {};
    CSelectedInterval const backward(7, 5, characters);
    EXPECT_EQ(std::pair(backward.getFirst(), backward.getLast()), std::pair(5U, 7U));
    EXPECT_EQ(backward.getQuadrilaterals().size(), 3U);
    EXPECT_EQ(backward, CSelectedInterval(5, 7));
}

// The second character moves from (1, 1) to (4, -1) while the clone keeps its own copy. The
// interval 7 to 9 has no quadrilaterals and must survive the move as well.
TEST(SelectionItem, OffsetMovesTheCharactersOfTheItemButNotOfItsClone) {
    using Quadrilateral = CSelectedInterval::Quadrilateral;
    Quadrilateral const characters[2] = {{}, {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}}};
    CTavroTextSelectionItem text;
    text.addParagraphSelectionItem(kObjects).addParItemSelectionItem(nullptr).setCollection(
        {{4, 5, characters}, {7, 9}});
    std::unique_ptr<TavroSelectionItem> const clone(text.clone());
    text.offset({3, -2});

    auto const secondCharacter = [](CTavroTextSelectionItem const& item) {
        return item.getCollection()[0].getCollection()[0].getCollection().begin()->getQuadrilaterals()[1];
    };
    auto const& unmoved = dynamic_cast<CTavroTextSelectionItem const&>(*clone);
    EXPECT_EQ(secondCharacter(text), (Quadrilateral{{{4, -1}, {5, -1}, {5, 0}, {4, 0}}}));
    EXPECT_EQ(secondCharacter(unmoved), characters[1]);
    EXPECT_TRUE(text == unmoved);
}

}  // namespace
}  // namespace tavro::test

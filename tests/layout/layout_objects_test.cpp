/*
 * Tests how layout objects work out their size from their content, and how a line is moved and
 * cleared. A collection takes the box around its transformed children, while a paragraph measures
 * from its own origin.
 */
#include "support/layout_test.h"

namespace tavro::test {
namespace {

using LayoutObjects = LayoutTest;

std::pair<double, double> sizeOf(CLayoutObj const& object) { return {object.width, object.height}; }

TEST_F(LayoutObjects, ACollectionIsAsLargeAsItsChildrenTogether) {
    CLayoutCollection collection;
    collection.width = collection.height = 7;
    EXPECT_FALSE(collection.AddLayoutObj(nullptr));
    EXPECT_FALSE(collection.UpdateSize());
    EXPECT_EQ(sizeOf(collection), std::pair(7.0, 7.0));

    // Put in directly, past the check in AddLayoutObj, so UpdateSize has to skip the null entry.
    collection.push_back(nullptr);
    EXPECT_TRUE(collection.AddLayoutObj(new CLayoutObj({.e = 50, .f = 30}, 100, 20)));
    EXPECT_TRUE(collection.UpdateSize());
    EXPECT_EQ(sizeOf(collection), std::pair(100.0, 20.0));

    // Turned by a quarter, the object covers x from -20 to 0 and y from 0 to 100. The first covers
    // 50 to 150 and 30 to 50, so together they are 150 + 20 = 170 wide and 100 high.
    collection.AddLayoutObj(new CLayoutObj({0, 1, -1, 0, 0, 0}, 100, 20));
    EXPECT_TRUE(collection.UpdateSize());
    EXPECT_EQ(sizeOf(collection), std::pair(170.0, 100.0));

    collection.AddLayoutObj(new CLayoutObj({}, 500, 500));
    // An empty collection has no size, which fails the whole update. The size stays as it was,
    // without the 500 of the child before it.
    collection.AddLayoutObj(new CLayoutCollection);
    EXPECT_FALSE(collection.UpdateSize());
    EXPECT_EQ(sizeOf(collection), std::pair(170.0, 100.0));
}

TEST_F(LayoutObjects, AParagraphIsMeasuredFromItsOriginUnlessALineHasNoWords) {
    auto const paragraph = paragraphOf({u"aa\t"});
    paragraph->SetFirstLineIndentInTwips(twips(10));
    paragraph->SetBeforeSpacing(3);
    paragraph->SetAfterSpacing(4);
    addStop(*paragraph, 40);
    auto layout = layOut(*paragraph, 100);
    EXPECT_TRUE(layout.UpdateSize());
    // The width runs from 0 to the stop at 40, including the indent of 10. The height is 3 before
    // the line plus 10 for it, without the 4 after it.
    EXPECT_EQ(sizeOf(layout), std::pair(40.0, 13.0));

    paragraph->GetTailItem()->SetText(u"\t");
    layout = layOut(*paragraph, 100);
    EXPECT_FALSE(ComputeTextLineBounds(*layout.lines[0]));
    EXPECT_TRUE(layout.UpdateSize());
    // With no words to measure, the size from the layout stays: the full width, and 3 + 4 for the
    // spacing.
    EXPECT_EQ(sizeOf(layout), std::pair(100.0, 7.0));
}

TEST_F(LayoutObjects, ALineMovesToAnOffsetAndCanBeCleared) {
    auto const paragraph = paragraphOf({u"a\tb"});
    auto const layout = layOut(*paragraph, 100);
    LayoutLine& line = *layout.lines[0];
    SetLineOffset(line, 30);
    // An offset is a position and not a step: after 30 and then 10 the line stands at 10, not at
    // 40.
    SetLineOffset(line, 10);
    EXPECT_EQ(describe(layout), "a@10 b@15");
    EXPECT_EQ(line.box.right, 20);

    line.Clear();
    EXPECT_TRUE(line.words.empty() && line.tabs.empty() && !line.start && !line.end);
    EXPECT_EQ(line.box, CTavroRect());
}

}  // namespace
}  // namespace tavro::test

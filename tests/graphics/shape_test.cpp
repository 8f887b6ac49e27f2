/*
 * Tests the parts of a shape that do not depend on what it shows: its matrix, placement, outline,
 * grouping, inline position and visibility. Setters change one aspect of the matrix and the tests
 * check that the others stay. Groups and paragraphs then take shapes in and alter their place
 * among the children, and the last test runs the visibility check against device coordinates.
 */
#include <cmath>
#include <numbers>

#include "support/canvas.h"
#include "support/document_test.h"
#include "support/recording_device.h"
#include "tavro/graphics/group.h"
#include "tavro/graphics/text_box.h"

namespace tavro::test {
namespace {

using Folix_Export::PDFRECT;

class Shape : public DocumentTest {
protected:
    CTDBObjectPtrT<CTavroShape> outlined(double weight) {
        auto result = adopt(CTavroShape::CreateShape(&document));
        result->SetLineColor(0);
        result->SetLineWeight(weight);
        return result;
    }

    CTDBObjectPtrT<CTavroShape> const shape = adopt(CTavroShape::CreateShape(&document));
};

// The x axis is (2, 0) and the y axis (3, 3), which leans 45 degrees from upright, hence a skew of
// pi / 4. Setting the rotation passes the offsets through single precision, so 10.1 comes back as
// 10.1F. Values that are not finite are ignored.
TEST_F(Shape, RotationKeepsScalesAndSkewAndRoundsTheOffsets) {
    shape->SetTransformMatrix({2, 0, 3, 3, 10.1, 20.2});
    shape->SetRotation(0.5);
    EXPECT_NEAR(shape->GetRotation(), 0.5, 1e-6);
    EXPECT_NEAR(shape->GetSkew(), std::numbers::pi / 4, 1e-6);
    EXPECT_NEAR(shape->GetXScale(), 2, 1e-6);
    EXPECT_EQ(shape->GetTransformMatrix().e, double{10.1F});

    CGSMatrix const before = shape->GetTransformMatrix();
    shape->SetRotation(NAN);
    shape->SetYScale(INFINITY);
    EXPECT_EQ(shape->GetTransformMatrix(), before);
}

// Each scale stretches the shape's own axis, not the page's: (0, 2) becomes (0, 6) and (-4, 0)
// becomes (-1, 0), with the offsets untouched. An axis of length zero has no direction to keep, so
// it is rebuilt along x, and here the offset is rounded.
TEST_F(Shape, ScalesInItsOwnSpaceAndRebuildsACollapsedAxis) {
    shape->SetTransformMatrix({0, 2, -4, 0, 10.1, 20.2});
    shape->SetXScale(6);
    shape->SetYScale(1);
    EXPECT_EQ(shape->GetTransformMatrix(), (CGSMatrix{0, 6, -1, 0, 10.1, 20.2}));

    shape->SetTransformMatrix({0, 0, 0, 3, 10.1, 0});
    shape->SetXScale(2);
    EXPECT_EQ(shape->GetTransformMatrix(), (CGSMatrix{2, 0, 0, 3, 10.1F, 0}));
}

// With another alignment the call succeeds but drops the 7.5. OffsetOnly refuses any alignment
// tried here except ByOffset, and a refusal leaves the old anchoring. An inline shape refuses both
// directions, so the matrix still holds 7.5 and 3 at the end.
TEST_F(Shape, PlacementTakesAnOffsetOnlyWhereItPlacesByOne) {
    auto const anchor = CShapeHorAnchoringType(2);
    EXPECT_TRUE(shape->SetHorPlacement(anchor, CShapeHorAlignment(2), 7.5));
    EXPECT_EQ(shape->GetXOffset(), 0);
    EXPECT_TRUE(shape->SetHorPlacement(anchor, CShapeHorAlignment::ByOffset, 7.5));
    EXPECT_FALSE(shape->SetVertPlacement(CShapeVertAnchoringType::OffsetOnly, CShapeVertAlignment::Default, 3));
    EXPECT_EQ(shape->GetVertAnchoringType(), CShapeVertAnchoringType::Default);
    EXPECT_TRUE(shape->SetVertPlacement(CShapeVertAnchoringType::OffsetOnly, CShapeVertAlignment::ByOffset, 3));

    shape->SetWrappingType(CTavroShape::kInlineWrapping);
    EXPECT_FALSE(shape->SetHorPlacement(anchor, CShapeHorAlignment::ByOffset, 1));
    EXPECT_FALSE(shape->SetVertPlacement(CShapeVertAnchoringType::Default, CShapeVertAlignment::ByOffset, 1));
    EXPECT_EQ(shape->GetTransformMatrix(), (CGSMatrix{.e = 7.5, .f = 3}));
}

// The defect does not change steadily with the weight: 0.005 gives 0.5 but 0.02 gives 1, and 2
// gives -1 but 3 gives -0.5. For a group the search goes down through the inner group to the text
// box, so a box line of 3 yields the same -0.5 as in the table, while the plain shape of weight 9
// is passed over.
TEST_F(Shape, InlineDefectFollowsTheOutline) {
    constexpr std::pair<double, double> kDefects[] = {{0, 1}, {0.02, 1}, {0.005, 0.5}, {0.5, 0.5},
                                                      {1, 0}, {2, -1},   {3, -0.5},    {-1, 0}};
    for (auto const& [weight, defect] : kDefects) {
        EXPECT_DOUBLE_EQ(CTavroShape::CalcWordShapeInlineDefect(*outlined(weight)), defect) << weight;
    }
    auto const box = adopt(CTavroTextBox::CreateTextBox(&document, false));
    EXPECT_EQ(CTavroShape::CalcWordShapeInlineDefect(*shape), 0.5);
    EXPECT_EQ(CTavroShape::CalcWordShapeInlineDefect(*box), 0);

    auto const outer = adopt(CTavroGroup::CreateGroup(&document));
    auto const inner = adopt(CTavroGroup::CreateGroup(&document));
    ASSERT_TRUE(outer->AddShape(inner.get()) && inner->AddShape(box.get()) && outer->AddShape(outlined(9).get()));
    EXPECT_EQ(CTavroShape::CalcWordShapeInlineDefect(*outer), 0.5) << "plain shapes do not count";
    box->SetLineColor(0);
    box->SetLineWeight(3);
    EXPECT_EQ(CTavroShape::CalcWordShapeInlineDefect(*outer), -0.5);
}

// A shape without a document or already in a group is refused. The clone owns a fill and a child
// of its own, so later changes to the group's do not reach it.
TEST_F(Shape, AGroupTakesOnlyFreeShapesAndClonesAsAPlainShapeWithoutItsAnnotation) {
    auto const group = adopt(CTavroGroup::CreateGroup(&document));
    CTavroTextWatermarkFill const fill;
    group->SetBackgroundFill(&fill);
    group->SetAltText(u"logo");
    group->SetAnnotID(4);
    EXPECT_FALSE(group->AddShape(adopt(CTavroShape::CreateShape(nullptr)).get()));
    EXPECT_TRUE(group->AddShape(shape.get()));
    EXPECT_FALSE(group->AddShape(shape.get()));

    auto const clone = adopt<CTavroShape>(group->Clone(&document, Details::WithChildren));
    EXPECT_EQ(clone->GetType(), Kind::Shape);
    EXPECT_EQ(clone->GetAltText(), u"logo");
    EXPECT_EQ(clone->GetAnnotID(), 0);
    EXPECT_EQ(clone->GetBackgroundFill()->GetFillKind(), TavroFillKind::TextWatermark);
    EXPECT_NE(clone->GetBackgroundFill(), group->GetBackgroundFill());
    EXPECT_EQ(clone->GetSize(), 1U);
    EXPECT_NE(*clone->First(), shape->GetReference());
}

// In a section the shape becomes a sibling just before the paragraph, and the paragraph only keeps
// an item with its ID. A paragraph outside any section has no parent to hold the shape, so the
// shape becomes its own child.
TEST_F(Shape, AnInlineShapeStandsBeforeItsParagraphAndHasAnItemOfItsOwn) {
    auto const section = addSection(document);
    auto const paragraph = addParagraph(*section, u"");
    EXPECT_EQ(paragraph->AddInlineShape(nullptr), nullptr);
    EXPECT_EQ(paragraph->AddInlineShape(shape.get())->GetInlineShapeID(), shape->GetID());
    EXPECT_EQ(paragraph->Size(), 1U) << "the empty item is reused";
    EXPECT_EQ(shape->GetWrappingType(), CTavroShape::kInlineWrapping);
    EXPECT_EQ(childrenOf(*section), (Refs{shape->GetReference(), paragraph->GetReference()}));
    paragraph->AppendText(u"after");
    EXPECT_EQ(paragraph->Size(), 2U);

    auto const loose = newParagraph(u"text");
    auto const other = outlined(1);
    loose->AddInlineShape(other.get());
    EXPECT_EQ(loose->Size(), 2U);
    EXPECT_EQ(childrenOf(*loose), Refs{other->GetReference()});
}

TEST_F(Shape, IsVisibleWhereItsRotatedBoundsMeetTheClip) {
    Canvas const canvas(1, 1);
    windows::XFORM const twice{.eM11 = 2, .eM22 = 2};
    windows::SetWorldTransform(canvas, &twice);
    shape->SetTransformMatrix({1, 1, -1, 1, 10, 0});  // On the device, a diamond around (20, 20).
    CTavroRect const bounds(0, 0, 10, 10);
    RecordingDevice device;
    RecordingInfo const info(device, canvas);

    // The diamond touches 0 and 40 on both axes. The corner clip lies inside those bounds but
    // outside the slanted edges, so it misses. The middle clip has its corners swapped and must
    // still count, and the bounds are written out even when the answer is false.
    PDFRECT const middle{21, 21, 19, 19}, corner{0, 0, 5, 5}, beyond{41, 0, 50, 40};
    PDFRECT visible;
    EXPECT_FALSE(shape->objectIsVisible(&info, bounds, &beyond, &visible));
    EXPECT_EQ(visible, (PDFRECT{0, 0, 40, 40}));
    EXPECT_EQ(device.calls, (Calls{"<", ">"}));
    EXPECT_TRUE(shape->objectIsVisible(&info, bounds, &middle, nullptr));
    EXPECT_FALSE(shape->objectIsVisible(&info, bounds, &corner, nullptr));
    EXPECT_TRUE(shape->objectIsVisible(&info, bounds, nullptr, nullptr));

    TavroDeviceContextInfoEMFGDI const metafile(&device, canvas, nullptr);
    TavroDeviceContextInfoGDIPlus const withoutHandle(&device, nullptr, nullptr);
    // For a metafile or a missing handle the clip is not applied: even the clip beyond the shape
    // counts as visible.
    EXPECT_TRUE(shape->objectIsVisible(&metafile, bounds, &beyond, nullptr));
    EXPECT_TRUE(shape->objectIsVisible(&withoutHandle, bounds, &beyond, nullptr));
}

}  // namespace
}  // namespace tavro::test

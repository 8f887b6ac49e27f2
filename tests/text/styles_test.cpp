/*
 * Tests how styles build on one another and how they count their users. The fixture offers three
 * unlinked styles, with a text style between two paragraph styles, and each test links them as it
 * needs. A link raises the use count of the style it points to, and resolving a property follows
 * the links from the leaf towards the root until a style sets it.
 */
#include "tavro/text/styles.h"

#include "support/document_test.h"

namespace tavro::test {
namespace {

class Styles : public DocumentTest {
protected:
    CTDBObjectPtrT<CTavroParStyle> newStyle() { return adopt(CTavroParStyle::CreateTavroParStyle(&document)); }

    CTDBObjectPtrT<CTavroParStyle> const root = newStyle();
    CTDBObjectPtrT<CTavroTextStyle> const middle = adopt(CTavroTextStyle::CreateTextStyle(&document));
    CTDBObjectPtrT<CTavroParStyle> const leaf = newStyle();
};

TEST_F(Styles, CountTheStylesBasedOnThemAndRefuseCircles) {
    ASSERT_EQ(leaf->SetStyleBasedOn(root->GetReference()), 1);
    ASSERT_EQ(middle->SetStyleBasedOn(root->GetReference()), 1);
    // Naming the same base again succeeds but must not count middle twice. The next call moves
    // leaf from root to middle, which leaves root with one user.
    ASSERT_EQ(middle->SetStyleBasedOn(root->GetReference()), 1);
    ASSERT_EQ(leaf->SetStyleBasedOn(middle->GetReference()), 1);
    for (TavroRef const refused :
         {staleReference(), topic()->GetReference(), middle->GetReference(), leaf->GetReference()}) {
        EXPECT_EQ(middle->SetStyleBasedOn(refused), 0);
    }
    EXPECT_EQ(middle->GetStyleBasedOn(), root->GetReference());
    EXPECT_EQ(root->GetUseCount(), 1U);

    // A clone of leaf is based on middle too and counts as a user of its own until it is removed.
    auto const copy = adopt(leaf->Clone(&document, Details::SameDocument));
    EXPECT_EQ(middle->GetUseCount(), 2U);
    copy->RemoveObject();
    leaf->SetStyleBasedOn(nullptr);
    EXPECT_EQ(middle->GetUseCount(), 0U);
}

TEST_F(Styles, CountNoFewerUsersThanNone) {
    // Leaf was never attached, so the count has to stay at 0 rather than wrap below it, and the
    // next attach gives 1.
    EXPECT_EQ(root->DetachStyle(leaf->GetReference()), 0U);
    EXPECT_EQ(root->GetUseCount(), 0U);
    EXPECT_EQ(root->AttachStyle(leaf->GetReference()), 1U);
}

TEST_F(Styles, ResolveAlongAChainThatMixesTheirKinds) {
    middle->SetStyleBasedOn(root->GetReference());
    leaf->SetStyleBasedOn(middle->GetReference());
    root->GetTextStyleSet()->SetFontSize(10);
    root->SetLeftIndentInTwips(1440);
    middle->GetTextStyleSet()->SetFontSize(12);
    middle->GetTextStyleSet()->SetTextColor(0x0000FF);
    leaf->GetTextStyleSet()->SetTextColor(0xFF0000);

    CTavroTextStyleSet expected;
    expected.SetFontSize(12);
    expected.SetTextColor(0xFF0000);
    CTavroTextStyleSet resolved;
    // This italic is in no style of the chain, so it must be gone afterwards: the resolved data
    // replaces what the set held.
    resolved.SetItalic(1);
    leaf->GetActualTextStyleData(resolved);
    EXPECT_TRUE(resolved.IsEqual(expected));
    // Root's 1440 twips are 72 points, and they reach leaf through a text style, which has no
    // indent to offer.
    EXPECT_EQ(leaf->GetLeftIndentInPoints(), 72.0);
    EXPECT_EQ(leaf->GetLineSpacing(), 1.0);
    EXPECT_EQ(leaf->GetOutlineLevel(), 0xFFFFFFFF);
}

TEST_F(Styles, AreHiddenByTheDefaultsThatAttachingThemSets) {
    root->SetLineSpacing(CTavroLineSpacing::Exact, 14);
    auto const paragraph = newParagraph();
    ASSERT_TRUE(paragraph->AttachParagraphStyle(root->GetReference()));
    auto mode = CTavroLineSpacing::AtLeast;
    // Attaching filled the paragraph's overrides with defaults, and these come before the style's
    // exact 14. Only the reset below lets the style through.
    EXPECT_EQ(paragraph->GetLineSpacing(mode), 1.0);
    EXPECT_EQ(mode, CTavroLineSpacing::Multiple);
    paragraph->GetStyleOverrides()->ResetLineSpacing();
    EXPECT_EQ(paragraph->GetLineSpacing(mode), 14.0);
    EXPECT_EQ(mode, CTavroLineSpacing::Exact);
    root->RemoveObject();
    EXPECT_EQ(paragraph->GetLineSpacing(mode), 1.0);
}

TEST_F(Styles, CountParagraphsThroughCopiesRemovalAndDestruction) {
    auto const paragraph = newParagraph();
    paragraph->AttachParagraphStyle(root->GetReference());
    EXPECT_FALSE(paragraph->AttachParagraphStyle(middle->GetReference()));
    EXPECT_FALSE(paragraph->AttachParagraphStyle(staleReference()));

    auto const other = newParagraph();
    other->AttachParagraphStyle(leaf->GetReference());
    // The copy trades leaf for root, so leaf loses its only user. With the original and the clone
    // that has no document, root then has three.
    other->CopyObject(*paragraph, Details::SameDocument);
    CTDBObjectPtr unstored = paragraph->Clone(nullptr, Details::OtherDocument);
    EXPECT_EQ(leaf->GetUseCount(), 0U);
    EXPECT_EQ(root->GetUseCount(), 3U);
    unstored.reset();
    // Removal gives up the use at once, although the pointer to the paragraph lives on.
    other->RemoveObject();
    EXPECT_EQ(root->GetUseCount(), 1U);
}

}  // namespace
}  // namespace tavro::test

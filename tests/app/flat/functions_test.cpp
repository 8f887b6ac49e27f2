/*
 * Builds documents through the C++ classes, reads them back through the flat functions and
 * compares the two. A status of 0 means success and 3 means failure, and many tests also check
 * what a failed call leaves in its outputs. The later tests turn to how long a returned text stays
 * readable and whether reads by item index stay right while a paragraph is edited.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <thread>

#include "c_host.h"
#include "support/images.h"
#include "support/tables.h"
#include "tavro/core/document_ex.h"
#include "tavro/core/header_footer.h"
#include "tavro/graphics/image.h"
#include "tavro/graphics/text_box.h"
#include "tavro/text/bookmark.h"

namespace tavro::test {
namespace {

using FlatFunctions = DocumentTest;

// The view points at the text that the flat function handed out and copies nothing, so it is good
// only as long as that text is.
std::u16string_view textMember(TavroRef object, char16_t const* name, int index = 0) {
    std::uint32_t length = 0;
    std::uint32_t tag = 0;
    char16_t const* text = nullptr;
    EXPECT_EQ(TavroObjectGetStringMember(object, name, index, &length, &tag, &text), 0u);
    return {text, length};
}

TEST_F(FlatFunctions, AHostInCWalksTheWholeDocument) {
    auto const block = adopt(CTavroHeaderFooterBlock::CreateHeaderFooterBlock(&document));
    auto const header = adopt(CTavroHeaderFooter::CreateHeader(&document));
    topic()->AddHeaderFooterBlock(block.get());
    block->AddHeaderFooter(header.get());
    addParagraph(*header, u"head");

    auto const section = addSection(document);
    auto const paragraph = addParagraph(*section, u"plain ");
    CTavroParItem* const bold = paragraph->AppendItem();
    bold->SetText(u"bold");
    bold->SetFontWeight(700);
    bold->SetFontSize(14);
    paragraph->AddInlineShape(adopt(CTavroImage::CreateImage(&document)).get());
    section->AddShape(newTable(document, {"a|b", "c"}).get());

    auto const box = adopt(CTavroTextBox::CreateTextBox(&document, false));
    addParagraph(*openForWrite<CTavroContainer>(box->GetRootContentColl()), u"boxed");
    addSection(document)->AddShape(box.get());

    char outline[256];
    EXPECT_EQ(outlineInC(&document, outline, sizeof outline), 0);
    // The image shows up twice, as the section's child "14()" and as "<14>" in the paragraph. Its
    // item has no format of its own and takes over weight 700 and size 14 from the bold item,
    // hence the second "*14". A slash ends a table row.
    EXPECT_STREQ(outline,
                 "10(21(19(8(head)))"
                 "9(14()8(plain bold*14*14<14>)17(18(8(a))18(8(b))/18(8(c))/))"
                 "9(16(29(8(boxed)))))");
}

TEST_F(FlatFunctions, TheModelGivesItsCollectionsByNumberAndItsDefaults) {
    auto const root = model();
    Refs found;
    for (int number = 0; number <= 12; ++number) {
        // Numbers 1 to 11 name collections, while 0 and 12 lie just outside and must fail. Each
        // slot starts as the non-null this pointer, so a null found there later proves that the
        // failed call cleared it.
        EXPECT_EQ(TavroModelGetCollection(&document, number, &found.emplace_back(this)), number % 12 ? 0u : 3u);
    }
    EXPECT_EQ(TavroDefaultParagraphStyle(&document, &found.emplace_back()), 0u);
    EXPECT_EQ(TavroDefaultSection(&document, &found.emplace_back()), 0u);
    // The position in this list is the collection's number: 1 is the fonts, 10 the root content
    // and 11 the paragraph styles. The two defaults come after the null for 12.
    EXPECT_EQ(found, (Refs{nullptr, root->GetFontCollection(), root->GetImageCollection(), root->GetLayerCollection(),
                           root->GetClippingCollection(), root->GetWatermarkCollection(), root->GetListCollection(),
                           root->GetListStyleCollection(), root->GetBookmarkCollection(),
                           root->GetHyperlinkCollection(), root->GetRootContentColl(), root->GetParStyleCollection(),
                           nullptr, root->GetDefaultParStyle(), root->GetDefaultSection()}));
}

TEST_F(FlatFunctions, ChildrenAndCellsAreFoundByIndex) {
    auto const section = addSection(document);
    auto const paragraph = addParagraph(*section, u"only");
    TavroRef const parent = section->GetReference();
    std::uint32_t number = 0;
    TavroRef child = nullptr;
    EXPECT_EQ(TavroDocObjectCollectionGetSize(parent, &number), 0u);
    EXPECT_EQ(number, 1u);
    EXPECT_EQ(TavroDocObjectCollectionGetItem(parent, 0, &child), 0u);
    EXPECT_EQ(TavroObjectGetID(child, &number), 0u);
    EXPECT_EQ(number, paragraph->GetID());
    EXPECT_EQ(TavroDocObjectCollectionGetItem(parent, 1, &child), 3u);
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(TavroCollectionGetItem(parent, 1, &child), 3u);
    EXPECT_EQ(TavroCollectionGetItem(parent, -1, &child), 3u);

    // A non-null start value shows that the call itself writes the null. A column past the row's
    // end is no failure for a table: the status is 0 and the cell is null.
    child = parent;
    EXPECT_EQ(TavroTableGetCellMember(newTable(document, {"a"})->GetReference(), 0, 1, &child), 0u);
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(TavroParagraphSize(nullptr, &number), 0u);
    EXPECT_EQ(number, 0u);

    // A shallow copy goes on listing a child that its owner has removed.
    auto const copy = adopt(section->Clone(&document, Details::SameDocument));
    paragraph->RemoveObject();
    // Here the two functions differ. For the removed child one answers 3, while the other still
    // succeeds from the copy's own list.
    EXPECT_EQ(TavroCollectionGetItem(copy->GetReference(), 0, &child), 3u);
    EXPECT_EQ(TavroDocObjectCollectionGetItem(copy->GetReference(), 0, &child), 0u);
}

TEST_F(FlatFunctions, APictureGivesACopyOfItsImageOrAnEmptyOne) {
    auto const picture = adopt(CTavroImage::CreateImage(&document));
    // The caller owns the image that comes back, so it goes straight into a unique_ptr.
    auto const copyOfImage = [&] {
        CxImage* image = nullptr;
        EXPECT_EQ(TavroImageGetCxImage(picture->GetReference(), &image), 0u);
        return std::unique_ptr<CxImage>(image);
    };
    // Before an image is assigned the call still succeeds and gives an object, one that isn't
    // valid, instead of a null pointer.
    EXPECT_FALSE(copyOfImage()->IsValid());
    picture->AssignImage(noiseImage(5, 3, 24), false);
    EXPECT_TRUE(identical(*copyOfImage(), noiseImage(5, 3, 24)));
}

TEST_F(FlatFunctions, BadArgumentsFailAndClearTheOutputs) {
    auto const shape = adopt(CTavroShape::CreateShape(&document));
    CTavroTextWatermarkFill const fill;
    shape->SetBackgroundFill(&fill);
    TavroRef const fillAddress = shape->GetBackgroundFill();
    // Checks three things at once: the call answers 3, it resets an output that held something
    // before, and it also answers 3 when the output pointer is null. For example, an output that
    // starts as 1.0 must end as 0.
    auto const fails = [](auto output, auto call) { return call(&output) == 3 && !output && call(nullptr) == 3; };
    std::uint32_t length = 1;
    std::uint32_t tag = 1;
    CxImage image;

    // The four are a null, a stale reference, the address of a fill, which is no document object,
    // and a live object that has no first child yet and none of the members asked for.
    for (TavroRef const bad : {TavroRef(), staleReference(), fillAddress, topic()->GetReference()}) {
        EXPECT_TRUE(fails(bad, [&](TavroRef* out) { return TavroCollectionGetItem(bad, 0, out); }));
        EXPECT_TRUE(fails(bad, [&](TavroRef* out) { return TavroTableGetCellMember(bad, 0, 0, out); }));
        EXPECT_TRUE(fails(bad, [&](TavroRef* out) { return TavroTextBoxCollection(bad, out); }));
        EXPECT_TRUE(fails(&image, [&](CxImage** out) { return TavroImageGetCxImage(bad, out); }));
        EXPECT_TRUE(fails(1.0, [&](double* out) { return TavroObjectGetDoubleMember(bad, u"Width", 0, out); }));
        EXPECT_TRUE(fails(+u"x", [&](char16_t const** out) {
            return TavroObjectGetStringMember(bad, u"Text", 0, &length, &tag, out);
        }));
        // A failed text read also resets the length to 0 and sets the tag to 2.
        EXPECT_EQ(std::pair(length, tag), std::pair(0u, 2u));
        // A null paragraph counts as an empty one and succeeds. The other three fail.
        EXPECT_EQ(TavroParagraphSize(bad, &length), bad ? 3u : 0u);
    }
    EXPECT_TRUE(fails(1u, [&](std::uint32_t* out) { return TavroObjectGetType(fillAddress, out); }));

    TavroRef const good = shape->GetReference();
    // Names must match exactly: a small first letter, a trailing space or a missing last letter is
    // enough to fail.
    for (char16_t const* name : std::vector<char16_t const*>{nullptr, u"", u"width", u"Width ", u"Widt"}) {
        EXPECT_TRUE(fails(1.0, [&](double* out) { return TavroObjectGetDoubleMember(good, name, 0, out); }));
    }
    // A document straight from its constructor is refused in the same way as a null one.
    CTavroDoc withoutModel;
    for (CTavroDocBase* bad : std::vector<CTavroDocBase*>{nullptr, &withoutModel}) {
        EXPECT_TRUE(fails(good, [&](TavroRef* out) { return TavroModelGetCollection(bad, 1, out); }));
        EXPECT_TRUE(fails(good, [&](TavroRef* out) { return TavroDefaultSection(bad, out); }));
        EXPECT_TRUE(
            fails(good, [&](TavroRef* out) { return TavroObjectGetReferenceMember(bad, good, u"Fill", 0, out); }));
    }
    char16_t const* text = nullptr;
    EXPECT_EQ(TavroObjectGetStringMember(newParagraph(u"a")->GetReference(), u"Text", 0, nullptr, &tag, &text), 3u);
    // The reference that works on the test's own thread fails on a thread that has started no
    // transaction. The temporary jthread joins at the end of the statement, so length is never
    // used by two threads at once.
    std::jthread([&] { EXPECT_EQ(TavroObjectGetID(good, &length), 3u) << "without a transaction"; });
}

TEST_F(FlatFunctions, TheLanguageIsNamedOrDetected) {
    unsigned length = 7;
    unsigned tag = 7;
    char16_t const* text = u"kept";
    EXPECT_EQ(TavroModelGetLanguage(nullptr, false, &length, &tag, &text), 3u);
    EXPECT_EQ(TavroModelGetLanguage(&document, false, &length, nullptr, &text), 3u);
    // Unlike the functions in the test above, this one leaves its outputs alone when it fails.
    EXPECT_TRUE(length == 7 && tag == 7 && text == std::u16string(u"kept"));

    // An id with a region gives both parts, as 0x407 gives "de-DE". The bare language 0xC gives
    // just "fr".
    constexpr std::pair<int, std::u16string_view> kNames[] = {
        {0, u""},     {1, u""},     {0x409, u"en-US"}, {0x407, u"de-DE"}, {0x804, u"zh-CN"},
        {0xC, u"fr"}, {0x400, u""}, {0x3FF, u""},      {0x475, u""},  // "haw-US" is too long.
    };
    for (auto const& [id, name] : kNames) {
        model()->SetDocumentLanguage(id);
        EXPECT_EQ(TavroModelGetLanguage(&document, false, &length, &tag, &text), 0u);
        EXPECT_EQ(std::u16string(text, length), name) << id;
        EXPECT_EQ(tag, 2u);
    }
    addParagraph(*addSection(document), u"This is a plain sentence, and it was written in the English language.");
    // With true the language comes from the text and not from the id that the loop set last. The
    // detected name has no region.
    EXPECT_EQ(TavroModelGetLanguage(&document, true, &length, &tag, &text), 0u);
    EXPECT_EQ(std::u16string(text, length), u"en");
}

TEST_F(FlatFunctions, ATextOutlastsCallsOfOtherFunctionsAndThreads) {
    auto const readNewBookmark = [](CTavroDocBase& owner, char16_t const* name) {
        // The owning pointer to the bookmark is gone once this returns, so the view must not
        // depend on it.
        return textMember(adopt(CTavroBookmark::createTavroBookmark(&owner, name))->GetReference(), u"Name");
    };
    auto const mine = readNewBookmark(document, u"mine");
    // Reads the same member on another thread, which needs a transaction of its own first. The
    // join comes before the checks below, so the other read is over by then.
    std::jthread([&] {
        auto const own = Transaction::StartTransaction();
        CTavroDoc other;
        EXPECT_EQ(readNewBookmark(other, u"ours"), u"ours");
        other.CloseDocument();
    });
    unsigned number = 0;
    char16_t const* language = nullptr;
    // Only the effect on the earlier text matters here, so the status and the outputs go
    // unchecked.
    TavroModelGetLanguage(&document, false, &number, &number, &language);
    EXPECT_EQ(mine, u"mine");
}

// Walks the items in order and compares with reads by index. The expected colour lives outside the
// loop, so an item without a colour keeps that of the item before it, starting from 0. A failed
// ASSERT leaves just this function, and the caller goes on to the next edit.
void expectItemsReadAsWalked(CTavroParagraph const& paragraph) {
    std::uint32_t expected = 0;
    int index = 0;
    for (CTavroParItem const& item : paragraph.GetItems()) {
        item.GetTextColor(expected);
        std::uint32_t color = 0;
        TavroObjectGetIntegralMember(paragraph.GetReference(), u"TextColor", index, &color);
        ASSERT_EQ(color, expected) << index;
        ASSERT_EQ(textMember(paragraph.GetReference(), u"Text", index++).data(), item.GetText());
    }
}

TEST_F(FlatFunctions, ALongParagraphReadsRightAfterEveryKindOfEdit) {
    CTavroDocBaseEx edited;
    auto const paragraph = adopt(CTavroParagraph::CreateParagraph(&edited));
    std::vector<CTavroParItem*> items;
    for (int i = 0; i < 100; ++i) {
        items.push_back(paragraph->AppendItem());
        items.back()->SetText(u"x");
        items.back()->SetEndOfLine(i < 90);
        // Colours sit on items 5, 15 and so on up to 95. Item 20, for one, must read 15 from five
        // places back.
        if (i % 10 == 5) items.back()->SetTextColor(i);
    }
    // Closes the building as a step of its own, apart from the edits that are undone later.
    edited.EndStep();
    // Looks the position up afresh each time, since insertions and deletions shift it. The
    // pointers in items are used only by edits that come before the first insertion.
    auto const at = [&](int index) { return std::next(paragraph->GetItems().begin(), index); };
    // A copy made before the edits, so it keeps colour 15 whatever happens to item 15.
    CTavroParItem const red = *items[15];
    CTavroParItem taken;
    // The edits build on one another, so their order matters. The first does nothing and checks
    // the fresh paragraph. After the next two, items 20 to 24 read 2, and taking the colour off
    // item 25 carries that 2 on as far as item 34.
    std::function<void()> const edits[] = {
        [] {},
        [&] { items[20]->SetTextColor(1); },
        [&] { items[20]->SetTextColor(2); },
        [&] { items[25]->RemoveProperty(CTavroTextPropertyID::TextColor); },
        [&] { items[35]->RemovePropertiesIf([](auto) { return true; }); },
        [&] { items[45]->Clear(); },
        [&] { items[50]->CopyProperties(red); },
        [&] { *items[60] = red; },
        [&] { taken = std::move(*items[65]); },
        [&] { std::swap(*items[0], *items[75]); },
        [&] { std::swap<CTavroTextStyleSet>(*items[85], *items[2]); },
        [&] { std::reverse(paragraph->GetFirstItem().item, paragraph->GetLastItem().item); },
        [&] { paragraph->InsertItem(at(0), red); },
        [&] { paragraph->InsertItem(at(70), red); },
        [&] {
            // One deletion and one insertion leave the number of items as it was, so the count
            // alone can't show that anything changed.
            paragraph->DeleteItem(at(80));
            paragraph->InsertItem(at(10), red);
        },
        [&] { paragraph->AppendItem(red); },
        [&] { paragraph->CombineParItems(); },
        [&] {
            edited.EndStep();
            EXPECT_TRUE(edited.Undo());
        },
        [&] { EXPECT_TRUE(edited.Redo()); },
        [&] { paragraph->DeleteItems(at(3), at(85)); },
    };
    for (auto const& edit : edits) {
        // Puts the edit's position in the list into failure messages. The loop must go by
        // reference for this subtraction to work.
        SCOPED_TRACE(&edit - edits);
        edit();
        expectItemsReadAsWalked(*paragraph);
    }
    edited.CloseDocument();
}

}  // namespace
}  // namespace tavro::test

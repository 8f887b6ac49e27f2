/*
 * Tests text boxes, which keep their paragraphs in a separate content object that several boxes
 * can refer to but one owns. The first tests copy and remove boxes and check which content
 * survives. The later ones draw, measure and select through a recording device whose list of calls
 * shows the order: a visibility pair, then a text block around the runs, all inside an outer pair.
 * The last two work on single paragraphs with the same fixture.
 */
#include "tavro/graphics/text_box.h"

#include <algorithm>

#include "support/canvas.h"
#include "support/document_test.h"
#include "support/recording_device.h"
#include "tavro/core/doc_object_col.h"
#include "tavro/folix/pdf_font.h"
#include "tavro/graphics/graphic_shape.h"
#include "tavro/text/font.h"

namespace tavro::test {
namespace {

using Folix_Export::PDFRECT;
using Mode = CTavroSelectionType;

// The first clip also spans negative coordinates, because the fixture's world transform negates y.
// The second starts at 50, clear of the 12 by 8 box.
constexpr PDFRECT kEverywhere{-100, -100, 100, 100};
constexpr PDFRECT kElsewhere{50, 50, 60, 60};

/// A box of 12 by 8 points in the corner of a canvas, with the paragraphs "one" and "two".
class TextBox : public DocumentTest {
protected:
    TextBox() {
        box->SetWidth(12);
        box->SetHeight(8);
        windows::XFORM const upward{.eM22 = -1};
        windows::SetWorldTransform(canvas, &upward);
    }

    CTDBObjectPtrT<CTavroTextBox> cloneOfBox(Details details) {
        return adopt<CTavroTextBox>(box->Clone(&document, details));
    }
    bool draw() { return box->draw(&info, &cache, &kEverywhere); }

    // The declarations build on each other: the content comes from the box, the paragraphs go into
    // the content, and info needs the device, the canvas and the box.
    CTDBObjectPtrT<CTavroTextBox> const box = adopt(CTavroTextBox::CreateTextBox(&document, false));
    CTDBObjectPtrT<CTavroContainer> const content = openForWrite<CTavroContainer>(box->GetRootContentColl());
    CTDBObjectPtrT<CTavroParagraph> const one = addParagraph(*content, u"one");
    CTDBObjectPtrT<CTavroParagraph> const two = addParagraph(*content, u"two");
    Canvas const canvas{12, 8};
    RecordingDevice device;
    RecordingInfo const info{device, canvas, CTavroDeviceContextType::GDI, box->GetReference()};
    TavroDeviceContextCache cache;
    Selection selection;
};

// The four references are the box, its content and the two paragraphs.
TEST_F(TextBox, OwnsItsContentAndRemovesItWithItself) {
    EXPECT_EQ(content->GetOwnerRef(), box->GetReference());
    std::set<TavroRef> references;
    CollectTavroRefs(box->GetReference(), references);
    EXPECT_EQ(references.size(), 4U);
    box->RemoveObject();
    EXPECT_FALSE(content->IsValid() || one->IsValid());
}

// OtherDocument leaves the copy without content, SameDocument makes it refer to the source's, and
// WithChildren gives it a clone that it owns. Copying again removes that owned clone but must
// spare content that was merely shared, since the box still needs it.
TEST_F(TextBox, ACopySharesDropsOrClonesTheContentByItsDepth) {
    box->SetLeftMargin(3);
    EXPECT_EQ(cloneOfBox(Details::OtherDocument)->GetRootContentColl(), nullptr);
    auto const copy = cloneOfBox(Details::SameDocument);
    EXPECT_EQ(copy->GetRootContentColl(), content->GetReference());
    EXPECT_EQ(copy->GetLeftMargin(), 3);

    copy->CopyObject(*box, Details::WithChildren);
    ASSERT_TRUE(content->IsValid()) << "the content that was shared is still the source's";
    auto const cloned = openForRead(copy->GetRootContentColl());
    EXPECT_EQ(cloned->GetOwnerRef(), copy->GetReference());
    EXPECT_EQ(textOf(*openForRead<CTavroParagraph>(*cloned->First())), u"one");
    copy->CopyObject(*box, Details::WithChildren);
    EXPECT_FALSE(cloned->IsValid());
}

TEST_F(TextBox, ACopyRemovesTheContentThatItOwnedAndLetsGoOfSharedContent) {
    struct Case {
        Details details;
        int objectsGained;  ///< The former content held a paragraph; the source's holds two.
        bool keepsFormer;
    };
    // Each gain counts objects: the former container and its paragraph make -2, and a cloned
    // container with two paragraphs adds 3.
    for (Case const& copied : {Case{Details::SameDocument, -2, false}, Case{Details::OtherDocument, 0, true},
                               Case{Details::WithChildren, -2 + 3, false}}) {
        auto const target = adopt(CTavroTextBox::CreateTextBox(&document, false));
        auto const former = openForWrite<CTavroContainer>(target->GetRootContentColl());
        auto const paragraph = addParagraph(*former, u"former");
        std::size_t const objects = document.ObjectsNum();
        // Repeating the copy must not change the total: each later copy replaces what the one
        // before it brought in.
        for (int copy = 0; copy < 3; ++copy) target->CopyObject(*box, copied.details);
        EXPECT_EQ(document.ObjectsNum(), objects + copied.objectsGained) << static_cast<int>(copied.details);
        EXPECT_EQ(former->IsValid(), copied.keepsFormer);
        EXPECT_EQ(paragraph->IsValid(), copied.keepsFormer);
        EXPECT_EQ(target->GetRootContentColl() == content->GetReference(), copied.details == Details::SameDocument);
    }

    auto const sharing = cloneOfBox(Details::SameDocument);
    auto const other = adopt(CTavroTextBox::CreateTextBox(&document, false));
    // The first copy in each round makes the box share the content again, because the second one
    // has replaced it.
    for (Details const details : {Details::SameDocument, Details::WithChildren}) {
        sharing->CopyObject(*box, Details::SameDocument);
        sharing->CopyObject(*other, details);
        ASSERT_TRUE(content->IsValid() && one->IsValid()) << "the copy only referred to it";
        EXPECT_EQ(content->GetOwnerRef(), box->GetReference());
    }
}

// Here the source sits inside the content that the copy is about to replace. Removing that content
// would remove the source as well, so it is released without an owner instead. A deep copy then
// adds two objects, the cloned container and its paragraph.
TEST_F(TextBox, ACopyOfABoxInsideItsContentKeepsThatBox) {
    for (Details const details : {Details::SameDocument, Details::WithChildren}) {
        auto const target = adopt(CTavroTextBox::CreateTextBox(&document, false));
        auto const former = openForWrite<CTavroContainer>(target->GetRootContentColl());
        auto const inner = adopt(CTavroTextBox::CreateTextBox(&document, false));
        ASSERT_TRUE(former->AddShape(inner.get()));
        auto const shown = addParagraph(*openForWrite<CTavroContainer>(inner->GetRootContentColl()), u"inner");
        std::size_t const objects = document.ObjectsNum();
        target->CopyObject(*inner, details);
        ASSERT_TRUE(inner->IsValid() && shown->IsValid()) << static_cast<int>(details);
        EXPECT_TRUE(former->IsValid()) << "it holds the source, so it is only let go";
        EXPECT_EQ(former->GetOwnerRef(), nullptr);
        auto const now = openForRead(target->GetRootContentColl());
        ASSERT_TRUE(now);
        EXPECT_EQ(textOf(*openForRead<CTavroParagraph>(*now->First())), u"inner");
        EXPECT_EQ(document.ObjectsNum(), objects + (details == Details::WithChildren ? 2 : 0));
    }
}

// Cloning keeps the derived kind and its own fields, both with children and, for the drop cap,
// without them.
TEST_F(TextBox, EachKindClonesAsItself) {
    using Annotation = CTavroAnnotationTextBox;
    auto const note =
        adopt(Annotation::CreateAnnotationTextBox(&document, Annotation::ETextboxAnnotationType(3), true));
    note->SetAnnotationBookmarkId(9);
    auto const clone = adopt<Annotation>(note->Clone(&document, Details::WithChildren));
    EXPECT_EQ(clone->GetAnnotationType(), note->GetAnnotationType());
    EXPECT_EQ(clone->GetAnnotationBookmarkId(), 9U);
    EXPECT_EQ(openForRead(clone->GetRootContentColl())->GetType(), Kind::Section);

    auto const dropCap = adopt(CTavroDropCapTextBox::CreateDropCap(&document, false));
    EXPECT_EQ(adopt<CTavroTextBox>(dropCap->Clone(&document, Details::SameDocument))->GetTextBoxType(),
              ETavroTextBoxType::DropCap);
}

// Both the font object and a font ID are required. When either is missing the result is null, and
// the unchanged object count shows that no half-built box stays in the document.
TEST_F(TextBox, AReadyMadeOneNeedsAFontAndLeavesNothingWithout) {
    CPdfFont const font{SubstFontInfoPtr()};
    std::size_t const objects = document.ObjectsNum();
    EXPECT_EQ(CTavroTextBox::createTextBox(&document, nullptr, u"Hi", {.fontId = 5}, false), nullptr);
    EXPECT_EQ(CTavroTextBox::createTextBox(&document, &font, u"Hi", {}, false), nullptr);
    EXPECT_EQ(document.ObjectsNum(), objects);

    auto const made = adopt(CTavroTextBox::createTextBox(&document, &font, u"Hi", {.fontId = 5}, false));
    auto const paragraph = openForRead<CTavroParagraph>(*openForRead(made->GetRootContentColl())->First());
    EXPECT_EQ(paragraph->Size(), 1U);
    EXPECT_EQ(textOf(*paragraph), u"Hi");
}

TEST_F(TextBox, DrawsItsRunsInABlockUnderItsClip) {
    auto const clipShape = adopt(CTavroClipShape::Create(&document));
    box->SetTavroClipPolygonRef(clipShape->GetReference());
    device.onOpenBlock = [&](TavroTextBlockInfo const& block) {
        EXPECT_EQ(block.matrix, &box->GetTransformMatrix());
        EXPECT_EQ(block.clipMatrix, &clipShape->GetTransformMatrix());
        EXPECT_EQ(block.clipViewRect, &kEverywhere);
    };
    // Each paragraph has one run, so two "text" calls show that the second run is still tried
    // after the first one throws.
    device.throwsIn = "text";
    EXPECT_TRUE(draw()) << "a failing run stops nothing";
    EXPECT_EQ(std::exchange(device.calls, {}), (Calls{"<", "<", ">", "open", "text", "text", "close", ">"}));
    EXPECT_TRUE(canvas.isBlank());

    EXPECT_TRUE(box->draw(&info, &cache, &kElsewhere));
    EXPECT_EQ(device.calls, (Calls{"<", "<", ">", ">"}));
}

// If opening the block throws, there is no block to close, but the outer pair still has to be. A
// nonzero answer on closing makes the whole drawing fail.
TEST_F(TextBox, KeepsItsCallsPairedWhenSomethingFails) {
    device.throwsIn = "open";
    EXPECT_FALSE(draw());
    EXPECT_EQ(std::exchange(device.calls, {}), (Calls{"<", "<", ">", "open", ">"}));

    device.throwsIn = "";
    device.answers["close"] = 1;
    EXPECT_FALSE(draw());

    // Assigning a fresh device clears calls, answers and failures in place, so info still refers
    // to it. With the content gone, the block is opened and closed empty and the result is false.
    device = {};
    content->RemoveObject();
    EXPECT_FALSE(draw());
    EXPECT_EQ(device.calls, (Calls{"<", "<", ">", "open", "close", ">"}));
    EXPECT_FALSE(box->draw(nullptr, &cache, nullptr));
}

// Each copy refers to the content it stands in, which makes a cycle. Drawing must show every
// paragraph once, two texts and not two per copy, and selecting, cloning and removing must come to
// an end too.
TEST_F(TextBox, CopiesInsideTheirOwnContentEndEveryWalk) {
    for (int copies = 0; copies < 2; ++copies) content->AddShape(cloneOfBox(Details::SameDocument).get());
    EXPECT_TRUE(draw());
    EXPECT_EQ(std::ranges::count(device.calls, "text"), 2);
    EXPECT_TRUE(box->identify(&info, kEverywhere, Mode::Text, selection, nullptr));
    EXPECT_TRUE(cloneOfBox(Details::WithChildren));
    EXPECT_TRUE(box->RemoveObject());
}

TEST_F(TextBox, OutlinesItselfTwoPixelsInsideButNotOnAMetafile) {
    // The outline runs from 2 to 10 across and from 2 to 6 down, which is the 12 by 8 box less 2
    // at each far edge. The metafile draw leaves no mark and does not keep the outline from the
    // next draw.
    box->drawBoundingBox(true);
    RecordingInfo const metafile(device, canvas, CTavroDeviceContextType::EMFThroughGDI);
    EXPECT_TRUE(box->draw(&metafile, &cache, nullptr));
    EXPECT_TRUE(canvas.isBlank());

    EXPECT_TRUE(draw());
    EXPECT_EQ(canvas.picture({{windows::RGB(255, 128, 0), 'o'}}), (std::vector<std::string>{
                                                                      "............",  //
                                                                      "............",  //
                                                                      "..ooooooooo.",  //
                                                                      "..o.......o.",  //
                                                                      "..o.......o.",  //
                                                                      "..o.......o.",  //
                                                                      "..ooooooooo.",  //
                                                                      "............",
                                                                  }));
    EXPECT_TRUE(draw());
    EXPECT_TRUE(canvas.isBlank());
}

TEST_F(TextBox, ReportsItsBoxEvenOutsideTheClip) {
    std::vector<TavroBBox> boxes;
    EXPECT_FALSE(box->getBBox(nullptr, kElsewhere, boxes));
    EXPECT_TRUE(box->getBBox(&info, kElsewhere, boxes));
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].rectangle, (PDFRECT{0, 0, 12, 8}));
    EXPECT_EQ(boxes[0].object, box->GetReference());
}

// Without a page, identify() succeeds but selects nothing. Once the box sits in a section on a
// page, it takes both a clip that meets it and the Rectangle mode. The selection names the page as
// enclosing object, not the section in between.
TEST_F(TextBox, IsSelectedByRectangleOnlyInsideAPage) {
    EXPECT_TRUE(box->identify(&info, kEverywhere, Mode::Rectangle, selection, nullptr));
    auto const page = adopt(new Page(&document));
    auto const section = addSection(document);
    ASSERT_TRUE(page->AddChild(section.get()) && section->AddShape(box.get()));
    EXPECT_TRUE(box->identify(&info, kElsewhere, Mode::Rectangle, selection, nullptr));
    EXPECT_TRUE(box->identify(&info, kEverywhere, Mode::SimpleBoundingBox, selection, nullptr));
    EXPECT_TRUE(selection.empty());

    EXPECT_TRUE(box->identify(&info, kEverywhere, Mode::Rectangle, selection, nullptr));
    ASSERT_EQ(selection.size(), 1U);
    EXPECT_EQ(selection[0]->getType(), Mode::Shape);
    EXPECT_EQ(selection[0]->getEnclosingObjectRef(), page->GetReference());
}

TEST_F(TextBox, GathersHitCharactersIntoOneSelectionThatDrawsTheirParagraphs) {
    two->AppendItem()->SetText(u"three");
    device.hits[u"three"] = {{1, 2}};
    // The last argument limits the search to one object. Naming a paragraph makes the box skip its
    // text without touching the device; naming the box tests all three runs.
    EXPECT_TRUE(box->identify(&info, kEverywhere, Mode::Page, selection, one->GetReference()));
    EXPECT_TRUE(device.calls.empty());
    EXPECT_TRUE(box->identify(&info, kElsewhere, Mode::Page, selection, box->GetReference()));
    EXPECT_EQ(std::exchange(device.calls, {}), (Calls{"open", "hit", "hit", "hit", "close"}));
    ASSERT_EQ(selection.size(), 1U);

    // Only the paragraph with a hit is drawn, but with all its runs: "two" carries no interval and
    // "three" carries one, while "one" never appears.
    std::map<std::u16string, std::size_t> intervals;
    device.onText = [&](TavroTextInfo const& run) {
        EXPECT_TRUE(run.isSelection);
        intervals[run.text] = run.selection ? dynamic_cast<RunSelection const&>(*run.selection).getSize() : 0;
    };
    EXPECT_FALSE(selection[0]->draw(&info, nullptr, nullptr));
    EXPECT_FALSE(selection[0]->draw(&info, &cache, &kElsewhere));
    EXPECT_TRUE(selection[0]->draw(&info, &cache, &kEverywhere));
    EXPECT_EQ(intervals, (decltype(intervals){{u"two", 0}, {u"three", 1}}));

    // A failing run makes this drawing fail, unlike that of the box itself, but the block is still
    // closed.
    device.throwsIn = "text";
    EXPECT_FALSE(selection[0]->draw(&info, &cache, &kEverywhere));
    EXPECT_EQ(device.calls.back(), "close");
}

using ParagraphDrawing = TextBox;

// The second run must not inherit anything from the styled one before it: it gets size 10, colour
// 0, no pen and no font. The outline width of 1.9 reaches the device as 1, so the fraction is cut
// off, not rounded.
TEST_F(ParagraphDrawing, ARunIsDrawnFromItsOwnPropertiesAlone) {
    auto const font = adopt(CTavroFont::CreateTavroFont(&document, 0, u"Any"));
    CTavroParItem& styled = *one->GetTailItem();
    styled.SetFontId(font->GetID());
    styled.SetFontSize(14);
    styled.SetTextColor(0x112233);
    styled.SetOutlineColor(0x445566);
    styled.SetOutlineWidth(1.9);
    one->AppendItem()->SetText(u"plain");
    std::vector<TavroTextInfo> runs;
    device.onText = [&](TavroTextInfo const& run) { runs.push_back(run); };

    EXPECT_TRUE(one->draw(&info, nullptr, nullptr));
    ASSERT_EQ(runs.size(), 2U);
    auto const look = [](TavroTextInfo const& run) {
        return std::tuple(run.fontSize, run.fillColor, run.penColor, run.penWidth);
    };
    EXPECT_EQ(look(runs[0]), std::tuple(14.0, 0x112233U, 0x445566U, 1.0));
    EXPECT_EQ(look(runs[1]), std::tuple(10.0, 0U, kNoColor, 0.0));
    EXPECT_EQ(runs[0].font, font.get());
    EXPECT_EQ(runs[1].font, nullptr);
}

// The first run reports a hit and the second is made to fail from the callback. The failure
// discards the earlier hit too, so the selection stays empty. Rectangle mode succeeds without
// asking the device, which leaves two calls in total.
TEST_F(ParagraphDrawing, AFailedHitTestSelectsNothing) {
    one->AppendItem()->SetText(u"more");
    device.hits[u"one"] = {{0, 0}};
    device.onText = [&](TavroTextInfo const& run) { device.answers["hit"] = run.text == u"more"; };
    EXPECT_FALSE(one->identify(&info, kEverywhere, Mode::Text, selection, nullptr));
    EXPECT_TRUE(one->identify(&info, kEverywhere, Mode::Rectangle, selection, nullptr));
    EXPECT_TRUE(selection.empty());
    EXPECT_EQ(device.calls, (Calls{"hit", "hit"}));
}

}  // namespace
}  // namespace tavro::test

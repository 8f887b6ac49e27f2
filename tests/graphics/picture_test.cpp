/*
 * Tests pictures that show an image through a separate fill object, which counts the pictures
 * attached to it. The fixture supplies one picture of a 5 by 3 image, its fill and a recording
 * device. Some tests attach, clone, undo or replace and then compare the count; others draw and
 * inspect the record that reaches the device. Fills with equal images share one stored image, so a
 * few tests follow an image ID or change the image through one owner and read it through another.
 */
#include <gmock/gmock.h>

#include <thread>

#include "support/attachments.h"
#include "support/document_test.h"
#include "support/images.h"
#include "support/recording_device.h"
#include "support/resource_limit.h"
#include "support/trace_capture.h"
#include "tavro/core/document_ex.h"
#include "tavro/core/exception.h"
#include "tavro/graphics/graphic_shape.h"
#include "tavro/graphics/image.h"
#include "tavro/graphics/image_store.h"

namespace tavro::test {
namespace {

using Folix_Export::PDFRECT;
using testing::ElementsAre;
using windows::RGBQUAD;

/// A picture of 20 by 10 points that shows the image.
CTDBObjectPtrT<CTavroImage> newPicture(CTavroDocBase& document, CxImage const& image, bool mask = false) {
    auto picture = adopt(CTavroImage::CreateImage(&document));
    picture->AttachImageFillObject(
        adopt(CTavroImageFillObj::CreateTavroImageFillObj(&document, image, true, mask))->GetReference());
    picture->SetWidth(20);
    picture->SetHeight(10);
    return picture;
}

// One bit per pixel gives a colour table of two entries, the pair that colorsDrawn() returns. Only
// the index that asks for an alpha plane gets an image with one.
CxImage stencil(std::int32_t transparentIndex) {
    auto image = noiseImage(9, 3, 1);
    image.SetTransparentIndex(transparentIndex);
    return transparentIndex == SImageCache::kAlphaPlane ? withAlpha(image) : image;
}

// Uses a device of its own, so threads can call it side by side, and copies the colour table
// during the device's callback. The result stays empty if no image arrives.
std::vector<RGBQUAD> colorsDrawn(CTavroImage& picture) {
    std::vector<RGBQUAD> colors;
    RecordingDevice device;
    RecordingInfo const info(device);
    device.onImage = [&](TavroImageInfo const& record) {
        EXPECT_TRUE(record.isMask);
        colors = windows::readBitmap(record.bitmap).value().info.bmiColors;
    };
    EXPECT_TRUE(picture.draw(&info, nullptr, nullptr));
    return colors;
}

class Picture : public DocumentTest {
protected:
    ~Picture() override { windows::DeleteDC(context); }

    // The order of declaration matters: the picture needs the image, the fill is read from the
    // picture, and info takes the device and context declared above it.
    CxImage const image = noiseImage(5, 3, 24);
    CTDBObjectPtrT<CTavroImage> const picture = newPicture(document, image);
    TavroRef const fill = picture->GetImageFillObject();
    windows::HDC const context = windows::createDeviceContext(100, 100);
    RecordingDevice device;
    RecordingInfo const info{device, context};
};

// An OtherDocument clone counts as a user of the fill, a SameDocument clone does not. The count
// rises from 1 to 2 with the first clone and ignores the second, so removing that second one must
// leave 2.
TEST_F(Picture, CountsAsOneUserAndGivesBackOnlyWhatItHolds) {
    TraceCapture const trace;
    auto const cloneAt = [&](Details details) {
        CTDBObjectPtr const clone = picture->Clone(&document, details);
        EXPECT_FALSE(clone->CloseObject()) << "it comes back closed";
        return openForWrite<CTavroImage>(clone->GetReference());
    };
    auto const counted = cloneAt(Details::OtherDocument);
    auto const uncounted = cloneAt(Details::SameDocument);
    EXPECT_EQ(picture->AttachImageFillObject(fill), 1);
    EXPECT_EQ(attachmentsOf(fill), 2);
    EXPECT_EQ(uncounted->GetImageWidth(), 5);
    uncounted->RemoveObject();
    EXPECT_EQ(attachmentsOf(fill), 2);

    // Only the first detach lowers the count, from 2 to 1. The repeated detach and the removal
    // still succeed but take nothing more, or the first picture would lose its share.
    EXPECT_EQ(counted->DetachImageFillObject(), 1);
    EXPECT_EQ(counted->DetachImageFillObject(), 1);
    EXPECT_EQ(counted->GetImageFillObject(), fill);
    counted->RemoveObject();
    EXPECT_EQ(attachmentsOf(fill), 1);

    picture->RemoveObject();
    EXPECT_EQ(CTavroImageFillObj::DetachImageFillObj(fill, nullptr), 0);
    EXPECT_THAT(trace.lines(),
                ElementsAre("CTavroImageFillObj::DetachImageFillObj(). An object has not been attached yet"));
}

// The fill lives in the fixture's document, so its count can only follow the picture's own steps.
// Step one attaches (2), step two removes (1). Two undos give 2 and 1, two redos 2 and 1, another
// undo 2, and closing the tracked document leaves the fixture's 1.
TEST_F(Picture, UndoAndRedoMoveTheCountWithThePicture) {
    CTavroDocBaseEx tracked;
    auto const other = adopt(CTavroImage::CreateImage(&tracked));
    other->AttachImageFillObject(fill);
    tracked.EndStep();
    other->RemoveObject();
    std::vector counts{attachmentsOf(fill)};
    for (bool const undo : {true, true, false, false, true}) {
        ASSERT_TRUE(undo ? tracked.Undo() : tracked.Redo());
        counts.push_back(attachmentsOf(fill));
    }
    tracked.CloseDocument();
    counts.push_back(attachmentsOf(fill));
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 2, 1, 2, 1));
}

// Attaching the fill and leaving the document form the second step. Undoing and redoing that step
// swings the count between 1 and 2; the 1 belongs to the fixture's picture, which the local name
// hides.
TEST_F(Picture, RedoCountsTheImageOfAPictureKeptOutOfTheDocument) {
    CTavroDocBaseEx tracked;
    auto const picture = adopt(CTavroImage::CreateImage(&tracked));
    tracked.EndStep();
    ASSERT_TRUE(picture->AttachImageFillObject(fill));
    ASSERT_TRUE(picture->DetachDocument(true));
    std::vector counts{attachmentsOf(fill)};
    for (bool const undo : {true, false, true, false}) {
        ASSERT_TRUE(undo ? tracked.Undo() : tracked.Redo());
        counts.push_back(attachmentsOf(fill));
    }
    EXPECT_THAT(counts, ElementsAre(2, 1, 2, 1, 2));
    picture->RemoveObject();
    tracked.CloseDocument();
}

TEST_F(Picture, TakesANewImageOrABitmapInPlaceOfTheOld) {
    CTavroImageFill const source(noiseImage(7, 2, 8), false, false, 0);
    ASSERT_EQ(picture->AssignImage(source.getCache().bitmap, false), 1);
    EXPECT_TRUE(identical(picture->GetImage().GetImage(), source.GetImage().GetImage()));
    EXPECT_EQ(attachmentsOf(fill), 0);

    ASSERT_EQ(picture->AssignImage(image, true), 1);
    auto const fillObject = openForRead<CTavroImageFillObj>(picture->GetImageFillObject());
    EXPECT_EQ(fillObject->GetImageID(), openForRead<CTavroImageFillObj>(fill)->GetImageID());
    // The data size of 88 is a 40-byte bitmap header plus three rows: 5 pixels of 3 bytes make 15,
    // padded to 16, and 3 times 16 is 48.
    EXPECT_THAT((std::vector<std::uint64_t>{fillObject->GetImageWidth(), fillObject->GetImageHeight(),
                                            fillObject->GetImageXDPI(), fillObject->GetImageYDPI(),
                                            std::uint64_t(fillObject->GetDataSize()), fillObject->SizeOf(true)}),
                ElementsAre(5, 3, 300, 150, 88, 96 + 21));
    EXPECT_THROW(const_cast<CTavroImageFillObj&>(*fillObject).GetImage(), CTDBException);
}

TEST_F(Picture, AFailureChangesNothing) {
    TraceCapture const trace;
    auto const objects = document.ObjectsNum();
    auto const large = noiseImage(400, 400, 8);
    for (TavroRef const wrong : {TavroRef{}, staleReference(), picture->GetReference()}) {
        EXPECT_EQ(picture->AttachImageFillObject(wrong), 0);
    }
    EXPECT_EQ(picture->AssignImage(nullptr, false), 0);
    // The temporary limit lasts until the whole expression ends, so it is in force during the
    // assignment. The pixels alone take 400 times 400, or 160,000 bytes, against the 10,000
    // allowed.
    EXPECT_EQ((ResourceLimit(RLIMIT_FSIZE, 10'000), picture->AssignImage(large, false)), 0);
    picture->CopyObject(*topic(), Details::OtherDocument);

    EXPECT_EQ(picture->GetImageFillObject(), fill);
    EXPECT_EQ(attachmentsOf(fill), 1);
    EXPECT_EQ(document.ObjectsNum(), objects);
    EXPECT_THAT(trace.lines(), testing::IsSupersetOf({"CTavroImage::AttachImageFillObject() returns FALSE",
                                                      "CTavroImage::AssignImage() returns FALSE",
                                                      "CTavroImage::CopyObject(). catch(...)"}));
}

// A picture without a fill cannot be drawn and throws from GetImage(). A mask whose fill holds an
// empty image also has width 0, but drawing it succeeds and hands the device a null bitmap.
TEST_F(Picture, WithoutAnImageAnswersZeroOrFalse) {
    auto const empty = adopt(CTavroImage::CreateImage(&document));
    CxMemoryFile file;
    EXPECT_EQ(empty->DetachImageFillObject(), 1);
    EXPECT_EQ(empty->GetImageHeight(), 0);
    EXPECT_FALSE(empty->WriteImage(&file, CxImageFormat::Png));
    EXPECT_FALSE(empty->draw(&info, nullptr, nullptr));
    EXPECT_THROW(empty->GetImage(), CTDBException);

    auto const blankMask = newPicture(document, CxImage(), true);
    EXPECT_EQ(blankMask->GetImageWidth(), 0);
    EXPECT_FALSE(blankMask->WriteImage(u"unused.png", CxImageFormat::Png));
    device.onImage = [](TavroImageInfo const& record) { EXPECT_TRUE(record.isMask && !record.bitmap); };
    EXPECT_TRUE(blankMask->draw(&info, nullptr, nullptr));
}

TEST_F(Picture, WritesItsImageToAPathOrAFileObject) {
    ScratchFolder const folder;
    CxMemoryFile file;
    ASSERT_TRUE(picture->WriteImage((folder / "a.png").u16string().c_str(), CxImageFormat::Png));
    ASSERT_TRUE(openForRead<CTavroImageFillObj>(fill)->WriteImage(&file, CxImageFormat::Png));
    EXPECT_THAT(readFile(folder / "a.png"), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(readFile(folder / "a.png").size(), file.GetBytes().size());
}

TEST_F(Picture, AWrapOutlivesTheRemovalOfItsObject) {
    auto const clone = adopt<CTavroImageFillObj>(openForRead(fill)->Clone(&document, Details::OtherDocument));
    auto const id = clone->GetImageID();
    {
        auto const wrap = picture->GetImageForWriting();
        EXPECT_EQ(wrap.SizeOf(), 8 + 96 + 88 + 549);
        openForWrite(fill)->RemoveObject();
        wrap.GetImage().SetXDPI(72);
    }
    EXPECT_EQ(clone->GetImageXDPI(), 72);
    // Adding a reference and releasing it reveals how many remain. The 1 is the clone's, so the
    // removed fill and the wrap, which ended with the block, have given theirs back.
    GetImageFillManager().AddImageRef(id);
    EXPECT_EQ(GetImageFillManager().ReleaseImage(id), 1);
}

// Reading the size must not end a fill that has no document, since the next calls still need it.
// Once it is destroyed, the manager no longer knows its image ID and throws.
TEST_F(Picture, AWrapDoesNotEndAnObjectThatIsNotStored) {
    auto* const loose = CTavroImageFillObj::CreateTavroImageFillObj(nullptr, image, false, false);
    auto const id = loose->GetImageID();
    EXPECT_EQ(loose->GetImageWidth(), 5);
    EXPECT_EQ(loose->GetImageHeight(), 3);
    loose->DestroyObject();
    EXPECT_THROW(GetImageFillManager().AddImageRef(id), CTavroCoreException);
}

// The picture spans x from 0 to 20, so a clip starting at 30 misses it: draw() returns true but
// sends no image. The inner pair of marks comes from the visibility test, the outer pair encloses
// the whole drawing.
TEST_F(Picture, HandsItsBitmapToTheDeviceWhenVisible) {
    PDFRECT const over{0, 0, 50, 50}, beside{30, 0, 50, 50};
    EXPECT_TRUE(picture->draw(&info, nullptr, &beside));
    EXPECT_THAT(device.calls, ElementsAre("<", "<", ">", ">"));

    auto const clipShape = adopt(CTavroClipShape::Create(&document));
    picture->SetTavroClipPolygonRef(clipShape->GetReference());
    TavroDeviceContextCache cache;
    device.calls.clear();
    device.onImage = [&](TavroImageInfo const& record) {
        EXPECT_EQ(record.bitmap, openForRead<CTavroImageFillObj>(fill)->getCache().bitmap);
        EXPECT_EQ(record.transparentIndex, -2);
        EXPECT_EQ(record.matrix, &picture->GetTransformMatrix());
        EXPECT_EQ(record.object, picture.get());
        EXPECT_EQ(record.deviceInfo, &info);
        EXPECT_EQ(record.clipViewRect, &over);
        EXPECT_EQ(record.clipMatrix, &clipShape->GetTransformMatrix());
        EXPECT_FALSE(record.isMask);
    };
    EXPECT_TRUE(picture->draw(&info, &cache, &over));
    EXPECT_THAT(device.calls, ElementsAre("<", "<", ">", "image", ">"));
    // A nonzero answer and an exception both become a false result, and after the exception the
    // outer pair must still be closed.
    device.answers["image"] = 1;
    EXPECT_FALSE(picture->draw(&info, &cache, &over));

    device.calls.clear();
    device.throwsIn = "image";
    EXPECT_FALSE(picture->draw(&info, &cache, &over));
    EXPECT_THAT(device.calls, ElementsAre("<", "<", ">", "image", ">"));
}

// The transparent index decides which table entry takes the line colour: 0 selects entry 1, while
// 1 and -1 select entry 0. For index 0 the other entry is black under 0x808080 but white under the
// slightly darker 0x80807F. The low byte is red, so 0x010203 becomes blue 1, green 2, red 3.
TEST_F(Picture, AMaskTakesItsLineColor) {
    struct Case {
        std::int32_t transparentIndex;
        std::uint32_t lineColor;
        RGBQUAD first, second;  // blue, green, red
    };
    constexpr RGBQUAD kBlack{}, kWhite{255, 255, 255};
    constexpr Case kCases[] = {
        {0, 0x808080, kBlack, {128, 128, 128}}, {0, 0x80807F, kWhite, {128, 128, 127}},
        {1, 0x010203, {1, 2, 3}, kWhite},       {-1, 0x010203, {1, 2, 3}, kBlack},
        {-2, 0x010203, kBlack, kBlack},
    };
    for (auto const& [transparentIndex, lineColor, first, second] : kCases) {
        auto const mask = newPicture(document, stencil(transparentIndex), true);
        mask->SetLineColor(lineColor);
        EXPECT_THAT(colorsDrawn(*mask), ElementsAre(first, second)) << transparentIndex;
    }
}

// identify() returns true for a miss too, so only the item count tells. With the offset of 5 the
// picture ends at x 25: a rectangle from 30 misses it, one from 20 selects it.
TEST_F(Picture, IsBoundedAndHitAsAWhole) {
    auto const page = adopt(new Page(&document));
    page->AddChild(picture.get());
    picture->SetXOffset(5);
    std::vector<TavroBBox> boxes;
    EXPECT_FALSE(picture->getBBox(nullptr, {0, 0, 50, 50}, boxes));
    ASSERT_TRUE(picture->getBBox(&info, {0, 0, 50, 50}, boxes));
    EXPECT_EQ(boxes.at(0).rectangle.x2, 25);

    Selection items;
    EXPECT_TRUE(picture->identify(&info, {30, 0, 40, 5}, CTavroSelectionType::Rectangle, items, nullptr));
    EXPECT_EQ(items.size(), 0);
    EXPECT_TRUE(picture->identify(&info, {20, 0, 40, 5}, CTavroSelectionType::Rectangle, items, nullptr));
    EXPECT_EQ(items.size(), 1);
}

// The outer mask keeps the stencil in use, so all threads meet at one stored image, and a change
// to a shared colour table would show up as another thread's red. The threads are declared after
// that mask and therefore join before it goes.
TEST_F(Picture, ThreadsDrawOneSharedMaskEachInItsOwnColor) {
    auto const keepsTheImageShared = newPicture(document, stencil(0), true);
    std::vector<std::jthread> threads;
    for (std::uint8_t red = 1; red <= 4; ++red) {
        threads.emplace_back([red] {
            auto const ownTransaction = Transaction::StartTransaction();
            CTavroDocBase ownDocument;
            for (int round = 0; round < 200; ++round) {
                auto const mask = newPicture(ownDocument, stencil(0), true);
                mask->SetLineColor(red);
                EXPECT_EQ(colorsDrawn(*mask).at(1).rgbRed, red);
            }
            ownDocument.CloseDocument();
        });
    }
}

}  // namespace
}  // namespace tavro::test

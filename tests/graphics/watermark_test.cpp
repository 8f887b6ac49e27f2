/*
 * Tests how a watermark, the fill object that holds its options and a PDF content object work
 * together, with a recording device in place of real output. The fixture attaches one text fill to
 * one watermark, so a test starts with a use count of 1 on that fill. Drawing and measuring leave
 * call names on the device, and the tests compare that list, where "<" and ">" alone mean that
 * nothing was drawn. A test can also make a named call throw or answer with a failure, to see
 * which closing calls still come. The last test runs in the same fixture under a second name.
 */
#include "tavro/graphics/watermark.h"

#include "support/canvas.h"
#include "support/document_test.h"
#include "support/images.h"
#include "support/recording_device.h"
#include "tavro/graphics/image.h"
#include "tavro/graphics/image_fill_obj.h"
#include "tavro/graphics/text_box.h"
#include "tavro/graphics/watermark_fill_obj.h"

namespace tavro::test {
namespace {

using Device = CTavroDeviceContextType;
using Purpose = CTavroDeviceContextSubType;
using SubType = enTavroWatermarkSubType;
using windows::Technology;

class Watermark : public DocumentTest {
protected:
    // Runs after the members below have been built in the order of their declaration, so both the
    // fill object and the watermark exist by now.
    Watermark() { watermark->AttachWatermarkFillObject(fill->GetReference()); }

    // Goes through the factory of the base class, which picks the class from the subtype, and then
    // casts to Fill. The caller must therefore name a Fill that fits the subtype. A subtype the
    // factory does not know gives an empty pointer.
    template <class Fill>
    CTDBObjectPtrT<Fill> newFill(SubType subType) {
        TavroWatermark::CTavroWatermarkType const type(enTavroWatermarkType::Foreground, subType);
        return adopt(objectCast<Fill>(CTavroWatermarkFillBaseObj::CreateTavroWatermarkFillObj(&document, &type)));
    }

    CTDBObjectPtrT<CTavroTextWatermarkFillObj> const fill = newFill<CTavroTextWatermarkFillObj>(SubType::Text);
    CTDBObjectPtrT<CTavroWatermark> const watermark = adopt(CTavroWatermark::CreateWatermark(&document, 90));
    RecordingDevice device;
    RecordingInfo const info{device};
};

TEST_F(Watermark, CountsItselfInOneFillObjectAtATime) {
    auto const other = newFill<CTavroFileWatermarkFillObj>(SubType::File);
    // A watermark is no fill object, so this is refused with 0, and the fill attached before keeps
    // its count of 1.
    EXPECT_EQ(watermark->AttachWatermarkFillObject(watermark->GetReference()), 0);
    EXPECT_EQ(fill->GetUseCount(), 1U);
    EXPECT_EQ(watermark->AttachWatermarkFillObject(other->GetReference()), 1);
    EXPECT_EQ(fill->GetUseCount(), 0U);

    // Clones at the given level of detail and opens the copy for writing, which detaching needs.
    auto const cloneAt = [&](Details details) {
        return openForWrite<CTavroWatermark>(watermark->Clone(&document, details)->GetReference());
    };
    auto const uncounted = cloneAt(Details::SameDocument);
    auto const counted = cloneAt(Details::OtherDocument);
    // One count is from the watermark itself and one from the clone made for another document. The
    // clone within the same document refers to the fill object too but adds nothing.
    EXPECT_EQ(other->GetUseCount(), 2U);
    EXPECT_EQ(counted->getPageRotateAngle(), 90);
    // The second call finds nothing attached and still reports success, and the count falls by
    // one, from 2 to 1, not by two.
    EXPECT_TRUE(counted->DetachWatermarkFillObject() && counted->DetachWatermarkFillObject());
    EXPECT_EQ(other->GetUseCount(), 1U);
    EXPECT_TRUE(uncounted->DetachWatermarkFillObject());
    EXPECT_EQ(other->GetUseCount(), 1U) << "that count is another watermark's";
    EXPECT_TRUE(watermark->DetachWatermarkFillObject());
    EXPECT_EQ(other->GetUseCount(), 0U);
}

TEST_F(Watermark, LetsGoOfAFillObjectThatIsGoneAndNeverCountsBelowZero) {
    auto const other = newFill<CTavroTextWatermarkFillObj>(SubType::Text);
    // Detaching at a count of 0 stays at 0 instead of wrapping round to a huge unsigned number.
    EXPECT_EQ(other->detachWatermarkFillObj(nullptr), 0U);
    // A null watermark is counted as well, which is why the last check of this test finds 2 and
    // not 1.
    EXPECT_EQ(other->attachWatermarkFillObj(nullptr), 1U);

    fill->RemoveObject();
    // The fill object has been removed, so there is no count left to lower, but detaching must
    // still succeed and clear the reference.
    EXPECT_EQ(watermark->DetachWatermarkFillObject(), 1);
    EXPECT_EQ(watermark->GetWatermarkFillObject(), nullptr);
    EXPECT_EQ(watermark->AttachWatermarkFillObject(other->GetReference()), 1);
    EXPECT_EQ(other->GetUseCount(), 2U);
}

TEST_F(Watermark, ShowsOnTheDevicesThatItsOptionsName) {
    struct Case {
        Device device;
        Technology technology;
        Purpose purpose;
        bool followsScreen, followsPrint;
    };
    // The technology of the canvas outweighs the purpose: a printer, metafile or plotter follows
    // the print option even where the purpose is Screen. On a display the purpose decides. A
    // camera follows neither option, yet an opacity of 0 still hides the watermark there.
    constexpr Case kCases[] = {
        {Device::GDI, Technology::RasterDisplay, Purpose::Screen, true, false},
        {Device::GDIPlus, Technology::DisplayFile, Purpose::Print, false, true},
        {Device::GDI, Technology::RasterPrinter, Purpose::Screen, false, true},
        {Device::EMFThroughGDI, Technology::Metafile, Purpose::Screen, false, true},
        {Device::EMFThroughGDIPlus, Technology::Plotter, Purpose::Screen, false, true},
        {Device::GDI, Technology::RasterCamera, Purpose::Screen, false, false},
        {Device::WithoutContext, Technology::RasterDisplay, Purpose::Screen, false, false},
        {Device(5), Technology::RasterDisplay, Purpose::Screen, false, false},  // a handle counts for the four kinds
    };
    for (Case const& row : kCases) {
        SCOPED_TRACE(&row - kCases);
        Canvas const canvas(1, 1, row.technology);
        RecordingInfo const target(device, canvas, row.device, nullptr, row.purpose);
        // Sets the three options, draws once and tells whether something came between the outer
        // pair of calls. Clearing the calls first keeps the previous drawing out of the
        // comparison. A hidden watermark is no failure, so draw must return true either way.
        auto const isDrawn = [&](bool onScreen, bool inPrint, unsigned opacity) {
            fill->showWatermarkOnScreen(onScreen);
            fill->showWatermarkOnPrintedFile(inPrint);
            fill->setWatermarkOpacity(opacity);
            device.calls.clear();
            EXPECT_TRUE(watermark->draw(&target, nullptr, nullptr));
            return device.calls != Calls{"<", ">"};
        };
        EXPECT_EQ(isDrawn(false, true, 50), !row.followsScreen);
        EXPECT_EQ(isDrawn(true, false, 50), !row.followsPrint);
        // Both options are on here, so opacity alone can hide the watermark. A device without a
        // context ignores even that.
        EXPECT_EQ(isDrawn(true, true, 0), row.device == Device::WithoutContext);
    }
}

TEST_F(Watermark, HandsOverABlockAndEndsItEvenWhenDrawingThrows) {
    fill->setWatermarkMatrix({.e = 1});
    fill->showBoundingBox(true);
    // The scale applies to the shift as well as to the size: a shift of 1 in the matrix of the
    // fill object arrives as 3.
    watermark->SetXScale(3);
    device.onWatermark = [&](TavroWatermarkBlockInfo const& block) {
        EXPECT_EQ(*block.matrix, (CGSMatrix{.a = 3, .e = 3}));
        EXPECT_EQ(block.watermark, watermark->GetReference());
        EXPECT_TRUE(block.showBoundingBox);
    };
    // The exception must not leave draw, which turns it into false, and both the block and the
    // outer pair must still be closed, or later output would land inside them.
    device.throwsIn = "draw watermark";
    EXPECT_FALSE(watermark->draw(&info, nullptr, nullptr));
    EXPECT_EQ(device.calls, (Calls{"<", "begin watermark", "draw watermark", "end watermark", ">"}));
}

TEST_F(Watermark, MeasuresItsContentInsideABlock) {
    auto const box = adopt(CTavroTextBox::CreateTextBox(&document, false));
    // Makes the text box content of the fill object, so that there is something to measure.
    ASSERT_EQ(box->SetTavroPDFContentRef(fill.get()), 1);
    std::vector<TavroBBox> boxes;
    EXPECT_TRUE(watermark->getBBox(&info, {}, boxes));
    // The nesting is the reverse of that in drawing: here the block encloses the outer pair of the
    // content.
    EXPECT_EQ(device.calls, (Calls{"begin watermark", "<", ">", "end watermark"}));
    // A negative answer means that the block could not be opened. Measuring then stops, and the
    // one box found before stays the only one.
    device.answers["begin watermark"] = -1;
    EXPECT_FALSE(watermark->getBBox(&info, {}, boxes));
    EXPECT_EQ(boxes.size(), 1U);
}

TEST_F(Watermark, AFillObjectsCloneHasTheCommonOptionsOnly) {
    fill->setWatermarkText(u"Draft");
    fill->setWatermarkTopMargin(7);
    fill->showBoundingBox(true);
    auto const clone = adopt<CTavroTextWatermarkFillObj>(fill->Clone(&document, Details::WithChildren));
    EXPECT_EQ(clone->getWatermarkType(), enTavroWatermarkType::Foreground);
    EXPECT_EQ(clone->getWatermarkTopMargin(), 7U);
    // The count is copied along with the options, although no watermark has been attached to the
    // clone.
    EXPECT_EQ(clone->GetUseCount(), 1U);
    EXPECT_EQ(clone->getWatermarkText(), u"");
    EXPECT_FALSE(clone->showBoundingBox());
    // The subtype belongs to the class of the object, so a text fill object cannot be turned into
    // one for files.
    EXPECT_FALSE(clone->setWatermarkSubType(SubType::File));
    EXPECT_FALSE(newFill<CTavroWatermarkFillBaseObj>(SubType(7)));
}

TEST_F(Watermark, OptionsNeedTheirObjectOpen) {
    // The smart pointer is a temporary that closes the object at the end of this statement. The
    // plain pointer stays usable because the document still holds the object.
    CTavroFileWatermarkFillObj* const closed = newFill<CTavroFileWatermarkFillObj>(SubType::File).get();
    TavroWatermark::CTavroFileWatermarkOptBase& options = *closed;
    EXPECT_THROW(options.getWatermarkFilePageNumber(), CTDBException);
    // Open for reading is enough for the getter, while the setter below still throws.
    auto const reading = openForRead(closed->GetReference());
    EXPECT_EQ(options.getWatermarkFilePageNumber(), 1U);
    EXPECT_THROW(options.setWatermarkFilePageNumber(2), CTDBException);
}

TEST_F(Watermark, AnImageKindSharesItsImageAndNamesThatOfItsFirstPicture) {
    auto const image = newFill<CTavroImageWatermarkFillObj>(SubType::Image);
    // Assigning through the base class replaces the image part alone and leaves the watermark
    // options as they were.
    static_cast<CTavroImageFill&>(*image) = CTavroImageWatermarkFill(noiseImage(2, 2, 24), false);
    auto const clone = adopt<CTavroImageWatermarkFillObj>(image->Clone(&document, Details::SameDocument));
    EXPECT_NE(clone->GetImageID(), 0U);
    EXPECT_EQ(clone->GetImageID(), image->GetImageID());

    auto const pixels = adopt(CTavroImageFillObj::CreateTavroImageFillObj(&document, false));
    auto const picture = adopt(CTavroImage::CreateImage(&document));
    picture->AttachImageFillObject(pixels->GetReference());
    image->AddChild(picture.get());
    EXPECT_EQ(image->getTavroImageFillRef(), pixels->GetReference());
    // The watermark takes the place of the first child. The picture now stands behind it and is no
    // longer found, so the answer is null.
    image->InsertChild(watermark.get(), image->First());
    EXPECT_EQ(image->getTavroImageFillRef(), nullptr);
}

using PdfContent = Watermark;

TEST_F(PdfContent, OwnsWhatNamesItAndPassesDrawingOn) {
    auto const content = adopt(new CTavroPDFContent(&document, topic()->GetReference()));
    EXPECT_EQ(watermark->SetTavroPDFContentRef(content->GetReference()), 1);
    // A null reference is accepted but changes nothing, and an object of another class is refused
    // with 0. The content set first stays in both cases.
    EXPECT_EQ(watermark->SetTavroPDFContentRef(TavroRef{}), 1);
    EXPECT_EQ(watermark->SetTavroPDFContentRef(topic()->GetReference()), 0);
    EXPECT_EQ(watermark->GetTavroPDFContentRef(), content->GetReference());
    EXPECT_TRUE(CTavroPDFContent::ToTavroPDFContent(CTDBObjectPtr(content.get())));
    EXPECT_FALSE(CTavroPDFContent::ToTavroPDFContent(CTDBObjectPtr(fill.get())));

    // Setting the content made the watermark its child, so drawing the content reaches it. The
    // block was never opened, hence there is no end call, but the outer pair is complete.
    device.throwsIn = "begin watermark";
    EXPECT_TRUE(content->draw(&info, nullptr, nullptr)) << "whatever the children answer";
    EXPECT_EQ(device.calls, (Calls{"<", "begin watermark", ">"}));
    EXPECT_FALSE(content->draw(nullptr, nullptr, nullptr));

    content->rewriteContent(true);
    for (Details const details : {Details::SameDocument, Details::OtherDocument}) {
        auto const clone = openForRead<CTavroPDFContent>(content->Clone(&document, details)->GetReference());
        // The flag gets lost in a clone within the same document and survives in one for another
        // document. The owner is kept in both.
        EXPECT_EQ(clone->rewriteContent(), details == Details::OtherDocument);
        EXPECT_EQ(clone->GetOwnerRef(), content->GetOwnerRef());
    }
}

}  // namespace
}  // namespace tavro::test

/*
 * Exercises image fills, which refer to an image in the shared store by its id, and the wraps
 * through which that image is read or changed. The first wrap opened on a fill loads the image and
 * the last one closed lets it go; a writable wrap also stores its changes back. Several tests
 * therefore open and close wraps in a fixed order around assignments. The trace tests compare
 * whole lists, so an extra message fails them as much as a missing one.
 */
#include "tavro/graphics/image_fill.h"

#include <gmock/gmock.h>

#include <utility>

#include "support/images.h"
#include "support/trace_capture.h"
#include "tavro/graphics/image_store.h"

using namespace tavro::test;
using tavro::windows::RGBQUAD;
using testing::ElementsAre;

namespace {

constexpr auto kOpaque = CTavroImageFill::kOpaque;

int referencesTo(std::uint32_t id) {
    // A release right after an added reference answers the count from before both calls. An id the
    // store has forgotten makes AddImageRef throw, which orOnFailure turns into 0.
    return tavro::orOnFailure(0, [&] {
        GetImageFillManager().AddImageRef(id);
        return GetImageFillManager().ReleaseImage(id);
    });
}

}  // namespace

TEST(ImageFill, LoadsItsImageFromTheFirstWrapToTheLast) {
    auto const image = noiseImage(5, 3, 24);
    CTavroImageFill const fill(image, false, true, kOpaque);
    {
        auto const outer = fill.GetImage();
        // The inner wrap opens and closes while outer is alive, so its end must not unload the
        // image that outer still reads.
        EXPECT_EQ(fill.GetImage().getImagePtr(), outer.getImagePtr());
        // Five pixels of 24 bits take 15 bytes, padded to 16, in each of 3 rows. The same 48 bytes
        // plus 40 make the 88 of GetSize below.
        EXPECT_EQ(fill.SizeOf(true), 40 + 3 * 16 + 549);
        EXPECT_THAT((std::vector<std::int64_t>{outer.GetWidth(), outer.GetHeight(), outer.GetSize(), outer.GetXDPI(),
                                               outer.GetYDPI(), outer.GetBpp(), outer.IsImageMask()}),
                    ElementsAre(5, 3, 88, 300, 150, 24, true));
        CxImage copy;
        EXPECT_TRUE(outer.cloneImage(&copy));
        EXPECT_TRUE(identical(copy, image));
        // The target is the very image the wrap reads from, so a copy that cleared its target
        // first would lose the pixels.
        auto* const loaded = const_cast<CxImage*>(outer.getImagePtr());
        EXPECT_TRUE(outer.cloneImage(loaded));
        EXPECT_TRUE(identical(*loaded, image));
    }
    EXPECT_EQ(fill.SizeOf(true), 21);
}

TEST(ImageFill, CopiesShareTheStoredImageButNotTheMaskFlag) {
    CTavroImageFill fill(noiseImage(5, 3, 1), true, true, 1234);
    auto const id = fill.GetImageID();
    std::unique_ptr<CTavroImageFill const> copy(static_cast<CTavroImageFill*>(fill.CloneFill()));
    EXPECT_EQ(referencesTo(id), 2);
    EXPECT_FALSE(copy->IsImageMask());
    EXPECT_EQ(copy->GetOpacity(), 1234);
    EXPECT_EQ(copy->getCache().bitmap, fill.getCache().bitmap);

    // The fill is not const, so this wrap is writable: it stores the new resolution when the
    // temporary ends, and the copy then reads it under the same id.
    fill.GetImage().GetImage().SetXDPI(72);
    EXPECT_EQ(copy->GetImage().GetXDPI(), 72);

    fill = CTavroImageFill(false, 7);
    EXPECT_EQ(fill.GetImageID(), 0);
    EXPECT_EQ(fill.GetOpacity(), 7);
    EXPECT_EQ(referencesTo(id), 1);
    copy.reset();
    EXPECT_EQ(referencesTo(id), 0);
}

TEST(ImageFill, AWrapNeverOverwritesAnImageAssignedUnderIt) {
    CTavroImageFill fill(noiseImage(5, 3, 8), false, false, kOpaque);
    CTavroImageFill const other(noiseImage(9, 3, 8), false, false, kOpaque);
    {
        auto const wrap = fill.GetImage();
        // From here on the fill shares the id of `other`. The wrap still holds the image of width
        // 5, and storing that under the new id would change `other` as well.
        fill = other;
    }
    EXPECT_EQ(other.GetImage().GetWidth(), 9);
}

TEST(ImageFill, AWrapEndsItsOwnUseAndNoOtherWhateverIsAssignedMeanwhile) {
    CTavroImageFill fill(false, kOpaque);
    // Opened while the fill has no image, so its end must not be counted against the image that
    // `late` loads.
    auto early = std::make_unique<CTavroImageFillConstWrap>(&fill);
    fill = CTavroImageFill(noiseImage(5, 3, 8), false, false, kOpaque);
    {
        CTavroImageFillConstWrap const late(&fill);
        early.reset();
        EXPECT_EQ(late.GetWidth(), 5);
        // Now `late` ends on a fill that no longer has the image it opened, and the image assigned
        // next must start with a use count of its own.
        fill = CTavroImageFill(false, kOpaque);
    }
    fill = CTavroImageFill(noiseImage(9, 3, 8), false, false, kOpaque);
    EXPECT_EQ(fill.GetImage().GetWidth(), 9);
}

TEST(ImageFill, AWatermarkFillClonesAsOne) {
    std::unique_ptr<CTavroFill> const fill(CTavroImageWatermarkFill::Create(noiseImage(5, 3, 1), false));
    std::unique_ptr<CTavroFill> const copy(fill->CloneFill());
    EXPECT_EQ(copy->GetFillKind(), TavroFillKind::Image);
    // The cast to a reference throws std::bad_cast if the clone is only a plain image fill.
    EXPECT_EQ(dynamic_cast<CTavroImageWatermarkFill const&>(*copy).GetImage().GetWidth(), 5);
}

TEST(ImageFill, AnEmptyFillTracesAndStaysUsable) {
    TraceCapture const trace;
    {
        CTavroImageFill fill(CxImage(), false, true, kOpaque);
        EXPECT_EQ(std::as_const(fill).GetImage().GetWidth(), 0);
        EXPECT_EQ(fill.getCache().transparentIndex, -2);
        fill = CTavroImageFill(noiseImage(5, 3, 8), false, false, kOpaque);
        EXPECT_EQ(fill.GetImage().GetWidth(), 5);
    }
    EXPECT_THAT(trace.lines(), ElementsAre("CTavroImageFill::CTavroImageFill(). The input image is broken",
                                           "CTavroImageFill::addImageRef(). No image assigned",
                                           "CTavroImageFillConstWrap::GetWidth(). The image is broken",
                                           "CTavroImageFillConstWrap::GetWidth(). The image width is 0"));
}

TEST(ImageFill, TheTwoWrapsReportAMissingImageEachInItsWay) {
    auto const linesOf = [](auto const& wrap) {
        // The capture starts after the caller has built the wrap, so what its constructor traces
        // is not in the list.
        TraceCapture const trace;
        CxMemoryFile file;
        CxImage target;
        EXPECT_FALSE(wrap.GetImage().IsValid());
        EXPECT_FALSE(wrap.Encode(&file, CxImageFormat::Png));
        EXPECT_FALSE(wrap.Save(u"unused.png", CxImageFormat::Png));
        EXPECT_FALSE(wrap.cloneImage(&target));
        EXPECT_FALSE(wrap.cloneImage(nullptr));
        return trace.lines();
    };
    // Writing into the image handed out for a missing one must not stick: the calls below still
    // expect an invalid image.
    CTavroImageFillWrap(nullptr).GetImage().Create(1, 1, 1);
    EXPECT_THAT(linesOf(CTavroImageFillConstWrap(nullptr)),
                ElementsAre("CTavroImageFillConstWrap::GetImage(). The image is broken",
                            "CTavroImageFillConstWrap::Encode() returns FALSE",
                            "CTavroImageFillConstWrap::Save() returns FALSE",
                            "CTavroImageFillConstWrap::cloneImage() returns FALSE",
                            "CTavroImageFillConstWrap::cloneImage() returns FALSE"));
    EXPECT_THAT(
        linesOf(CTavroImageFillWrap(nullptr)),
        ElementsAre("CTavroImageFillWrap::GetImage(). The image is broken",
                    "CTavroImageFillWrap::Encode(). The image is broken", "CTavroImageFillWrap::Encode() returns FALSE",
                    "CTavroImageFillWrap::Save(). The image is broken",
                    "CTavroImageFillWrap::cloneImage(). The image is broken",
                    "CTavroImageFillWrap::cloneImage() returns FALSE",
                    "CTavroImageFillWrap::cloneImage(). The input parameter is null",
                    "CTavroImageFillWrap::cloneImage() returns FALSE"));
}

TEST(ImageFill, PremultipliesColorsByAlpha) {
    auto const processed = [](std::uint32_t bpp, std::uint8_t alpha, int transparentIndex = CxImage::kNoIndex) {
        CxImage image(1, 1, bpp);
        image.CreateAlpha();
        image.SetPixelColor(0, 0, {85, 85, 85});
        image.SetPixelAlpha(0, 0, alpha);
        image.SetTransparentIndex(transparentIndex);
        CTavroImageFill::alphaProcessing(image);
        return image.GetPixelColor(0, 0);
    };
    for (std::uint32_t const bpp : {8, 24}) {
        EXPECT_EQ(processed(bpp, 0), RGBQUAD{});
        // The exact quotient 85 * 147 / 255 is 49; the test holds alphaProcessing to 48, one below
        // it.
        EXPECT_EQ(processed(bpp, 147), (RGBQUAD{48, 48, 48}));
        EXPECT_EQ(processed(bpp, 255), (RGBQUAD{85, 85, 85}));
    }
    // With a transparent index set, the palette image keeps its colour even at alpha 0.
    EXPECT_EQ(processed(8, 0, 3), (RGBQUAD{85, 85, 85}));
}

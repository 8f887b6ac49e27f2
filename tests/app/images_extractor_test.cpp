/*
 * Runs the application's ExtractImages() over small documents built in memory and checks the files
 * written, the status returned and the lines sent to the progress log. The fixture hands the
 * application its options and a recording progress object, and tests steer the extraction by
 * changing those options before they call extract(). Tests of a single picture go through
 * extractOnly(), which adds it to the section, extracts, takes it out again and returns the
 * written path, so one document can serve many cases.
 */
#include <gmock/gmock.h>
#include <tiff.h>

#include "support/host.h"
#include "support/image_files.h"
#include "support/images.h"
#include "support/tables.h"
#include "support/trace_capture.h"
#include "tavro/graphics/graphic_shape.h"
#include "tavro/graphics/group.h"
#include "tavro/graphics/image.h"
#include "tavro/graphics/text_box.h"
#include "tavro/tpal/temp_files.h"

namespace tavro::test {
namespace {

namespace fs = std::filesystem;
using Break = CTavroSection::CSectionBreak;
using Status = CTavroFilterStatus;
using testing::ElementsAre;

constexpr char16_t kFolderOption[] = u"converter.options.extract.image.path";
constexpr char16_t kPrefixOption[] = u"converter.options.extract.image.file.prefix";
constexpr char16_t kColorOption[] = u"converter.options.extract.image.color.image.type";
constexpr char16_t kMonoOption[] = u"converter.options.extract.image.mono.image.type";
// The folder shows as 'shown', the text that extract() passes by default, and not as the path that
// is written to.
constexpr char kFolderLine[] = "log 1 <a href='shown' TARGET='_blank'>ImageOutputFolderIs()</a>";

/// Three pixels: black, white, black.
CxImage stripes(std::uint32_t bpp, std::vector<std::uint8_t> const& alphas = {}) {
    CxImage image(3, 1, bpp);
    image.SetPixelColor(1, 0, {255, 255, 255, 0});
    if (!alphas.empty()) image.CreateAlpha();
    // With no alphas this copies nothing, so it does not matter that no alpha plane was created.
    // Otherwise callers give three values, one for each pixel.
    std::ranges::copy(alphas, image.GetAlphaPlane().begin());
    return image;
}

CxImage keyed(CxImage image) {
    image.SetTransparentIndex(0);
    return image;
}

CxImage tinted(CxImage image, CxImage::RGBQUAD color) {
    image.GetPalette()[0] = color;
    return image;
}

// Supplies a document with one section and an application that writes into a scratch folder. The
// members are built before the constructor body runs, so the options and the folder exist by the
// time the context refers to them.
class ImagesExtractor : public DocumentTest {
protected:
    ImagesExtractor() {
        options.texts[kFolderOption] = folder.u16string();
        CTavroApplication::SSynckedData const context{&options, &progress};
        GetAppCore()->SetConversionThreadContext(&context);
        GetAppCore()->SetLocaleManager(&locale);
    }

    // The picture is not yet part of any section: the caller adds it as a shape or refers to it by
    // its ID. Width and height are in points, so 300 pixels over a width of 144 give 300 * 72 /
    // 144 = 150 dpi.
    CTDBObjectPtrT<CTavroImage> newPicture(CxImage const& image = stripes(24), double width = 72, double height = 72) {
        auto picture = adopt(CTavroImage::CreateImage(&document));
        EXPECT_EQ(picture->AssignImage(image, false), 1);
        picture->SetWidth(width);
        picture->SetHeight(height);
        return picture;
    }

    Status extract(char16_t const* shownFolder = u"shown") {
        // Paths of an earlier run must not remain, because extractOnly() takes the first entry as
        // the result of the run it has just made.
        files.clear();
        return GetAppCore()->ExtractImages(&document, shownFolder, &files);
    }

    /// The file that a document with this one picture gives.
    fs::path extractOnly(CxImage const& image, double width = 72, double height = 72) {
        auto const picture = newPicture(image, width, height);
        section->AddShape(picture.get());
        EXPECT_EQ(extract(), Status::Success);
        // Without this the next call would extract this picture as well, and files.at(0) would no
        // longer be the one asked for.
        picture->RemoveObject();
        return files.at(0);
    }

    FreshApplication application;
    ScratchFolder scratch;
    // Has to follow scratch, from which it is built. The non-ASCII name makes each test that uses
    // it also check the conversion of paths.
    fs::path folder = scratch / "made" / "für";
    Options options;
    RecordingProgress progress;
    EchoingLocale locale;
    std::vector<std::u16string> files;
    CTDBObjectPtrT<CTavroSection> section = addSection(document);
};

// Seven pictures give four files. Those in the table cell, in the text box and inline in the
// paragraph yield none, while the image fill inside the group counts like a picture. The section
// with the OddPage break still belongs to page 1 and gives image 3; the one with NextPage opens
// page 2, where the numbers restart at 1.
TEST_F(ImagesExtractor, NumbersWhatItVisitsByPage) {
    // The percent sign has to reach the file names unchanged.
    options.texts[kPrefixOption] = u"100%-";
    auto const group = adopt(CTavroGroup::CreateGroup(&document));
    auto const filled = adopt(CTavroGraphicShape::Create(&document));
    // A one-bit image becomes a .tif by default, which tells the fill apart from the .jpg pictures
    // around it.
    CTavroImageFill const fill(stripes(1), false, false, CTavroImageFill::kOpaque);
    filled->SetBackgroundFill(&fill);
    group->AddShape(filled.get());
    group->AddShape(adopt(CTavroGraphicShape::Create(&document)).get());
    section->AddShape(newPicture().get());
    section->AddShape(group.get());

    auto const table = newTable(document, {"cell"});
    auto const box = adopt(CTavroTextBox::CreateTextBox(&document, true));
    cellAt(*table, 0, 0)->AddShape(newPicture().get());
    openForWrite<CTavroSection>(box->GetRootContentColl())->AddShape(newPicture().get());
    addParagraph(*section, u"")->GetTailItem()->SetInlineShapeID(newPicture()->GetID());
    section->AddShape(table.get());
    section->AddShape(box.get());

    for (Break const start : {Break::OddPage, Break::NextPage}) {
        auto const next = addSection(document);
        next->SetSectionBreak(start);
        next->AddShape(newPicture().get());
    }
    EXPECT_EQ(extract(), Status::Success);
    EXPECT_THAT(std::vector<fs::path>(files.begin(), files.end()),
                ElementsAre(folder / "100%-page1_image1.jpg", folder / "100%-page1_image2.tif",
                            folder / "100%-page1_image3.jpg", folder / "100%-page2_image1.jpg"));
}

TEST_F(ImagesExtractor, ChoosesTheTypeThatSuitsThePicture) {
    // Full opacity allows .jpg, or .tif for pure black and white. A .gif needs one colour that is
    // clear wherever it occurs: with alphas 0, 255, 0 both black pixels are clear, so black can be
    // the transparent colour. A half-clear pixel, or one alpha for the whole picture, leads to
    // .png.
    std::pair<CxImage, char const*> const cases[] = {
        {stripes(24), ".jpg"},
        {stripes(8), ".jpg"},
        {stripes(24, {0, 255, 0}), ".png"},
        {keyed(stripes(4)), ".png"},
        {stripes(1), ".tif"},
        {tinted(stripes(1), {0, 0, 255, 0}), ".gif"},
        {tinted(stripes(1), {9, 9, 9, 0}), ".gif"},
        {keyed(stripes(1)), ".gif"},
        {stripes(1, {0, 255, 0}), ".gif"},
        {stripes(1, {0, 128, 0}), ".png"},
        {stripes(1, {0, 0, 0}), ".png"},
        {stripes(1, {255, 255, 255}), ".png"},
        {stripes(1, {0, 255, 255}), ".png"},  // A transparent colour would hide the last pixel too.
    };
    // The numbers 1 to 5 each ask for a fixed type, as the next test shows. With 6 the picture
    // itself decides.
    options.numbers[kColorOption] = 6;
    for (auto const& example : cases) {
        EXPECT_EQ(extractOnly(example.first).extension(), example.second) << "case " << &example - cases;
    }
}

TEST_F(ImagesExtractor, WritesEachTypeThatIsAskedFor) {
    using enum CxImageFormat;
    constexpr std::pair<CxImageFormat, char const*> kTypes[] = {
        {Bmp, ".bmp"}, {Jpeg, ".jpg"}, {Png, ".png"}, {Tiff, ".tif"}, {Gif, ".gif"}};
    for (auto const& [format, extension] : kTypes) {
        // Steps through the option values 1 to 5, so the rows of kTypes must stay in this order.
        // Other tests rely on the same numbers: 3 for Png and 5 for Gif.
        ++options.numbers[kColorOption];
        fs::path const file = extractOnly(noiseImage(300, 20, 24), 144, 7);
        ASSERT_EQ(file.extension(), extension);
        Decoded const decoded = readImageFile(file, format);
        EXPECT_EQ(std::pair(decoded.width, decoded.height), std::pair(300u, 20u)) << file;
        // The height gives 20 * 72 / 7 = 205.7, which is cut to 205 and not rounded. A GIF stores
        // no resolution and reads back as 0.
        EXPECT_EQ(std::pair(decoded.xDpi, decoded.yDpi), format == Gif ? std::pair(0L, 0L) : std::pair(150L, 205L));
        EXPECT_EQ(decoded.compression, format == Tiff ? COMPRESSION_LZW : 0);
        EXPECT_EQ(extractOnly(stripes(1)).extension(), extension) << "without a type of its own";
    }
    // Once the mono option is set, it overrules the colour option for one-bit pictures: the latter
    // still asks for a GIF here, yet a fax-compressed TIFF comes out.
    options.numbers[kMonoOption] = 0;
    EXPECT_EQ(readImageFile(extractOnly(stripes(1)), Tiff).compression, COMPRESSION_CCITTFAX4);
}

TEST_F(ImagesExtractor, AGifShowsJustTheOpaquePixels) {
    options.numbers[kColorOption] = 5;
    constexpr Rgba kClear{}, kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
    auto const pixelsOf = [&](CxImage const& image) {
        return readImageFile(extractOnly(image), CxImageFormat::Gif).pixels;
    };
    EXPECT_THAT(pixelsOf(stripes(8, {0, 255, 0})), ElementsAre(kClear, kWhite, kClear));
    // The first and the last pixel are both black but only the first is clear, so the clear pixels
    // need a palette entry apart from opaque black.
    EXPECT_THAT(pixelsOf(stripes(8, {0, 255, 255})), ElementsAre(kClear, kWhite, kBlack));
    EXPECT_THAT(pixelsOf(stripes(24, {255, 0, 255})), ElementsAre(kBlack, kClear, kBlack));
}

TEST_F(ImagesExtractor, KeepsTheResolutionWithoutASizeAndIgnoresMirroring) {
    options.numbers[kColorOption] = 3;
    auto const resolutionAt = [&](double width, double height) {
        Decoded const decoded = readImageFile(extractOnly(noiseImage(10, 10, 24), width, height), CxImageFormat::Png);
        return std::pair(decoded.xDpi, decoded.yDpi);
    };
    // Computed from the size, 10 pixels over 72 points would be 10 dpi, so 300 by 150 is the
    // image's own resolution. One unusable side is enough to make both axes fall back to it, and
    // 0.01 points counts as unusable. Negative sizes are used by their absolute value.
    EXPECT_EQ(resolutionAt(0, 72), std::pair(300L, 150L));
    EXPECT_EQ(resolutionAt(72, 0.01), std::pair(300L, 150L));
    EXPECT_EQ(resolutionAt(-72, -36), std::pair(10L, 20L));
}

TEST_F(ImagesExtractor, LogsEscapedLinksAndFailures) {
    options.texts[kPrefixOption] = u"<i>'&";
    section->AddShape(newPicture().get());
    section->AddShape(newPicture().get());
    section->AddShape(newPicture(stripes(1)).get());
    // A directory with the name of the second file makes just that one fail. The failed picture
    // keeps its number, so the third is still image3, and the call as a whole succeeds.
    fs::create_directories(folder / "<i>'&page1_image2.jpg");

    EXPECT_EQ(extract(u"a\"b"), Status::Success);
    EXPECT_EQ(files.size(), 2u);
    // All pictures share one log entry, joined by <br>. In the format, %2%1.jpg is the second
    // argument followed by "1.jpg". The links carry the real folder, while the first line has the
    // shown one with its quote escaped. The .tif gets no preview image.
    EXPECT_THAT(
        progress.calls,
        ElementsAre("log 1 <a href='a&quot;b' TARGET='_blank'>ImageOutputFolderIs()</a>",
                    pal::Format("log 1 ExtractImageMessage(<a href='%1%/%2%1.jpg' TARGET='_blank'>"
                                "<img border='0' width='40' height='40' src='%1%/%2%1.jpg'></a>"
                                "|<a href='%1%/%2%1.jpg' TARGET='_blank'>%2%1.jpg</a>|1)"
                                "<br>FailedSaveImage(%1%/%2%2.jpg)"
                                "<br>ExtractImageMessage(|<a href='%1%/%2%3.tif' TARGET='_blank'>%2%3.tif</a>|1)",
                                folder.string(), "&lt;i&gt;&#39;&amp;page1_image")));
}

TEST_F(ImagesExtractor, TellsNoPicturesFromAnUnwritableFolder) {
    EXPECT_EQ(extract(), Status::NoImagesToExtract);
    section->AddShape(newPicture().get());
    writeFile(folder, "a file in the way");
    // Not one picture could be saved, which makes this an error, unlike a single failure among
    // several. The recorded calls cover both runs, so the folder line appears twice.
    EXPECT_EQ(extract(), Status::IOError);
    EXPECT_THAT(files, ElementsAre());
    EXPECT_THAT(progress.calls, ElementsAre(kFolderLine, "log 1 ImageNotFound()", kFolderLine,
                                            "log 1 FailedSaveImage(" + folder.string() + "/page1_image1.jpg)"));
}

TEST_F(ImagesExtractor, WithoutAHostWritesIntoTheCurrentFolder) {
    GetAppCore()->SetConversionThreadContext(nullptr);
    GetAppCore()->SetLocaleManager(nullptr);
    section->AddShape(newPicture().get());
    fs::path const before = fs::current_path();
    fs::current_path(scratch.path());
    EXPECT_EQ(GetAppCore()->ExtractImages(&document, u"shown", nullptr), Status::Success);
    // The current folder belongs to the whole process, so it is put back before the scratch folder
    // goes away and before other tests run.
    fs::current_path(before);
    EXPECT_TRUE(fs::exists(scratch / "page1_image1.jpg"));
}

TEST_F(ImagesExtractor, FilesInTheTemporaryFolderGoWithTerminate) {
    options.texts[kFolderOption] = pal::TavroTempFileManager(u"extracted").GetTempDirectory();
    fs::path const file = extractOnly(stripes(24));
    EXPECT_TRUE(fs::exists(file));
    GetAppCore()->Terminate();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(ImagesExtractor, AnUnreadableRequestIsAnInternalError) {
    TraceCapture const trace;
    CTavroDoc withoutModel;
    EXPECT_EQ(extract(nullptr), Status::InternalError);
    EXPECT_EQ(GetAppCore()->ExtractImages(nullptr, u"", nullptr), Status::InternalError);
    EXPECT_EQ(GetAppCore()->ExtractImages(&withoutModel, u"", nullptr), Status::InternalError);
    // One line for each of the three requests: without a shown folder, without a document, and
    // with a document on which NewDocument() was not called.
    EXPECT_THAT(trace.lines(), testing::Contains("CTavroApplication::ExtractImages() - exception.").Times(3));
}

}  // namespace
}  // namespace tavro::test

#include "app/images_extractor.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "app/trace.h"
#include "platform/tpal/paths.h"
#include "tavro/app/model_base.h"
#include "tavro/core/object_ptr.h"
#include "tavro/core/section.h"
#include "tavro/graphics/image.h"
#include "tavro/tpal/numeric.h"
#include "tavro/tpal/temp_files.h"

using namespace tavro;

namespace {

struct FileType {
    int option;
    CxImageFormat format;
    char16_t const* extension;
};

constexpr FileType kBmp{1, CxImageFormat::Bmp, u".bmp"};
constexpr FileType kJpeg{2, CxImageFormat::Jpeg, u".jpg"};
constexpr FileType kPng{3, CxImageFormat::Png, u".png"};
constexpr FileType kTiff{4, CxImageFormat::Tiff, u".tif"};
constexpr FileType kGif{5, CxImageFormat::Gif, u".gif"};

constexpr double kPointsPerInch = 72.0;
constexpr double kNegligibleSize = 0.01;

struct Options {
    explicit Options(CTavroApplicationBase const& application) {
        application.GetProgramOption(u"converter.options.extract.image.path", folder);
        application.GetProgramOption(u"converter.options.extract.image.file.prefix", prefix);
        application.GetProgramOption(u"converter.options.extract.image.color.image.type", colorType);
        monoType = colorType;
        application.GetProgramOption(u"converter.options.extract.image.mono.image.type", monoType);
    }

    std::u16string folder;
    std::u16string prefix;
    int colorType = 0;
    int monoType = 0;
};

bool isMonochrome(CxImage const& picture) { return picture.GetBpp() == 1; }

bool isBlackOrWhite(CxImage::RGBQUAD color) {
    return color.rgbRed == color.rgbGreen && color.rgbGreen == color.rgbBlue &&
           (color.rgbRed == 0 || color.rgbRed == UINT8_MAX);
}

/// Whether the alpha plane could be replaced by a transparent colour.
bool turnAlphaIntoColor(CxImage& picture) {
    std::int32_t const index = CTavroImagesExtractor::FindTransparentIndex(picture);
    if (index == CxImage::kNoIndex) return false;
    picture.SetTransparentIndex(index);
    picture.DeleteAlpha();
    return true;
}

FileType suitableType(CxImage const& picture) {
    if (!isMonochrome(picture)) return picture.HasAlpha() || picture.HasTransparentColor() ? kPng : kJpeg;
    if (picture.HasAlpha()) {
        return CTavroImagesExtractor::FindTransparentIndex(picture) == CxImage::kNoIndex ? kPng : kGif;
    }
    return !picture.HasTransparentColor() && std::ranges::all_of(picture.GetPalette(), isBlackOrWhite) ? kTiff : kGif;
}

FileType chooseType(CxImage const& picture, Options const& options) {
    int const wanted = isMonochrome(picture) ? options.monoType : options.colorType;
    for (FileType const& type : {kBmp, kJpeg, kPng, kTiff, kGif}) {
        if (type.option == wanted) return type;
    }
    return suitableType(picture);
}

/// Makes the picture as large as it stands on the page, where a negative size only mirrors it.
void fitResolution(CxImage& picture, double width, double height) {
    if (std::abs(width) <= kNegligibleSize || std::abs(height) <= kNegligibleSize) return;
    picture.SetXDPI(truncateTo<std::int32_t>(picture.GetWidth() / (std::abs(width) / kPointsPerInch)));
    picture.SetYDPI(truncateTo<std::int32_t>(picture.GetHeight() / (std::abs(height) / kPointsPerInch)));
}

void prepareFor(CxImageFormat format, CxImage& picture) {
    if (format == CxImageFormat::Gif) {
        turnAlphaIntoColor(picture);
        picture.ReduceTo8Bpp();
    } else if (format == CxImageFormat::Tiff) {
        picture.SetTiffCompression(isMonochrome(picture) ? CxTiffCompression::Group4 : CxTiffCompression::Lzw);
    }
}

std::u16string escapeHtml(std::u16string_view text) {
    std::u16string html;
    for (char16_t const character : text) {
        switch (character) {
            case u'&': html += u"&amp;"; break;
            case u'<': html += u"&lt;"; break;
            case u'>': html += u"&gt;"; break;
            case u'"': html += u"&quot;"; break;
            case u'\'': html += u"&#39;"; break;
            default: html += character;
        }
    }
    return html;
}

std::u16string linkTo(std::u16string_view path, std::u16string const& html) {
    return pal::Format(u"<a href='%ls' TARGET='_blank'>%ls</a>", escapeHtml(path), html);
}

/// Browsers do not show TIFF.
std::u16string thumbnailOf(std::u16string_view path, CxImageFormat format) {
    if (format == CxImageFormat::Tiff) return {};
    std::u16string const address = escapeHtml(path);
    return pal::Format(u"<a href='%ls' TARGET='_blank'><img border='0' width='40' height='40' src='%ls'></a>", address,
                       address);
}

CTavroImageFill const* imageFillOf(CTavroShape const& shape) {
    CTavroFill const* const fill = shape.GetBackgroundFill();
    return fill && fill->GetFillKind() == TavroFillKind::Image ? dynamic_cast<CTavroImageFill const*>(fill) : nullptr;
}

}  // namespace

CTavroImagesExtractor::CTavroImagesExtractor(CTavroApplicationBase& application, CTavroDocBase const& document,
                                             std::u16string shownFolder, std::vector<std::u16string>* writtenFiles)
    : application_(application),
      document_(document),
      shownFolder_(std::move(shownFolder)),
      writtenFiles_(writtenFiles) {}

CTavroFilterStatus CTavroImagesExtractor::Run() {
    CTavroScopeTrace const scope(u"CTavroImagesExtractor::Run");
    auto const model = openForRead<CTavroModelBase>(document_.GetModelRef());
    log(linkTo(shownFolder_, application_.Translate(u"ImageOutputFolderIs")));
    ExtractFromObject(model->GetRootContentColl());
    if (picturesFound_ == 0) {
        log(application_.Translate(u"ImageNotFound"));
        return CTavroFilterStatus::NoImagesToExtract;
    }
    log(messages_);
    return filesWritten_ > 0 ? CTavroFilterStatus::Success : CTavroFilterStatus::IOError;
}

void CTavroImagesExtractor::ExtractFromObject(TavroRef reference) {
    using enum CTavroObjType;
    vaultbase::NestingGuard const nesting;
    auto const opened = openForRead(reference);
    CTavroDocObject const* const object = opened.get();

    if (auto const* const picture = kindCast<CTavroImage>(object, Image)) {
        extractPicture(picture->GetImage(), *picture);
    } else if (auto const* const shape = kindCast<CTavroShape>(object, GraphicShape)) {
        if (CTavroImageFill const* const fill = imageFillOf(*shape)) extractPicture(fill->GetImage(), *shape);
    } else if (kindCast<CTavroDocObject>(object, Topic, Group, Section)) {
        auto const* const section = objectCast<CTavroSection>(object);
        if (section && section->GetSectionBreak() == CTavroSection::CSectionBreak::NextPage) {
            ++pageNumber_;
            nextPictureNumber_ = 1;
        }
        for (TavroRef const child : object->GetCollection()) ExtractFromObject(child);
    }
}

// A picture that cannot be read stays empty, and so is reported as one that could not be saved.
void CTavroImagesExtractor::extractPicture(CTavroImageFillConstWrap const& source, CTavroShape const& shape) {
    ++picturesFound_;
    CxImage picture;
    source.cloneImage(&picture);
    attempt([&] { WriteImage(std::move(picture), shape.GetWidth(), shape.GetHeight()); });
}

void CTavroImagesExtractor::WriteImage(CxImage picture, double width, double height) {
    CTavroScopeTrace const scope(u"CTavroImagesExtractor::WriteImage");
    Options const options(application_);
    if (!options.folder.empty() && !pal::tpal_Directory_Exists(options.folder)) {
        pal::tpal_Directory_CreateDirectory(options.folder);
    }
    FileType const type = chooseType(picture, options);
    std::u16string const name =
        pal::Format(u"%spage%d_image%d%ls", options.prefix, pageNumber_, nextPictureNumber_++, type.extension);
    std::u16string const path = pal::tpal_Path_Combine(options.folder, name);

    fitResolution(picture, width, height);
    prepareFor(type.format, picture);
    pal::TavroTempFileManager::NotifyTempFileIsAboutToBeCreated(path);
    if (!picture.Save(path.c_str(), type.format)) return collectMessage(u"FailedSaveImage", {escapeHtml(path)});

    ++filesWritten_;
    if (writtenFiles_) writtenFiles_->push_back(path);
    collectMessage(u"ExtractImageMessage",
                   {thumbnailOf(path, type.format), linkTo(path, escapeHtml(name)), pal::Format(u"%d", pageNumber_)});
}

std::int32_t CTavroImagesExtractor::FindTransparentIndex(CxImage const& picture) {
    if (!picture.HasAlpha() || picture.HasTransparentColor() || picture.GetPalette().empty()) return CxImage::kNoIndex;
    std::int32_t transparent = CxImage::kNoIndex;
    std::bitset<UINT8_MAX + 1> opaque;
    for (std::uint32_t y = 0; y < picture.GetHeight(); ++y) {
        for (std::uint32_t x = 0; x < picture.GetWidth(); ++x) {
            std::uint8_t const alpha = picture.GetPixelAlpha(x, y);
            std::int32_t const index = picture.GetPixelIndex(x, y);
            if (alpha == CxImage::kOpaque) {
                opaque.set(index);
            } else if (alpha == 0 && (transparent == CxImage::kNoIndex || transparent == index)) {
                transparent = index;
            } else {
                return CxImage::kNoIndex;
            }
        }
    }
    return transparent == CxImage::kNoIndex || opaque[transparent] ? CxImage::kNoIndex : transparent;
}

void CTavroImagesExtractor::collectMessage(char16_t const* key, std::vector<std::u16string> const& arguments) {
    ILocaleManager* const locale = application_.GetLocaleManager();
    std::u16string const message = locale ? locale->TranslateFormatted(key, arguments) : std::u16string();
    messages_ += messages_.empty() ? message : u"<br>" + message;
}

void CTavroImagesExtractor::log(std::u16string const& html) const {
    if (IProgress* const progress = application_.GetProgressIndicator()) {
        progress->AddLogText(html.c_str(), ProcessingMessageType::Information);
    }
}

/*
 * Turns images into slots and back. Storing copies header, palette and transparency into the slot,
 * then writes the rows and the alpha plane one after the other; Load and CreateDIB get them back
 * in that order through ReadImageData, which memory and file slots each do in their own way. A
 * file slot opens its file anew for each transfer. Loading changes nothing in the slot, so it
 * needs no lock.
 */
#include "Shared/Common/ImageManager/slots.h"

#include <algorithm>
#include <atomic>

#include "platform/pixmill/colors.h"
#include "platform/windows/process.h"
#include "tavro/folix/environment.h"
#include "tavro/tpal/failure.h"
#include "tavro/tpal/format.h"
#include "tavro/tpal/temp_files.h"

using namespace tavro;

namespace {

/// A device tells the transparent pixels by their colour, so no other entry may have it. Nudges green, blue and red in
/// turn, by growing amounts, each towards the middle of its range.
void makeColorUnique(std::span<windows::RGBQUAD> palette, std::size_t index) {
    constexpr std::uint32_t kHighestRaisedLevel = 128;
    constexpr std::uint32_t kChannels = 3;
    auto const original = pixmill::packed(palette[index]);
    auto color = original;
    auto const hasTheColor = [&](auto const& entry) {
        // The entry itself is told apart by its address, as its colour may be among those
        // compared.
        return &entry != &palette[index] && pixmill::packed(entry) == color;
    };
    for (std::uint32_t nudge = 1; std::ranges::any_of(palette, hasTheColor); ++nudge) {
        auto const shift = nudge % kChannels * pixmill::kChannelBits;
        auto const delta = (nudge / kChannels + 1) << shift;
        // The direction comes from the original colour, so a channel keeps it throughout, while
        // the steps add up in `color`. A level of 128 goes up and one of 129 goes down. The first
        // two nudges change their channels by 1, the next three by 2.
        color = (original >> shift & pixmill::kChannelMask) <= kHighestRaisedLevel ? color + delta : color - delta;
    }
    if (color == original) return;
    auto const reserved = palette[index].rgbReserved;  // Not part of the colour, so kept as the image has it.
    palette[index] = pixmill::unpacked(color);
    palette[index].rgbReserved = reserved;
}

}  // namespace

bool CTavroImageFillManager::CImageFillSlot::describe(CxImage const& image) {
    if (!image.IsValid()) return false;
    info_.bmiHeader = *image.GetHeader();
    info_.bmiColors.assign(image.GetPalette().begin(), image.GetPalette().end());
    if (image.HasAlpha()) {
        // An alpha plane takes precedence; a transparent colour is then not recorded.
        transparentIndex_ = SImageCache::kAlphaPlane;
    } else if (image.HasTransparentColor()) {
        transparentIndex_ = image.GetTransparentIndex();
        // Changes the slot's copy of the palette and not the caller's image. Images loaded from
        // the slot get the changed colour.
        makeColorUnique(info_.bmiColors, transparentIndex_);
    }
    return true;
}

bool CTavroImageFillManager::CImageFillSlot::Load(CxImage& image) const noexcept {
    CxImage loaded(header().biWidth, header().biHeight, header().biBitCount);
    // The alpha plane has to exist before the read, because the size of its span tells
    // ReadImageData how much to fetch.
    if (!loaded.IsValid() || (transparentIndex_ == SImageCache::kAlphaPlane && !loaded.CreateAlpha())) return false;
    if (!ReadImageData(loaded.GetBits(), loaded.GetAlphaPlane())) return false;
    std::ranges::copy(info_.bmiColors, loaded.GetPalette().begin());
    loaded.SetTransparentIndex(transparentIndex_);
    loaded.SetXDPI(CxImage::DPIFromPelsPerMeter(header().biXPelsPerMeter));
    loaded.SetYDPI(CxImage::DPIFromPelsPerMeter(header().biYPelsPerMeter));
    // Moved over only when everything has succeeded, which keeps the caller's image intact on
    // failure.
    image = std::move(loaded);
    return true;
}

windows::HBITMAP CTavroImageFillManager::CImageFillSlot::CreateDIB() const noexcept {
    void* bits = nullptr;
    auto const bitmap = windows::CreateDIBSection(info_, &bits);
    // The empty span leaves the alpha plane out. A null bitmap is returned from here too, without
    // a read.
    if (!bitmap || ReadImageData({static_cast<std::uint8_t*>(bits), header().biSizeImage}, {})) return bitmap;
    // The rows could not be read and nobody else has the bitmap yet, so it is deleted here.
    windows::DeleteObject(bitmap);
    return nullptr;
}

bool CInMemoryImageFillSlot::Store(CxImage const& image) {
    // Sized before the stream is made: the stream keeps a span of the vector, which a later resize
    // could leave dangling.
    data_.resize(CTavroImageFillManager::GetImageDataSize(image));
    TavroMemoryStream stream(data_);
    return WriteImageData(image, stream);
}

bool CInMemoryImageFillSlot::ReadImageData(std::span<std::uint8_t> bits, std::span<std::uint8_t> alpha) const noexcept {
    // Checked up front because copy_n does not check bounds. With 300 bytes of rows and 100 of
    // alpha, the alpha plane starts at offset 300.
    if (bits.size() + alpha.size() > data_.size()) return false;
    std::copy_n(data_.begin(), bits.size(), bits.begin());
    std::copy_n(data_.begin() + std::ssize(bits), alpha.size(), alpha.begin());
    return true;
}

FileImageFillSlot::~FileImageFillSlot() {
    std::error_code ignored;
    // The path is empty when no file could be made. The overload with an error code keeps the
    // destructor from throwing.
    if (!path_.empty() && maker_ == windows::currentProcessId()) std::filesystem::remove(path_, ignored);
}

bool FileImageFillSlot::Store(CxImage const& image) {
    if (!image.IsValid()) return false;
    // Decided once for each slot and kept, so a later change of the setting does not affect
    // reading this file.
    if (GetApplicationEnvironment().GetEncryptTempFiles()) cipher_.emplace();
    path_ = createFile();
    // Path and process id are set before anything is written, so the destructor also removes a
    // file whose writing failed.
    maker_ = windows::currentProcessId();
    CWriteFilebuf file(path_, cipher_);
    // The answer of close counts too, so that an error first reported on closing is not lost.
    return WriteImageData(image, file) && file.close();
}

bool FileImageFillSlot::ReadImageData(std::span<std::uint8_t> bits, std::span<std::uint8_t> alpha) const noexcept {
    CReadFilebuf file(path_, cipher_);
    // The second read goes on where the first ended, which is where the alpha plane begins.
    return orOnFailure(false, [&] { return file.read(bits) && file.read(alpha); });
}

std::filesystem::path CMappedImageFillSlot::createFile() const {
    // Shared by all slots of this kind, and atomic so that threads draw different numbers without
    // a lock.
    static constinit std::atomic<std::uint64_t> lastNumber = 0;
    auto const folder = pal::ToUTF8(pal::TavroTempFileManager(u"Images").GetTempDirectory());
    if (folder.empty()) return {};
    for (;;) {
        auto path = std::filesystem::path(folder) / pal::Format("img%x.tmp", ++lastNumber);
        if (pal::File(path, pal::File::Mode::CreatePrivate).isOpen()) return path;
        std::error_code ignored;
        // A file that exists means that the name is taken, and the next number is tried: after
        // img1.tmp comes img2.tmp. If there is none, creating failed for another reason, and
        // trying on could go on forever.
        if (!std::filesystem::exists(path, ignored)) return {};
    }
}

std::filesystem::path COnDiskImageFillSlot::createFile() const {
    return pal::ToUTF8(pal::TavroTempFileManager(u"ImManData").GetTempFile());
}

// Where the image store keeps an image. Header and palette stay in the slot; the rows, followed by the alpha plane if
// there is one, go into memory or into a file. Nothing here is traced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "Shared/Common/ImageManager/streams.h"
#include "tavro/graphics/image_store.h"
#include "tavro/pixmill/image.h"

/// A slot is stored once. From then on any number of threads may read it.
class CTavroImageFillManager::CImageFillSlot {
public:
    CImageFillSlot() = default;
    CImageFillSlot(CImageFillSlot const&) = delete;
    CImageFillSlot& operator=(CImageFillSlot const&) = delete;
    virtual ~CImageFillSlot() = default;

    /// False for an empty image and when not every byte could be kept. Throws when memory runs out.
    virtual bool Store(CxImage const& image) = 0;
    /// On false the image is left as it was.
    virtual bool Load(CxImage& image) const noexcept;
    /// A new bitmap with a copy of the rows, or null.
    virtual tavro::windows::HBITMAP CreateDIB() const noexcept;

    tavro::windows::BITMAPINFOHEADER const& header() const noexcept { return info_.bmiHeader; }
    /// As in `SImageCache`.
    std::int32_t transparentIndex() const noexcept { return transparentIndex_; }

protected:
    bool WriteImageData(CxImage const& image, auto& sink) {
        return describe(image) && sink.write(image.GetBits()) && sink.write(image.GetAlphaPlane());
    }
    /// `alpha` is empty when the image has none or it is not wanted.
    virtual bool ReadImageData(std::span<std::uint8_t> bits, std::span<std::uint8_t> alpha) const noexcept = 0;

private:
    bool describe(CxImage const& image);

    tavro::windows::BITMAPINFO info_;
    std::int32_t transparentIndex_ = SImageCache::kNoTransparency;
};

/// For small images.
class CInMemoryImageFillSlot : public CTavroImageFillManager::CImageFillSlot {
public:
    bool Store(CxImage const& image) override;

private:
    bool ReadImageData(std::span<std::uint8_t> bits, std::span<std::uint8_t> alpha) const noexcept override;

    std::vector<std::uint8_t> data_;
};

namespace tavro {

/// A slot that owns a temporary file, encrypted if that was asked for when it was stored. The file is open only while
/// it is written or read, so that the limit on open files is no limit on images. Only the process that made the file
/// deletes it: a forked child that lets go of a slot it inherited leaves the file to its parent.
class FileImageFillSlot : public CTavroImageFillManager::CImageFillSlot {
public:
    ~FileImageFillSlot() override;

    bool Store(CxImage const& image) override;

private:
    /// Makes a new, empty and private file; an empty path on failure.
    virtual std::filesystem::path createFile() const = 0;
    bool ReadImageData(std::span<std::uint8_t> bits, std::span<std::uint8_t> alpha) const noexcept override;

    std::filesystem::path path_;
    std::uint32_t maker_ = 0;  ///< The id of the process that made the file.
    TavroFilebuf::Cipher cipher_;
};

}  // namespace tavro

/// For large images. Their files are read and written rather than mapped into memory: a mapping turns a full disk into
/// a signal, and could not be encrypted.
class CMappedImageFillSlot : public tavro::FileImageFillSlot {
    std::filesystem::path createFile() const override;
};

/// The fall-back when one of the other two kinds fails. Its images are drawn without a cached bitmap.
class COnDiskImageFillSlot : public tavro::FileImageFillSlot {
public:
    tavro::windows::HBITMAP CreateDIB() const noexcept override { return nullptr; }

private:
    std::filesystem::path createFile() const override;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tavro/app/application_base.h"
#include "tavro/app/filter_status.h"
#include "tavro/core/document.h"
#include "tavro/pixmill/image.h"

class CTavroImageFillConstWrap;
class CTavroShape;

/// Writes the pictures of one document to files and tells the host's log about them, for
/// `CTavroApplication::ExtractImages`.
class CTavroImagesExtractor {
public:
    /// `writtenFiles` may be null.
    CTavroImagesExtractor(CTavroApplicationBase& application, CTavroDocBase const& document, std::u16string shownFolder,
                          std::vector<std::u16string>* writtenFiles);

    CTavroFilterStatus Run();

    /// The palette index that can stand for the alpha plane: every pixel that has it is fully transparent, and every
    /// other one opaque. `CxImage::kNoIndex` when there is none, or the picture has a transparent colour already.
    static std::int32_t FindTransparentIndex(CxImage const& picture);

private:
    void ExtractFromObject(TavroRef reference);
    void extractPicture(CTavroImageFillConstWrap const& source, CTavroShape const& shape);
    /// The size, in points, is that at which the picture stands on its page.
    void WriteImage(CxImage picture, double width, double height);
    void collectMessage(char16_t const* key, std::vector<std::u16string> const& arguments);
    void log(std::u16string const& html) const;

    CTavroApplicationBase& application_;
    CTavroDocBase const& document_;
    std::u16string shownFolder_;
    std::vector<std::u16string>* writtenFiles_;
    std::uint32_t picturesFound_ = 0;
    std::uint32_t filesWritten_ = 0;
    std::u16string messages_;
    std::int32_t pageNumber_ = 1;
    std::int32_t nextPictureNumber_ = 1;
};

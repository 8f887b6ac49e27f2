#pragma once

#include <cstdint>

#include "tavro/core/doc_object.h"
#include "tavro/core/units.h"
#include "tavro/folix/geometry.h"

namespace TavroTransition {

/// How a slide gives way to the next. Plug-ins derive their own; the library only keeps copies.
class TAVRO_API CTavroTransition {
public:
    virtual ~CTavroTransition() = default;
    /// A new copy, owned by the caller.
    virtual CTavroTransition* Clone() const = 0;
};

}  // namespace TavroTransition

/// The layout of a slide. The library only stores the number; plug-ins agree on the others.
enum class ETypeOfSlideLayouts : std::uint32_t { Default = 5 };

/// The geometry of a page, as a plain value. Lengths are twips; the default is US Letter in landscape without margins.
struct CTavroPageDataRaw {
    std::int32_t pageWidth = 15840;
    std::int32_t pageHeight = 12240;
    std::int32_t leftMargin = 0;
    std::int32_t rightMargin = 0;
    std::int32_t topMargin = 0;
    std::int32_t bottomMargin = 0;
    std::int32_t headerFooterPatternType = 0;  ///< 2: odd and even pages have their own headers and footers.
    std::int32_t originalPageNumber = 1;
    std::uint32_t backgroundColor = tavro::kNoColor;
    std::uint32_t borderColor = tavro::kNoColor;
    double borderWeight = 0.0;
    std::int32_t borderStyle = 0;
    CTavroRect borderSpaces;
    tavro::ClonePtr<TavroTransition::CTavroTransition> transition;
    ETypeOfSlideLayouts slideLayout = ETypeOfSlideLayouts::Default;
};

/// The stored page geometry of one section, which makes it, removes it and offers accessors for its fields.
class TAVRO_API CTavroPageData : public CTavroDocObject, protected CTavroPageDataRaw {
public:
    static CTavroPageData* Create(CTavroDocBase* document);

    CTavroPageDataRaw GetPageDataRaw() const { return GetGeometry(); }
    CTavroPageDataRaw const& GetGeometry() const { return read<CTavroPageDataRaw>(*this); }
    CTavroPageDataRaw& GetGeometryForWrite() { return write<CTavroPageDataRaw>(*this); }
    /// Keeps a clone of `pageTransition`, or none for null.
    void SetPageTransition(TavroTransition::CTavroTransition const* pageTransition);

    /// Throws `CTDBException`, and makes nothing, when this one may not be read. A failed copy gives the new object as
    /// far as it was copied.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    /// Swallows failures.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    std::uint64_t SizeOf(bool all) const override;

protected:
    explicit CTavroPageData(CTavroDocBase* document) : CTavroDocObject(document, CTavroObjType::PageData) {}
};

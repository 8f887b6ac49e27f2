// What a renderer brings to a drawing pass: its device, the information about it, and a cache.
//
// One thread uses them, inside its transaction. They keep objects open, so make them for a pass and end them with it.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "tavro/core/drawing_records.h"
#include "tavro/core/object_ptr.h"
#include "tavro/windows/device_context.h"

class CSelectedInterval;

/// Both the kind of a selection item and what `identify` is asked for.
enum class CTavroSelectionType : std::uint32_t {
    Text = 0,
    Shape = 1,
    Page = 2,
    Rectangle = 3,
    SimpleBoundingBox = 4,
    BoundingBoxWithGrips = 5,
    NotSet = 7,
};

/// The device that a renderer implements. Every operation answers 0 for success. A block that was opened or begun is
/// always closed or ended, also when an operation in between throws.
class TAVRO_API ITavroDeviceContextBase {
public:
    virtual ~ITavroDeviceContextBase();

    virtual int DrawImage(TavroImageInfo const& image) = 0;
    virtual int DrawGraphic(TavroGraphicInfo const& graphic) = 0;
    virtual int OpenTextBlock(TavroTextBlockInfo const& block) = 0;
    virtual int CloseTextBlock(TavroTextBlockInfo const& block) = 0;
    virtual int DrawText(TavroTextInfo const& text) = 0;
    /// Adds to `selected`, which comes empty, the characters of the run that lie in `rectangle`.
    virtual int HitTestText(TavroTextInfo const& text, Folix_Export::PDFRECT const& rectangle, CTavroSelectionType mode,
                            std::set<CSelectedInterval>& selected) = 0;
    /// For these three only a negative answer is a failure.
    virtual int BeginWatermarkBlock(TavroWatermarkBlockInfo const& block) = 0;
    virtual int EndWatermarkBlock(TavroWatermarkBlockInfo const& block) = 0;
    virtual int DrawWatermarkBlock(TavroWatermarkBlockInfo const& block) = 0;
};

enum class CTavroDeviceContextType : std::uint32_t {
    GDI = 0,
    GDIPlus = 1,
    EMFThroughGDI = 2,
    EMFThroughGDIPlus = 3,
    WithoutContext = 4,
};

/// What a display is showing. Every value but `Screen` means printing.
enum class CTavroDeviceContextSubType : std::uint32_t { Screen = 0, Print = 1 };

/// A device, its kind and the object that is being drawn on it, with the fonts that the pass has needed so far.
class TAVRO_API TavroDeviceContextInfo {
public:
    /// Keeps `object` open for reading; font ids are looked up in its document. The device stays the caller's.
    TavroDeviceContextInfo(ITavroDeviceContextBase* device, CTavroDeviceContextType type, TavroRef object,
                           CTavroDeviceContextSubType subType);
    virtual ~TavroDeviceContextInfo();

    /// Called in pairs, which nest, around the drawing and the visibility test of each shape.
    virtual void BeginObject(CTavroDocObject const* /*object*/) const {}
    virtual void EndObject(CTavroDocObject const* /*object*/) const {}

    ITavroDeviceContextBase* GetDevice() const noexcept { return device_; }
    CTavroDeviceContextSubType GetSubType() const noexcept { return subType_; }
    CTavroDeviceContextType GetType() const noexcept { return type_; }
    /// Null when the reference named no object.
    CTavroDocObject const* GetObject() const noexcept { return object_.get(); }

    /// The font, open for reading until this information ends; null when the reference names no font.
    CTavroFont const* GetFont(TavroRef font) const;
    /// The same for an id in the document of the drawn object.
    CTavroFont const* GetFontByID(std::uint32_t id) const;

    /// Null unless this is one of the four kinds below and was given a handle.
    tavro::windows::HDC GetDeviceContext() const noexcept {
        return type_ <= CTavroDeviceContextType::EMFThroughGDIPlus ? context_ : nullptr;
    }
    /// As `GetDeviceContext`, but null for a metafile too: the context on which visibility is tested and highlights
    /// are drawn.
    tavro::windows::HDC GetDirectContext() const noexcept;

protected:
    TavroDeviceContextInfo(ITavroDeviceContextBase* device, CTavroDeviceContextType type, TavroRef object,
                           CTavroDeviceContextSubType subType, tavro::windows::HDC context);

private:
    ITavroDeviceContextBase* device_;
    CTavroDeviceContextSubType subType_;
    CTavroDeviceContextType type_;
    CTDBObjectPtrT<CTavroDocObject const> object_;
    mutable std::map<TavroRef, CTDBObjectPtrT<CTavroFont const>> fonts_;
    tavro::windows::HDC context_;
};

namespace tavro {

/// The information about a device that draws on a device context. The handle stays the caller's.
template <CTavroDeviceContextType Type>
class DeviceContextInfoWithHandle : public TavroDeviceContextInfo {
public:
    DeviceContextInfoWithHandle(ITavroDeviceContextBase* device, windows::HDC context, TavroRef object,
                                CTavroDeviceContextSubType subType = CTavroDeviceContextSubType::Screen)
        : TavroDeviceContextInfo(device, Type, object, subType, context) {}
};

}  // namespace tavro

using TavroDeviceContextInfoGDI = tavro::DeviceContextInfoWithHandle<CTavroDeviceContextType::GDI>;
using TavroDeviceContextInfoGDIPlus = tavro::DeviceContextInfoWithHandle<CTavroDeviceContextType::GDIPlus>;
using TavroDeviceContextInfoEMFGDI = tavro::DeviceContextInfoWithHandle<CTavroDeviceContextType::EMFThroughGDI>;
using TavroDeviceContextInfoEMFGDIPlus = tavro::DeviceContextInfoWithHandle<CTavroDeviceContextType::EMFThroughGDIPlus>;

/// Keeps the latest clip shape open, since neighbouring objects tend to share one.
class TAVRO_API TavroDeviceContextCache {
public:
    virtual ~TavroDeviceContextCache();

    /// The object, open for reading until another is asked for; empty when the reference names none.
    CTDBObjectPtr const& GetClipShapeCache(TavroRef clipShape);

private:
    TavroRef reference_ = nullptr;
    CTDBObjectPtr clipShape_;
    tavro::vaultbase::OpenedObject opened_;
};

enum class TavroRectRelation : int { Apart = 0, FirstInside = 1, SecondInside = 2, Overlapping = 3, Equal = 4 };

/// Both rectangles need `x1 <= x2` and `y1 <= y2`. Edges within 0.0001 of each other count as equal, and rectangles
/// that touch overlap.
TAVRO_API TavroRectRelation ClassifyRectRelation(Folix_Export::PDFRECT const& first,
                                                 Folix_Export::PDFRECT const& second) noexcept;

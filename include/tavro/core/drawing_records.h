// What `draw` tells a device to paint. A record and all that it points to last only for the call that receives it.
//
// The records cross into plug-in code, so their layout never changes. Lengths are points, colours 0x00BBGGRR.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tavro/core/content_object.h"
#include "tavro/core/units.h"
#include "tavro/folix/contour.h"
#include "tavro/folix/geometry.h"
#include "tavro/windows/bitmap.h"

class CTavroFill;
class CTavroFont;

/// The clip under which an object is painted.
struct TAVRO_API TavroClipingInfo {
    virtual ~TavroClipingInfo();

    __CTavroContour const* clipContour = nullptr;  ///< Null for none; matrix and bounds are then null too.
    CGSMatrix const* clipMatrix = nullptr;
    CTavroRect const* clipRect = nullptr;
    Folix_Export::PDFRECT const* clipViewRect = nullptr;  ///< The rectangle that `draw` was given.
    std::uint32_t clipFlags = 0;                          ///< The clip shape's operation bits.
};

/// How an outline is stroked.
struct TAVRO_API TavroPenInfo {
    static constexpr std::uint32_t kCustomDashes = 11;

    virtual ~TavroPenInfo();

    double penWidth = 0.0;
    std::uint32_t penColor = tavro::kNoColor;
    std::uint32_t penStyle = 0;
    std::vector<double> dashArray;  ///< Filled only for the style `kCustomDashes`.
    double miterLimit = 10.0;
    double dashPhase = 0.0;
    std::int32_t lineJoin = 0;
    std::int32_t lineCap = 0;
    enGSBlendMode penBlendMode = enGSBlendMode::Normal;
    std::uint8_t strokingOpacity = CTavroObjectOfContent::kOpaque;
    std::array<std::uint8_t, 3> penReserved{0xFF, 0xFF, 0xFF};
};

/// Who is drawn, and in which pass.
struct TAVRO_API TavroShapeInfo {
    virtual ~TavroShapeInfo();

    CTavroDocObject const* object = nullptr;
    TavroDeviceContextInfo const* deviceInfo = nullptr;
};

/// How an inside is filled.
struct TAVRO_API TavroBrushInfo : TavroShapeInfo {
    CTavroRect brushBounds;
    CTavroFill const* fill = nullptr;
    std::uint32_t fillColor = tavro::kNoColor;
    Folix_Export::PDFRECT const* brushViewRect = nullptr;  ///< The rectangle that `draw` was given.
    enGSBlendMode brushBlendMode = enGSBlendMode::Normal;
    std::uint8_t nonStrokingOpacity = CTavroObjectOfContent::kOpaque;
    std::array<std::uint8_t, 3> brushReserved{0xFF, 0xFF, 0xFF};
};

/// A vector path.
struct TAVRO_API TavroGraphicInfo : TavroClipingInfo, TavroPenInfo, TavroBrushInfo {
    TavroGraphicInfo(__CTavroContour const* contour, CGSMatrix const* matrix, std::uint32_t shapeFlags,
                     CTavroRect const* boundingBox) noexcept
        : contour(contour), matrix(matrix), shapeFlags(shapeFlags), boundingBox(boundingBox) {}

    bool isClip = false;  ///< The record announces the clip in its clipping part and paints nothing.
    __CTavroContour const* contour;
    CGSMatrix const* matrix;
    std::uint32_t shapeFlags;  ///< The shape's operation bits.
    CTavroRect const* boundingBox;
};

/// A picture.
struct TAVRO_API TavroImageInfo : TavroClipingInfo, TavroShapeInfo {
    std::int32_t transparentIndex = -1;
    tavro::windows::HBITMAP bitmap = nullptr;
    CGSMatrix const* matrix = nullptr;
    bool isMask = false;
};

/// One run of text. The pen is its outline, the fill colour its colour; the device places the glyphs.
struct TAVRO_API TavroTextInfo : TavroPenInfo, TavroBrushInfo {
    bool isSelection = false;  ///< The run is drawn for a text selection, whether or not any of it is selected.
    double textScale = 100.0;  ///< Percent.
    double fontSize = 0.0;
    double textRise = 0.0;
    double charSpacing = 0.0;
    double wordSpacing = 0.0;
    std::u16string text;
    CTavroFont const* font = nullptr;  ///< Open; null when `fontId` names no font.
    std::uint32_t fontId = 0;
    /// The `TavroParItemSelection` with the run's selected characters; null when it has none.
    TavroSelectionItem const* selection = nullptr;
};

/// The frame within which runs of text follow.
struct TAVRO_API TavroTextBlockInfo : TavroClipingInfo {
    CGSMatrix const* matrix = nullptr;
};

/// A watermark. Its content is the device's to draw.
struct TAVRO_API TavroWatermarkBlockInfo {
    virtual ~TavroWatermarkBlockInfo();

    TavroRef watermark = nullptr;
    CGSMatrix const* matrix = nullptr;  ///< The fill object's matrix, followed by the watermark's.
    CTavroRect const* boundBox = nullptr;
    Folix_Export::PDFRECT const* clip = nullptr;
    TavroDeviceContextInfo const* deviceInfo = nullptr;
    TavroDeviceContextCache* deviceCache = nullptr;  ///< Null while bounds are gathered.
    bool showBoundingBox = false;
};

/// One answer of `getBBox`.
struct TavroBBox {
    Folix_Export::PDFRECT rectangle;  ///< In device units; all 0 unless the device is a GDI or GDI+ context.
    std::uint32_t reserved = 0;
    TavroRef object = nullptr;
};

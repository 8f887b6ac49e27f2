#include "tavro/core/drawing_records.h"

#include <cstddef>

TavroClipingInfo::~TavroClipingInfo() = default;
TavroPenInfo::~TavroPenInfo() = default;
TavroShapeInfo::~TavroShapeInfo() = default;
TavroWatermarkBlockInfo::~TavroWatermarkBlockInfo() = default;

// Plug-ins are built against these offsets. Without virtual bases, `offsetof` is exact for polymorphic records too.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

static_assert(sizeof(TavroClipingInfo) == 48);
static_assert(offsetof(TavroClipingInfo, clipContour) == 8);
static_assert(offsetof(TavroClipingInfo, clipMatrix) == 16);
static_assert(offsetof(TavroClipingInfo, clipRect) == 24);
static_assert(offsetof(TavroClipingInfo, clipViewRect) == 32);
static_assert(offsetof(TavroClipingInfo, clipFlags) == 40);

static_assert(sizeof(TavroPenInfo) == 80);
static_assert(offsetof(TavroPenInfo, penWidth) == 8);
static_assert(offsetof(TavroPenInfo, penColor) == 16);
static_assert(offsetof(TavroPenInfo, penStyle) == 20);
static_assert(offsetof(TavroPenInfo, dashArray) == 24);
static_assert(offsetof(TavroPenInfo, miterLimit) == 48);
static_assert(offsetof(TavroPenInfo, dashPhase) == 56);
static_assert(offsetof(TavroPenInfo, lineJoin) == 64);
static_assert(offsetof(TavroPenInfo, lineCap) == 68);
static_assert(offsetof(TavroPenInfo, penBlendMode) == 72);
static_assert(offsetof(TavroPenInfo, strokingOpacity) == 76);

static_assert(sizeof(TavroShapeInfo) == 24);
static_assert(offsetof(TavroShapeInfo, object) == 8);
static_assert(offsetof(TavroShapeInfo, deviceInfo) == 16);

static_assert(sizeof(TavroBrushInfo) == 104);
static_assert(offsetof(TavroBrushInfo, brushBounds) == 24);
static_assert(offsetof(TavroBrushInfo, fill) == 72);
static_assert(offsetof(TavroBrushInfo, fillColor) == 80);
static_assert(offsetof(TavroBrushInfo, brushViewRect) == 88);
static_assert(offsetof(TavroBrushInfo, brushBlendMode) == 96);
static_assert(offsetof(TavroBrushInfo, nonStrokingOpacity) == 100);

static_assert(sizeof(TavroGraphicInfo) == 272);
static_assert(offsetof(TavroGraphicInfo, penWidth) == 48 + 8);
static_assert(offsetof(TavroGraphicInfo, object) == 128 + 8);
static_assert(offsetof(TavroGraphicInfo, isClip) == 232);
static_assert(offsetof(TavroGraphicInfo, contour) == 240);
static_assert(offsetof(TavroGraphicInfo, matrix) == 248);
static_assert(offsetof(TavroGraphicInfo, shapeFlags) == 256);
static_assert(offsetof(TavroGraphicInfo, boundingBox) == 264);

static_assert(offsetof(TavroImageInfo, object) == 48 + 8);
static_assert(offsetof(TavroImageInfo, transparentIndex) == 72);
static_assert(offsetof(TavroImageInfo, bitmap) == 80);
static_assert(offsetof(TavroImageInfo, matrix) == 88);
static_assert(offsetof(TavroImageInfo, isMask) == 96);

static_assert(offsetof(TavroTextInfo, object) == 80 + 8);
static_assert(offsetof(TavroTextInfo, isSelection) == 184);
static_assert(offsetof(TavroTextInfo, textScale) == 192);
static_assert(offsetof(TavroTextInfo, fontSize) == 200);
static_assert(offsetof(TavroTextInfo, textRise) == 208);
static_assert(offsetof(TavroTextInfo, charSpacing) == 216);
static_assert(offsetof(TavroTextInfo, wordSpacing) == 224);
static_assert(offsetof(TavroTextInfo, text) == 232);
static_assert(offsetof(TavroTextInfo, font) == 264);
static_assert(offsetof(TavroTextInfo, fontId) == 272);
static_assert(offsetof(TavroTextInfo, selection) == 280);

static_assert(offsetof(TavroTextBlockInfo, matrix) == 48);

#pragma once

#include <cstdint>
#include <string>

#include "tavro/core/content_object.h"
#include "tavro/core/units.h"
#include "tavro/folix/geometry.h"
#include "tavro/graphics/fill.h"

/// What a shape's position refers to and how it lines up there. Values without a name are stored for the plug-ins.
enum class CShapeHorAnchoringType : std::uint32_t { Default = 1 };
enum class CShapeVertAnchoringType : std::uint32_t {
    Default = 1,
    OffsetOnly = 2,  ///< Allows no alignment but `ByOffset`.
};
enum class CShapeHorAlignment : std::uint32_t { Default = 0, ByOffset = 3 };
enum class CShapeVertAlignment : std::uint32_t { Default = 0, ByOffset = 5 };

/// The base of everything that is placed on a page rather than flowed: its matrix and size, outline and fill, wrapping
/// and anchoring. A plain shape draws nothing.
///
/// Lengths are points and angles radians. A setter that is given an infinity or a NaN changes nothing.
class TAVRO_API CTavroShape : public CTavroObjectOfContent {
public:
    static constexpr int kDefaultWrapping = 13;
    /// The shape stands in a line of text, and its placement is locked.
    static constexpr int kInlineWrapping = 15;

    static CTavroShape* CreateShape(CTavroDocBase* document);

    /// The width that a word processor adds to an inline shape for its outline; negative for some heavy ones. A group
    /// counts with the heaviest outline among its members.
    static double CalcWordShapeInlineDefect(CTavroShape const& shape);

    // Placement

    /// Maps the shape's own space to the page.
    CGSMatrix const& GetTransformMatrix() const { return read(transform_); }
    void SetTransformMatrix(CGSMatrix const& matrix);

    /// The offsets are stored exactly, but read in single precision.
    double GetXOffset() const { return tavro::toSinglePrecision(read(transform_).e); }
    double GetYOffset() const { return tavro::toSinglePrecision(read(transform_).f); }
    void SetXOffset(double points) { writeFinite(transform_.e, points); }
    void SetYOffset(double points) { writeFinite(transform_.f, points); }

    double GetRotation() const { return GetRotationAngle(read(transform_)); }
    double GetSkew() const { return GetSkewAngle(read(transform_)); }
    double GetXScale() const { return GetScaleX(read(transform_)); }
    double GetYScale() const { return GetScaleY(read(transform_)); }
    /// Rebuilds the matrix from its scales and skew, which rounds the offsets to single precision.
    void SetRotation(double angle);
    /// These rebuild the matrix only when the present scale is within 0.01 of 0.
    void SetXScale(double scale);
    void SetYScale(double scale);

    double GetWidth() const { return read(width_); }
    void SetWidth(double points) { writeFinite(width_, points); }
    double GetHeight() const { return read(height_); }
    void SetHeight(double points) { writeFinite(height_, points); }

    CShapeHorAnchoringType GetHorAnchoringType() const { return read(horAnchoring_); }
    CShapeVertAnchoringType GetVertAnchoringType() const { return read(vertAnchoring_); }
    CShapeHorAlignment GetHorAlignment() const { return read(horAlignment_); }
    CShapeVertAlignment GetVertAlignment() const { return read(vertAlignment_); }
    int GetWrappingType() const { return read(wrappingType_); }
    int GetZOrder() const { return read(zOrder_); }
    void SetZOrder(int order) { write(zOrder_) = order; }

    // Appearance

    /// Null for none.
    CTavroFill const* GetBackgroundFill() const { return read(backgroundFill_).get(); }
    /// Takes a copy; null removes the fill.
    void SetBackgroundFill(CTavroFill const* fill) { write(backgroundFill_).assignCopyOf(fill); }

    /// `tavro::kNoColor` for no outline.
    std::uint32_t GetLineColor() const { return read(lineColor_); }
    void SetLineColor(std::uint32_t color) { write(lineColor_) = color; }
    double GetLineWeight() const { return read(lineWeight_); }
    void SetLineWeight(double points) { writeFinite(lineWeight_, points); }
    int GetLineType() const { return read(lineType_); }
    void SetLineType(int type) { write(lineType_) = type; }
    int GetLineStyle() const { return read(lineStyle_); }
    void SetLineStyle(int style) { write(lineStyle_) = style; }

    // Meaning

    std::u16string const& GetAltText() const { return read(altText_); }
    void SetAltText(std::u16string const& text) { write(altText_) = text; }
    /// An object id; 0 for none.
    std::uint32_t GetHyperlinkID() const { return read(hyperlinkId_); }
    void SetHyperlinkID(std::uint32_t id) { write(hyperlinkId_) = id; }
    /// Whether the shape is decoration and no part of the content.
    bool GetIsArtifact() const { return read(isArtifact_); }
    void SetIsArtifact(bool isArtifact) { write(isArtifact_) = isArtifact; }
    int GetAnnotID() const { return read(annotationId_); }
    void SetAnnotID(int id) { write(annotationId_) = id; }

    /// A plain shape, also for a group or a table. Empty when the copy fails.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    /// The annotation id is not copied.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    std::uint64_t SizeOf(bool all) const override;

    /// Whether `bounds`, in the shape's own space, reach into `clip`, in device units; `visible`, if given, receives
    /// them in device units. True, with `visible` untouched, without a clip or a GDI or GDI+ context to test on.
    virtual bool objectIsVisible(TavroDeviceContextInfo const* info, CTavroRect const& bounds,
                                 Folix_Export::PDFRECT const* clip, Folix_Export::PDFRECT* visible) const;
    virtual void SetWrappingType(int type) { write(wrappingType_) = type; }
    /// `offset` counts only for the alignment `ByOffset`. False, and no change, for an inline shape and for an
    /// alignment that the anchoring does not allow.
    virtual bool SetHorPlacement(CShapeHorAnchoringType anchoring, CShapeHorAlignment alignment, double offset);
    virtual bool SetVertPlacement(CShapeVertAnchoringType anchoring, CShapeVertAlignment alignment, double offset);
    /// In the shape's own space.
    virtual CTavroRect getShapeBounds() const { return {0.0, 0.0, GetWidth(), GetHeight()}; }
    /// Asks the shape to outline itself when it is drawn. Only text boxes do.
    virtual void drawBoundingBox(bool /*outline*/) {}

protected:
    CTavroShape(CTavroDocBase* document, CTavroObjType type) : CTavroObjectOfContent(document, type) {}

    /// For kinds with placement rules of their own.
    void storePlacement(CShapeHorAnchoringType anchoring, CShapeHorAlignment alignment) {
        write(horAnchoring_) = anchoring;
        horAlignment_ = alignment;
    }
    void storePlacement(CShapeVertAnchoringType anchoring, CShapeVertAlignment alignment) {
        write(vertAnchoring_) = anchoring;
        vertAlignment_ = alignment;
    }

private:
    CGSMatrix transform_;
    tavro::ClonePtr<CTavroFill> backgroundFill_;
    std::uint32_t lineColor_ = tavro::kNoColor;
    double lineWeight_ = 0.0;
    int lineType_ = 0;
    int lineStyle_ = 0;
    int wrappingType_ = kDefaultWrapping;
    int zOrder_ = 0;
    double width_ = 0.0;
    double height_ = 0.0;
    CShapeHorAnchoringType horAnchoring_ = CShapeHorAnchoringType::Default;
    CShapeVertAnchoringType vertAnchoring_ = CShapeVertAnchoringType::Default;
    CShapeHorAlignment horAlignment_ = CShapeHorAlignment::Default;
    CShapeVertAlignment vertAlignment_ = CShapeVertAlignment::Default;
    std::u16string altText_;
    std::uint32_t hyperlinkId_ = 0;
    bool isArtifact_ = false;
    int annotationId_ = 0;
};

#pragma once

#include <cstdint>
#include <vector>

#include "tavro/folix/stroke.h"
#include "tavro/graphics/graphic.h"
#include "tavro/graphics/shape.h"

class CTavroPDFContent;
class ITavroDeviceContextBase;
struct TavroClipingInfo;
struct TavroPenInfo;

/// A shape that is a path, stroked with its line and filled with its background fill. Its line style is a
/// `tavro::DashKind`.
class TAVRO_API CTavroGraphicShape : public CTavroShape {
public:
    /// The bits of the operation. `kClip` alone paints nothing.
    static constexpr unsigned int kStroke = 1;
    static constexpr unsigned int kFill = 2;
    static constexpr unsigned int kClip = 4;

    /// An empty path that is stroked and filled.
    static CTavroGraphicShape* Create(CTavroDocBase* document);
    /// A whole path of a page. `content` becomes the owner; it, both references and `fill` may be null. Any dashes make
    /// the line style `Custom`. Null when memory is out, `content` refuses it, a reference names nothing of its kind
    /// or a number is not finite; any other exception passes. Either way nothing is left behind.
    static CTavroGraphicShape* Create(CTavroDocBase* document, CTavroPDFContent* content, TavroRef clipShape,
                                      TavroRef layer, CGSMatrix const& matrix, CShapeHorAnchoringType horAnchoring,
                                      CShapeHorAlignment horAlignment, double horOffset,
                                      CShapeVertAnchoringType vertAnchoring, CShapeVertAlignment vertAlignment,
                                      double vertOffset, __CTavroContour const& contour,
                                      std::vector<double> const& dashArray, double dashPhase, unsigned int operation,
                                      double lineWeight, double miterLimit, CGSLineCapStyle cap, CGSLineJoin join,
                                      std::uint32_t lineColor, CTavroFill const* fill);

    /// The path, in the shape's own space.
    CTavroGraphic const& GetGraphicRoot() const { return read(graphic_); }
    /// Changes made through this leave the bounds as they were; `AssignGraphic` of the result brings them up to date.
    CTavroGraphic& GetGraphicRootForWrite() { return write(graphic_); }
    /// Takes the subpaths, but not the flag, and their bounds. 1, or 0 for a point that is not finite.
    int AssignGraphic(__CTavroContour const& contour);

    unsigned int GetOperation() const { return read(operation_); }
    void SetOperation(unsigned int operation) { write(operation_) = operation; }
    double GetMiterLimit() const { return read(miterLimit_); }
    void SetMiterLimit(double limit) { writeFinite(miterLimit_, limit); }
    CGSLineCapStyle GetLineCapStyle() const { return read(cap_); }
    void SetLineCapStyle(CGSLineCapStyle cap) { write(cap_) = cap; }
    CGSLineJoin GetLineJoinStyle() const { return read(join_); }
    void SetLineJoinStyle(CGSLineJoin join) { write(join_) = join; }

    using CTavroShape::GetLineStyle;
    using CTavroShape::SetLineStyle;
    /// Answers the line style.
    int GetLineStyle(std::vector<double>& dashArray, double& dashPhase) const;
    /// The line style becomes what `CalcDashing` makes of the dashes at the present line weight, so set that first.
    void SetLineStyle(std::vector<double> const& dashArray, double dashPhase);

    /// The bounds of the path, widened by half the line weight when it is stroked.
    CTavroRect getBoundsWithLineWeight() const;
    CTavroRect getShapeBounds() const override { return getBoundsWithLineWeight(); }

    /// Empty when the copy fails.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    std::uint64_t SizeOf(bool all) const override;

    /// True also when there was nothing to paint or to see. A shape with a clip needs `cache`.
    bool draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
              Folix_Export::PDFRECT const* clip) override;
    /// Selects the whole shape, in rectangle and page mode only, and only when a page is among its owners.
    bool identify(TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& rectangle, CTavroSelectionType mode,
                  std::vector<TavroSelectionItem*>& items, TavroRef reference) override;
    bool getBBox(TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& clip,
                 std::vector<TavroBBox>& boxes) override;
    /// A path that is not filled must itself come within half its line weight of `clip`, unless it has more than 8,192
    /// corners.
    bool objectIsVisible(TavroDeviceContextInfo const* info, CTavroRect const& bounds,
                         Folix_Export::PDFRECT const* clip, Folix_Export::PDFRECT* visible) const override;

    /// Makes this path the clip of a drawing record, which then points into this shape.
    void describeAsClip(TavroClipingInfo& record) const;

protected:
    CTavroGraphicShape(CTavroDocBase* document, CTavroObjType type) : CTavroShape(document, type) {}

    /// The arguments of the long factories.
    struct Recipe;
    /// Completes what a short factory has made, or discards it.
    static CTavroGraphicShape* complete(CTavroGraphicShape* fresh, Recipe const& recipe);

private:
    bool follow(Recipe const& recipe);
    bool announceClip(ITavroDeviceContextBase& device, Folix_Export::PDFRECT const* view) const;
    bool paint(TavroDeviceContextInfo const& info, TavroDeviceContextCache* cache,
               Folix_Export::PDFRECT const* view) const;
    void describePen(TavroPenInfo& pen) const;

    CTavroGraphic graphic_;
    CTavroRect bounds_;  ///< Always a proper rectangle.
    unsigned int operation_ = kStroke | kFill;
    double miterLimit_ = 10.0;
    CGSLineJoin join_ = CGSLineJoin::Miter;
    CGSLineCapStyle cap_ = CGSLineCapStyle::Butt;
    std::vector<double> dashArray_;
    double dashPhase_ = 0.0;
};

/// A path that clips the content objects which name it as their clip polygon. The model's clipping collection holds it.
/// Drawing it announces the clip to the device and paints nothing.
class TAVRO_API CTavroClipShape : public CTavroGraphicShape {
public:
    static CTavroClipShape* Create(CTavroDocBase* document);
    /// As for a graphic shape without clip, dashes or fill, whose line weight, miter limit and line colour are 0.
    static CTavroClipShape* Create(CTavroDocBase* document, CTavroPDFContent* content, TavroRef layer,
                                   CGSMatrix const& matrix, CShapeHorAnchoringType horAnchoring,
                                   CShapeHorAlignment horAlignment, double horOffset,
                                   CShapeVertAnchoringType vertAnchoring, CShapeVertAlignment vertAlignment,
                                   double vertOffset, __CTavroContour const& contour, unsigned int operation);

    /// `SetTavroClipPolygonRef` calls these; they answer the new count. The count is only information: the user is not
    /// recorded, removing a user does not lower it, it may fall below 0, and nothing happens when it reaches 0.
    int attachClipShape(TavroRef /*user*/) { return ++write(attachCount_); }
    int detachClipShape(TavroRef /*user*/) { return --write(attachCount_); }
    int getAttachCount() const { return read(attachCount_); }

    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    /// The copy starts with the source's count.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;

protected:
    explicit CTavroClipShape(CTavroDocBase* document) : CTavroGraphicShape(document, CTavroObjType::ClipShape) {}

private:
    int attachCount_ = 0;
};

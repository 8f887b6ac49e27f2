/*
 * Builds, changes, copies and measures graphic shapes and the clip shapes derived from them. Both
 * long Create methods pack their arguments into a Recipe, and complete runs follow on a new
 * object, giving it out when every step succeeds and null when one is refused. AssignGraphic sets
 * the path and its cached bounds together, and getBoundsWithLineWeight widens those bounds by the
 * stroke. Clone starts from an empty object of the same class, while each CopyObject calls the
 * base version before copying its own fields.
 */
#include "tavro/graphics/graphic_shape.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <span>

#include "tavro/core/object_ptr.h"

using namespace tavro;

namespace {

// SizeOf counts with these fixed figures. One subpath with one segment of 4 points adds 25 + 25 +
// 4 * 16 = 114, on top of the base class size and 164.
constexpr std::uint64_t kOwnSize = 164;
constexpr std::uint64_t kSubpathSize = 25;
constexpr std::uint64_t kSegmentSize = 25;
constexpr std::uint64_t kPointSize = 16;

constexpr double kNegligibleWeight = 0.0001;

bool allFinite(std::span<double const> values) {
    return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

}  // namespace

// Arguments of one Create call, held partly by reference and span, so a Recipe must not outlive
// that call. Both callers fill it by position: a member moved or inserted here shifts their
// values. Members with defaults let a clip shape leave out dashes, pen and fill.
struct CTavroGraphicShape::Recipe {
    CTavroPDFContent* content;
    TavroRef clipShape;
    TavroRef layer;
    CGSMatrix const& matrix;
    CShapeHorAnchoringType horAnchoring;
    CShapeHorAlignment horAlignment;
    double horOffset;
    CShapeVertAnchoringType vertAnchoring;
    CShapeVertAlignment vertAlignment;
    double vertOffset;
    __CTavroContour const& contour;
    unsigned int operation;
    std::span<double const> dashArray{};
    double dashPhase = 0.0;
    double lineWeight = 0.0;
    double miterLimit = 0.0;
    CGSLineCapStyle cap = CGSLineCapStyle::Butt;
    CGSLineJoin join = CGSLineJoin::Miter;
    std::uint32_t lineColor = 0;
    CTavroFill const* fill = nullptr;

    bool hasFiniteNumbers() const {
        double const numbers[] = {horOffset, vertOffset, dashPhase, lineWeight, miterLimit};
        return allFinite(numbers) && allFinite(dashArray) && matrix.IsFinite();
    }
};

CTavroGraphicShape* CTavroGraphicShape::Create(CTavroDocBase* document) {
    return orOnFailure(nullptr, [&] { return new CTavroGraphicShape(document, CTavroObjType::GraphicShape); });
}

CTavroGraphicShape* CTavroGraphicShape::Create(CTavroDocBase* document, CTavroPDFContent* content, TavroRef clipShape,
                                               TavroRef layer, CGSMatrix const& matrix,
                                               CShapeHorAnchoringType horAnchoring, CShapeHorAlignment horAlignment,
                                               double horOffset, CShapeVertAnchoringType vertAnchoring,
                                               CShapeVertAlignment vertAlignment, double vertOffset,
                                               __CTavroContour const& contour, std::vector<double> const& dashArray,
                                               double dashPhase, unsigned int operation, double lineWeight,
                                               double miterLimit, CGSLineCapStyle cap, CGSLineJoin join,
                                               std::uint32_t lineColor, CTavroFill const* fill) {
    return complete(Create(document),
                    {content,       clipShape,     layer,      matrix,  horAnchoring, horAlignment, horOffset,
                     vertAnchoring, vertAlignment, vertOffset, contour, operation,    dashArray,    dashPhase,
                     lineWeight,    miterLimit,    cap,        join,    lineColor,    fill});
}

CTavroGraphicShape* CTavroGraphicShape::complete(CTavroGraphicShape* fresh, Recipe const& recipe) {
    // Holds the new object until release, so a refused step does not hand out a half-built shape.
    // A null from Create ends here as null too.
    Unfinished<CTavroGraphicShape> shape(fresh);
    try {
        return shape && shape->follow(recipe) ? shape.release() : nullptr;
    } catch (std::bad_alloc const&) {
        // Running out of memory reads as a plain failure; other exceptions go on to the caller.
        return nullptr;
    }
}

bool CTavroGraphicShape::follow(Recipe const& recipe) {
    // The numbers are tested before anything is set, since a NaN or infinity would spread into
    // later coordinates.
    if (!recipe.hasFiniteNumbers() || !AssignGraphic(recipe.contour)) return false;
    SetTransformMatrix(recipe.matrix);
    SetHorPlacement(recipe.horAnchoring, recipe.horAlignment, recipe.horOffset);
    SetVertPlacement(recipe.vertAnchoring, recipe.vertAlignment, recipe.vertOffset);
    // An empty array leaves the line style untouched; a filled one makes it custom whatever its
    // pattern.
    if (!recipe.dashArray.empty()) {
        dashArray_.assign(recipe.dashArray.begin(), recipe.dashArray.end());
        dashPhase_ = recipe.dashPhase;
        SetLineStyle(static_cast<int>(DashKind::Custom));
    }
    operation_ = recipe.operation;
    miterLimit_ = recipe.miterLimit;
    cap_ = recipe.cap;
    join_ = recipe.join;
    SetLineWeight(recipe.lineWeight);
    SetLineColor(recipe.lineColor);
    SetBackgroundFill(recipe.fill);
    // The clip comes last: discarding the shape would not take its count back.
    return SetTavroPDFContentRef(recipe.content) && SetTavroPDFLayerRef(recipe.layer) &&
           SetTavroClipPolygonRef(recipe.clipShape);
}

int CTavroGraphicShape::AssignGraphic(__CTavroContour const& contour) {
    TDBAssertWriteAllowed(this);
    // A refused contour leaves the old path and its bounds in place.
    if (!contour.IsFinite()) return 0;
    graphic_.assignSubpaths(contour);
    // bounds_ is a cache of the path's box, so whatever replaces graphic_ must renew it as well.
    bounds_ = graphic_.GetBounds(nullptr);
    return 1;
}

int CTavroGraphicShape::GetLineStyle(std::vector<double>& dashArray, double& dashPhase) const {
    dashArray = read(dashArray_);
    dashPhase = dashPhase_;
    return GetLineStyle();
}

void CTavroGraphicShape::SetLineStyle(std::vector<double> const& dashArray, double dashPhase) {
    TDBAssertWriteAllowed(this);
    // Numbers that are not finite are dropped silently, with the former dashes kept.
    if (!allFinite(dashArray) || !std::isfinite(dashPhase)) return;
    dashArray_ = dashArray;
    dashPhase_ = dashPhase;
    // The style is derived from the dashes at the present line weight, so set the weight first.
    SetLineStyle(static_cast<int>(CalcDashing(dashArray_, GetLineWeight())));
}

CTavroRect CTavroGraphicShape::getBoundsWithLineWeight() const {
    double const weight = std::abs(GetLineWeight());
    if (!(operation_ & kStroke) || weight <= kNegligibleWeight) return bounds_;
    double const margin = weight / 2;
    // Half the stroke lies outside the path, and top is the larger y. Weight 3 turns left 10, top
    // 50, right 40, bottom 20 into 8.5, 51.5, 41.5, 18.5.
    return {bounds_.left - margin, bounds_.top + margin, bounds_.right + margin, bounds_.bottom - margin};
}

CTDBObjectPtr CTavroGraphicShape::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(Create(document), details, OnFailedCopy::DiscardClone);
}

void CTavroGraphicShape::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroGraphicShape>(source);
    CTavroShape::CopyObject(other, details);
    // A field added to the class must be copied here too, or copies keep its default.
    graphic_ = other.graphic_;
    bounds_ = other.bounds_;
    operation_ = other.operation_;
    miterLimit_ = other.miterLimit_;
    join_ = other.join_;
    cap_ = other.cap_;
    dashArray_ = other.dashArray_;
    dashPhase_ = other.dashPhase_;
}

CTDBObject* CTavroGraphicShape::backupCopy() const { return snapshotOf(*this); }

std::uint64_t CTavroGraphicShape::SizeOf(bool all) const {
    std::uint64_t size = CTavroShape::SizeOf(all) + kOwnSize;
    for (CTavroSubpath const& subpath : graphic_) {
        size += kSubpathSize;
        for (CTavroGraphicsSegment const& segment : subpath) size += kSegmentSize + kPointSize * segment.size();
    }
    return size;
}

CTavroClipShape* CTavroClipShape::Create(CTavroDocBase* document) {
    return orOnFailure(nullptr, [&] { return new CTavroClipShape(document); });
}

CTavroClipShape* CTavroClipShape::Create(CTavroDocBase* document, CTavroPDFContent* content, TavroRef layer,
                                         CGSMatrix const& matrix, CShapeHorAnchoringType horAnchoring,
                                         CShapeHorAlignment horAlignment, double horOffset,
                                         CShapeVertAnchoringType vertAnchoring, CShapeVertAlignment vertAlignment,
                                         double vertOffset, __CTavroContour const& contour, unsigned int operation) {
    // The cast holds because the object comes from this class's own Create. The null is the clip
    // reference: a clip shape gets no clip of its own here.
    return static_cast<CTavroClipShape*>(
        complete(Create(document), {content, nullptr, layer, matrix, horAnchoring, horAlignment, horOffset,
                                    vertAnchoring, vertAlignment, vertOffset, contour, operation}));
}

CTDBObjectPtr CTavroClipShape::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    // Repeated from the base class because Create means this class's version here.
    return cloneInto(Create(document), details, OnFailedCopy::DiscardClone);
}

void CTavroClipShape::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroClipShape>(source);
    CTavroGraphicShape::CopyObject(other, details);
    attachCount_ = other.attachCount_;
}

CTDBObject* CTavroClipShape::backupCopy() const { return snapshotOf(*this); }

/*
 * Keeps the placement and look of a shape and changes them under write checks. Scale, rotation,
 * skew and offset share one matrix, so the scale and rotation setters read the present values from
 * it, compose a new matrix and pass that to SetTransformMatrix. The placement setters write an
 * offset straight into the matrix and are refused while the shape is wrapped inline.
 */
#include "tavro/graphics/shape.h"

#include <cmath>

#include "tavro/core/collections.h"

using namespace tavro;

namespace {

constexpr std::uint64_t kOwnSize = 112;
// In radians, since the angle goes to std::tan; about 0.57 degrees.
constexpr double kNegligibleSkew = 0.01;
// At or below this, zero and negative values included, the present scale is not used as a divisor
// and the matrix is composed anew.
constexpr double kCollapsedScale = 0.01;

/// Scale, then the skew of `current`, then rotation, at the offsets of `current`.
CGSMatrix rebuilt(CGSMatrix const& current, double scaleX, double scaleY, double angle) {
    CGSMatrix matrix{.a = scaleX, .d = scaleY};
    if (double const skew = GetSkewAngle(current); std::abs(skew) > kNegligibleSkew) {
        matrix.Concat({.c = std::tan(skew)});
    }
    // Concat applies its argument after what is already there. With scales 2 and 3, no skew and a
    // quarter turn, the matrix becomes (0, 2, -3, 0), so the point (1, 0) lands on (0, 2).
    matrix.Concat({std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)});
    // The offsets are set last, because an offset present before the rotation would be turned with
    // the rest and move the shape.
    matrix.e = toSinglePrecision(current.e);
    matrix.f = toSinglePrecision(current.f);
    return matrix;
}

}  // namespace

CTavroShape* CTavroShape::CreateShape(CTavroDocBase* document) {
    return orOnFailure(nullptr, [&] { return new CTavroShape(document, CTavroObjType::Shape); });
}

void CTavroShape::SetTransformMatrix(CGSMatrix const& matrix) {
    TDBAssertWriteAllowed(this);
    // A matrix with an infinite or NaN entry is dropped without a report, and the former one
    // stays.
    if (matrix.IsFinite()) transform_ = matrix;
}

void CTavroShape::SetRotation(double angle) {
    SetTransformMatrix(rebuilt(transform_, GetXScale(), GetYScale(), angle));
}

// The ratio is applied before the existing matrix, so rotation, skew and offset survive. Going
// from 2 to 3 multiplies `a` and `b` by 1.5 and leaves the other four entries alone.
void CTavroShape::SetXScale(double scale) {
    double const present = GetXScale();
    SetTransformMatrix(present <= kCollapsedScale ? rebuilt(transform_, scale, GetYScale(), GetRotation())
                                                  : CGSMatrix{.a = scale / present}.Concat(transform_));
}

void CTavroShape::SetYScale(double scale) {
    double const present = GetYScale();
    SetTransformMatrix(present <= kCollapsedScale ? rebuilt(transform_, GetXScale(), scale, GetRotation())
                                                  : CGSMatrix{.d = scale / present}.Concat(transform_));
}

bool CTavroShape::SetHorPlacement(CShapeHorAnchoringType anchoring, CShapeHorAlignment alignment, double offset) {
    if (write(wrappingType_) == kInlineWrapping) return false;
    if (alignment == CShapeHorAlignment::ByOffset) {
        // The offset matters for ByOffset alone; with another alignment it is ignored and the
        // matrix stays. It is tested before the first assignment, so a refusal changes nothing.
        if (!std::isfinite(offset)) return false;
        transform_.e = offset;
    }
    horAnchoring_ = anchoring;
    horAlignment_ = alignment;
    return true;
}

bool CTavroShape::SetVertPlacement(CShapeVertAnchoringType anchoring, CShapeVertAlignment alignment, double offset) {
    if (write(wrappingType_) == kInlineWrapping) return false;
    if (alignment == CShapeVertAlignment::ByOffset) {
        if (!std::isfinite(offset)) return false;
        transform_.f = offset;
    } else if (anchoring == CShapeVertAnchoringType::OffsetOnly) {
        // This anchoring has nothing but an offset to go by, so it is refused with an alignment
        // that would ignore the offset.
        return false;
    }
    vertAnchoring_ = anchoring;
    vertAlignment_ = alignment;
    return true;
}

CTDBObjectPtr CTavroShape::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(CreateShape(document), details, OnFailedCopy::DiscardClone);
}

void CTavroShape::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroShape>(source);
    CTavroObjectOfContent::CopyObject(other, details);
    width_ = other.width_;
    height_ = other.height_;
    backgroundFill_ = other.backgroundFill_;
    lineColor_ = other.lineColor_;
    lineWeight_ = other.lineWeight_;
    lineType_ = other.lineType_;
    lineStyle_ = other.lineStyle_;
    wrappingType_ = other.wrappingType_;
    zOrder_ = other.zOrder_;
    isArtifact_ = other.isArtifact_;
    horAnchoring_ = other.horAnchoring_;
    vertAnchoring_ = other.vertAnchoring_;
    horAlignment_ = other.horAlignment_;
    vertAlignment_ = other.vertAlignment_;
    altText_ = other.altText_;
    hyperlinkId_ = other.hyperlinkId_;
    transform_ = other.transform_;
}

CTDBObject* CTavroShape::backupCopy() const { return snapshotOf(*this); }

// The shape's own part is a fixed figure, so a new field does not show in the result until
// kOwnSize is changed by hand.
std::uint64_t CTavroShape::SizeOf(bool all) const {
    return CTavroObjectOfContent::SizeOf(all) + kOwnSize + (backgroundFill_ ? backgroundFill_->SizeOf(all) : 0);
}

bool CTavroClippingColl::addClipping(CTavroShape const* clipShape) { return addMember(clipShape); }

// Shapes that stand in a line of text.
#include <algorithm>
#include <cmath>

#include "tavro/core/object_ptr.h"
#include "tavro/graphics/shape.h"
#include "tavro/text/paragraph.h"

using namespace tavro;

namespace {

using enum CTavroObjType;

constexpr double kTolerance = 0.01;
/// The weight of a picture or text box without an outline, which takes no room at all.
constexpr double kFrameless = -1.0;
// Keeps a coloured outline of weight 0 apart from no outline at all, as 0.02 exceeds kTolerance.
constexpr double kHairline = 0.02;
constexpr double kDefectWithoutOutline = 0.5;
/// Heavy outlines are made room for in steps of this many points.
constexpr double kWeightStep = 1.5;

double outlineWeight(CTavroShape const& shape);

double heaviestMember(CTavroShape const& group) {
    // Groups in groups recurse through outlineWeight, so the depth is limited here.
    vaultbase::NestingGuard const guard;
    // Starting at 0 hides frameless members: a group of plain pictures weighs 0, not -1, and gets
    // a defect of 0.5.
    double heaviest = 0.0;
    for (TavroRef const reference : group.GetCollection()) {
        auto const child = openForRead(reference);
        if (auto const* const member = kindCast<CTavroShape>(child.get(), Group, Image, GraphicShape, TextBox)) {
            heaviest = std::max(heaviest, outlineWeight(*member));
        }
    }
    return heaviest;
}

double outlineWeight(CTavroShape const& shape) {
    if (shape.IsTypeOf(Group)) return heaviestMember(shape);
    if (shape.GetLineColor() == kNoColor) return shape.IsTypeOf(TextBox) || shape.IsTypeOf(Image) ? kFrameless : 0.0;
    return shape.GetLineWeight() == 0.0 ? kHairline : shape.GetLineWeight();
}

bool placeBeside(CTavroParagraph& paragraph, CTavroShape const& shape) {
    // The shape becomes a sibling at the paragraph's place; a paragraph without an owner takes it
    // as a child.
    auto const owner = openForWrite(paragraph.GetOwnerRef());
    return owner ? owner->InsertChild(&shape, owner->FindObject(paragraph.GetReference())) : paragraph.AddChild(&shape);
}

}  // namespace

double CTavroShape::CalcWordShapeInlineDefect(CTavroShape const& shape) {
    double weight = outlineWeight(shape);
    if (weight < -kTolerance) return 0.0;
    if (weight <= kTolerance) return kDefectWithoutOutline;
    if (std::abs(weight - kHairline) <= kTolerance) weight = 0.0;
    if (1.0 - weight >= -kTolerance) return 1.0 - weight;
    // Weight 3 gives floor(2.25 / 1.5) * 1.5 + 1 - 3 = -0.5. Weights up to about 1 took the line
    // above, so 0.75 gives 0.25 and a hairline, reset to 0, gives 1.
    return std::floor((weight - kWeightStep / 2) / kWeightStep) * kWeightStep + 1.0 - weight;
}

CTavroParItem* CTavroParagraph::AddInlineShape(CTavroShape* shape) {
    CTavroParItem* item = GetTailItem();
    auto const writable = openForWrite<CTavroShape>(shape ? shape->GetReference() : nullptr);
    // ID 0 is refused before anything moves, since the item refers to the shape by its ID.
    if (!writable || writable->GetID() == 0 || !placeBeside(*this, *writable)) return nullptr;
    writable->SetWrappingType(CTavroShape::kInlineWrapping);
    // An empty last item is reused rather than left standing before the shape.
    if (!item || !item->IsContentEmpty()) item = AppendItem();
    item->SetInlineShapeID(writable->GetID());
    return item;
}

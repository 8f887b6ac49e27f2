/*
 * Resolves text and paragraph styles through their chain of styles, and works out which properties
 * a run must state on top of its style. Text properties are merged over the whole chain into one
 * set, while a paragraph value comes from the first style in the walk that sets it. The override
 * step compares that merged set and the run's own set with one shared set of defaults. Copying
 * runs the base class step first, then each level adds its own fields.
 */
#include "tavro/text/styles.h"

#include <algorithm>

#include "tavro/core/collections.h"

using namespace tavro;

namespace {

using ParSet = CTavroParStyleSet;

constexpr std::uint64_t kParStyleSize = 84;

// Properties left out here, such as the font and its size, have no default, so
// ProcessStyleOverrides never resets them.
CTavroTextStyleSet defaultTextProperties() {
    CTavroTextStyleSet defaults;
    defaults.SetTextColor(0);
    defaults.SetCharSpacing(0.0);
    defaults.SetTextScale(CTavroTextStyleSet::kUnscaled);
    defaults.SetTextRising(0.0);
    defaults.SetFontWeight(CTavroTextStyleSet::kNormalWeight);
    defaults.SetItalic(0);
    defaults.SetUnderline(CTavroTextStyleSet::st_NoEffect, kNoColor);
    defaults.SetRightToLeft(0);
    return defaults;
}

}  // namespace

CTavroTextStyle* CTavroTextStyle::CreateTextStyle(CTavroDocBase* document) {
    return orOnFailure(nullptr, [&] { return new CTavroTextStyle(document, CTavroObjType::TextStyle); });
}

CTavroTextStyleSet const& CTavroTextStyle::GetTextStyleDefaults() {
    // Built on the first call and never deleted, so the returned reference stays valid even while
    // other statics are being destroyed.
    static auto const* const defaults = new CTavroTextStyleSet(defaultTextProperties());
    return *defaults;
}

void CTavroTextStyle::GetActualTextStyleData(CTavroTextStyleSet& properties) const {
    CTavroTextStyleSet resolved;
    anyInChain<CTavroTextStyle>([&](CTavroTextStyle const& style) {
        // Ids already in resolved are skipped, so a style met earlier in the walk wins; returning
        // false lets the walk go on.
        resolved.AddMissingProperties(style.textProperties_, false);
        return false;
    });
    properties = std::move(resolved);
}

CTavroTextStyleSet CTavroTextStyle::ProcessStyleOverrides(CTavroTextStyleSet const& runProperties) const {
    CTavroTextStyleSet styleData;
    GetActualTextStyleData(styleData);
    return ProcessStyleOverrides(styleData, runProperties);
}

// Expects styleData to be merged already, as GetActualTextStyleData does. Say the style has
// character spacing 2 and the default is 0: a run with 2 yields nothing, a run with 3 yields 3,
// and a run with 0 or with no spacing yields 0. The first loop drops that explicit 0 because it
// equals the default, and the second puts it back because the style would otherwise show 2.
CTavroTextStyleSet CTavroTextStyle::ProcessStyleOverrides(CTavroTextStyleSet const& styleData,
                                                          CTavroTextStyleSet const& runProperties) {
    CTavroTextStyleSet const& defaults = GetTextStyleDefaults();
    CTavroTextStyleSet overrides;
    for (auto const& own : runProperties.GetProperties()) {
        if (!styleData.HoldsProperty(own) && !defaults.HoldsProperty(own)) overrides.SetProperty(own);
    }
    // Where the style leaves the default and the run does not follow it, the run must go back to the default.
    for (auto const& styled : styleData.GetProperties()) {
        auto const all = defaults.GetProperties();
        auto const standard = std::ranges::find(all, styled.GetID(), &CTavroTextStyleSet::CStyleItem::GetID);
        // A styled property without a default has nothing to go back to, so the style's value
        // stays in force.
        if (standard == all.end() || *standard == styled) continue;
        if (overrides.CheckProperty(styled.GetPropertyID()) || runProperties.HoldsProperty(styled)) continue;
        overrides.SetProperty(*standard);
    }
    return overrides;
}

CTDBObjectPtr CTavroTextStyle::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(CreateTextStyle(document), details, OnFailedCopy::DiscardClone);
}

void CTavroTextStyle::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroTextStyle>(source);
    CTavroDocStyle::CopyObject(other, details);
    textProperties_ = other.textProperties_;
}

CTDBObject* CTavroTextStyle::backupCopy() const { return snapshotOf(*this); }

std::uint64_t CTavroTextStyle::SizeOf(bool all) const { return CTavroDocStyle::SizeOf(all) + textProperties_.SizeOf(); }

CTavroParStyle* CTavroParStyle::CreateTavroParStyle(CTavroDocBase* document) {
    return orOnFailure(nullptr, [&] { return new CTavroParStyle(document); });
}

// The getter reports whether a style sets the property and writes it to value; the walk stops at
// the first style that does, and fallback is used when none does.
template <class Value>
Value CTavroParStyle::inherited(bool (ParSet::*getter)(Value&) const noexcept, Value fallback) const {
    Value value{};
    auto const setsIt = [&](CTavroParStyle const& style) { return (style.parProperties_.*getter)(value); };
    return anyInChain<CTavroParStyle>(setsIt) ? value : fallback;
}

double CTavroParStyle::GetLeftIndentInPoints() const { return inherited(&ParSet::GetLeftIndentInPoints); }
double CTavroParStyle::GetFirstLineIndentInPoints() const { return inherited(&ParSet::GetFirstLineIndentInPoints); }
double CTavroParStyle::GetRightIndentInPoints() const { return inherited(&ParSet::GetRightIndentInPoints); }
double CTavroParStyle::GetBeforeSpacing() const { return inherited(&ParSet::GetBeforeSpacing); }
double CTavroParStyle::GetAfterSpacing() const { return inherited(&ParSet::GetAfterSpacing); }
CTavroParAlignment CTavroParStyle::GetAlignment() const { return inherited(&ParSet::GetAlignment); }
double CTavroParStyle::GetLineSpacing() const { return inherited(&ParSet::GetLineSpacing, ParSet::kSingleSpacing); }
CTavroLineSpacing CTavroParStyle::GetLineSpacingType() const { return inherited(&ParSet::GetLineSpacingType); }
std::uint32_t CTavroParStyle::GetOutlineLevel() const { return inherited(&ParSet::GetOutlineLevel, kNoOutlineLevel); }
std::uint32_t CTavroParStyle::GetRightToLeftWriting() const { return inherited(&ParSet::GetWritingDirection); }

CTDBObjectPtr CTavroParStyle::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    // The failure policy differs from the one CTavroTextStyle::Clone passes, so the two classes
    // must not be assumed to treat a failed copy alike.
    return cloneInto(CreateTavroParStyle(document), details, OnFailedCopy::KeepPartialClone);
}

void CTavroParStyle::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroParStyle>(source);
    CTavroTextStyle::CopyObject(other, details);
    parProperties_ = other.parProperties_;
    reservedWide_ = other.reservedWide_;
    reservedWord_ = other.reservedWord_;
}

CTDBObject* CTavroParStyle::backupCopy() const { return snapshotOf(*this); }

std::uint64_t CTavroParStyle::SizeOf(bool all) const { return CTavroTextStyle::SizeOf(all) + kParStyleSize; }

bool CTavroParStyleCol::AddStyle(CTavroParStyle const* style) { return addMember(style); }

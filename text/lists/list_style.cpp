/*
 * Keeps the text settings and left indents of a list's levels in one array, with the level checked
 * on the way in and out. A new style indents each level further than the one before; callers can
 * then replace a level's settings whole, or only the indents. Copying a style replaces all its
 * levels together.
 */
#include "tavro/text/list_style.h"

#include <algorithm>
#include <cmath>

#include "tavro/core/collections.h"
#include "tavro/tpal/numeric.h"

using namespace tavro;

namespace {

constexpr std::uint64_t kOwnSize = 1368;
constexpr int kTwipsPerLevel = 600;
/// Keeps a value that is a whole number of twips but for its rounding error from losing one.
constexpr double kIndentSlack = 0.0005;

}  // namespace

CTavroListStyleSet::~CTavroListStyleSet() = default;

bool CTavroListStyleSet::IsInitialized() const noexcept {
    double size = 0.0;
    double scale = 0.0;
    // A size or scale that is missing, zero or negative leaves the settings uninitialised.
    return GetFontID() != 0 && GetFontSize(size) && size > 0.0 && GetTextScale(scale) && scale > 0.0;
}

CTavroListStyle::CTavroListStyle(CTavroDocBase* document) : CTavroDocStyle(document, CTavroObjType::ListStyle) {
    for (std::uint32_t level = 0; level < kLevelCount; ++level) {
        // Level 0 gets 0 twips, level 1 gets 600 and level 2 gets 1200.
        levels_[level].SetLeftIndentInTwips(static_cast<int>(level) * kTwipsPerLevel);
    }
}

CTavroListStyle* CTavroListStyle::CreateListStyle(CTavroDocBase* document) {
    return orOnFailure(nullptr, [&] { return new CTavroListStyle(document); });
}

CTavroListStyleSet const* CTavroListStyle::GetListStyleProperty(std::uint32_t level) const {
    // The pointer leads into the style itself, so a later SetListStyleProperty for the level
    // changes what it shows.
    return level < read(levels_).size() ? &levels_[level] : nullptr;
}

bool CTavroListStyle::SetListStyleProperty(CTavroListStyleSet const& settings, std::uint32_t level) {
    if (level >= write(levels_).size()) return false;
    levels_[level] = settings;
    return true;
}

void CTavroListStyle::InitIndents(std::vector<double> const& indents) {
    // Surplus indents are ignored. A level without one, or with a NaN or an infinity, keeps the
    // indent that it has.
    std::size_t const count = std::min(indents.size(), write(levels_).size());
    for (std::size_t level = 0; level < count; ++level) {
        if (!std::isfinite(indents[level])) continue;
        // Rounds down, also below zero: at 20 twips to the point, -0.33 points gives -6.59 and so
        // -7.
        double const twips = std::floor((indents[level] + kIndentSlack) * kTwipsPerPoint);
        levels_[level].SetLeftIndentInTwips(truncateTo<int>(twips));
    }
}

CTDBObjectPtr CTavroListStyle::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(CreateListStyle(document), details, OnFailedCopy::DiscardClone);
}

void CTavroListStyle::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroListStyle>(source);
    CTavroDocStyle::CopyObject(other, details);
    levels_ = other.levels_;
}

CTDBObject* CTavroListStyle::backupCopy() const { return snapshotOf(*this); }

std::uint64_t CTavroListStyle::SizeOf(bool all) const { return CTavroDocStyle::SizeOf(all) + kOwnSize; }

bool CTavroListStyleCol::AddListStyle(CTavroListStyle const* style) { return addMember(style); }

/*
 * Finds the named dash style that a dash array amounts to. An array without gaps is solid;
 * otherwise its lengths, measured in line weights, are compared with each pattern in turn, and an
 * array that fits none is custom.
 */
#include <cmath>
#include <numeric>
#include <string_view>

#include "tavro/folix/stroke.h"

using tavro::DashKind;

namespace {

constexpr double kTolerance = 0.05;  // line weights

struct Pattern {
    DashKind kind;
    std::string_view lengths;  ///< One digit for each dash and gap.
};

constexpr Pattern kPatterns[] = {
    {DashKind::ShortDash, "31"},
    {DashKind::ShortDot, "11"},
    {DashKind::ShortDashDot, "3111"},
    {DashKind::ShortDashDotDot, "311111"},
    {DashKind::Dot, "13"},
    {DashKind::Dash, "43"},
    {DashKind::LongDash, "83"},
    {DashKind::DashDot, "4313"},
    {DashKind::LongDashDot, "8313"},
    {DashKind::LongDashDotDot, "831313"},
};

/// In an array of odd length every entry is a dash and a gap by turns.
bool hasGaps(std::vector<double> const& dashArray) {
    // An array of one entry, 3, has its gap at index 1, which wraps to entry 0. An empty array has
    // none, which also keeps it away from the divisions by its size below.
    for (std::size_t gap = 1; gap < 2 * dashArray.size(); gap += 2) {
        if (dashArray[gap % dashArray.size()] != 0.0) return true;
    }
    return false;
}

bool repeats(std::vector<double> const& dashArray, double unit, std::string_view lengths) {
    // Comparing over the common period lets 3 1 3 1 match "31".
    std::size_t const period = std::lcm(dashArray.size(), lengths.size());
    for (std::size_t index = 0; index < period; ++index) {
        double const deviation = dashArray[index % dashArray.size()] / unit - (lengths[index % lengths.size()] - '0');
        // Written so that NaN fails.
        if (!(std::abs(deviation) <= kTolerance)) return false;
    }
    return true;
}

}  // namespace

DashKind CalcDashing(std::vector<double> const& dashArray, double lineWeight) noexcept {
    if (!hasGaps(dashArray)) return DashKind::Solid;
    double const unit = lineWeight == 0.0 ? 1.0 : std::abs(lineWeight);
    for (auto const& [kind, lengths] : kPatterns) {
        if (repeats(dashArray, unit, lengths)) return kind;
    }
    return DashKind::Custom;
}

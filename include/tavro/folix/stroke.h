// How a path is stroked: its corners, its ends and its dashes.
#pragma once

#include <cstdint>
#include <vector>

#include "tavro/export.h"

enum class CGSLineJoin : std::uint32_t { Miter = 0, Round = 1, Bevel = 2 };
enum class CGSLineCapStyle : std::uint32_t { Butt = 0, Round = 1, Square = 2 };

namespace tavro {

/// The line styles of a graphic shape, with their dashes and gaps in line weights.
enum class DashKind : std::int32_t {
    Solid = 0,
    ShortDash = 1,        ///< 3 1
    ShortDot = 2,         ///< 1 1
    ShortDashDot = 3,     ///< 3 1 1 1
    ShortDashDotDot = 4,  ///< 3 1 1 1 1 1
    Dot = 5,              ///< 1 3
    Dash = 6,             ///< 4 3
    LongDash = 7,         ///< 8 3
    DashDot = 8,          ///< 4 3 1 3
    LongDashDot = 9,      ///< 8 3 1 3
    LongDashDotDot = 10,  ///< 8 3 1 3 1 3
    Custom = 11,          ///< As the dash array says.
};

}  // namespace tavro

/// The kind whose pattern the alternating dash and gap lengths repeat, to a twentieth of the line weight. Without gaps
/// the line is solid. A hairline (weight 0) is measured as one point wide.
TAVRO_API tavro::DashKind CalcDashing(std::vector<double> const& dashArray, double lineWeight) noexcept;

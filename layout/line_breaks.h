// How line filling and the making of lines agree on where a line ends.
#pragma once

namespace ParagraphLayouter {

/// In points.
inline constexpr double kWrapTolerance = 0.01;

/// Line filling shows a wrap by an x that falls back: an element at `x` starts a new line when it lies that far left of
/// the x that the element before it reached. Where a hanging indent starts the next line further right, the element's
/// `wraps` says so instead.
constexpr bool hasWrapped(double previousX, double x) noexcept { return previousX - x > kWrapTolerance; }

}  // namespace ParagraphLayouter

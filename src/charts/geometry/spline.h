#pragma once

#include <span>
#include <vector>

#include "charts/geometry/device.h"
#include "charts/geometry/vec3.h"

// Natural cubic splines through points that are one step of the parameter apart. Fewer than two
// points come back as they are.

namespace norvu::inline charts {

/// Ten samples of each stretch, without repeats.
std::vector<device_point> line_smooth_points(std::span<const device_point> points);

/// The first point, and then two control points and the end of each stretch.
std::vector<vec3> line_bezier_points(std::span<const vec3> points);

}  // namespace norvu::inline charts

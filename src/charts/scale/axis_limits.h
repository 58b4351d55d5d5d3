#pragma once

#include <string_view>

#include "charts/geometry/box3d.h"

namespace norvu::inline engine {
struct graph_axis;
struct graph_def;
}  // namespace norvu::inline engine

namespace norvu::inline charts {

/// The scale limits of an axis, in order and in its units. Those that cannot be used are reported
/// under `name`, and replaced.
value_range gr_log_range(const graph_axis& axis, std::string_view name);

/// The data box with the limits of those axes that are not scaled automatically. For a surface they
/// can only widen it.
box3d graph_apply_axis_limits(box3d box, const graph_def& graph);

}  // namespace norvu::inline charts

#pragma once

#include "charts/data/dataset.h"
#include "charts/objects/draw_obj.h"

namespace norvu::inline charts {

/// Three axes, two back walls with their grid lines, and the title, projected as a surface in that
/// box is.
drawing surface_frame_new(const chart_context& context, const dataset_data& data, const box3d& box);

}  // namespace norvu::inline charts

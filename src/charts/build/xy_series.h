#pragma once

#include "charts/data/dataset.h"
#include "charts/objects/display_list.h"

namespace norvu::inline charts {

/// The bars of a dataset, or its lines with their areas, boxes and hi-lo bars.
drawing xy_dataset_draw(const chart_context& context, const dataset_data& data);

/// Adds the markers of those of its points that lie in the box. They are not clipped, so that one
/// on the edge is drawn whole.
void xy_point_marks(const dataset_data& data, const box3d& box, displist_func& marks);

}  // namespace norvu::inline charts

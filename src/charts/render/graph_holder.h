#pragma once

#include <optional>

#include "charts/objects/draw_obj.h"
#include "charts/objects/pick_list.h"

namespace norvu::inline charts {

/// What a rendering leaves with its graph, for picking and printing.
struct graph_holder {
  /// None when the graph's type is no kind.
  std::optional<drawing> tree;
  color_cell background;
  /// Of the standard font, by which the graph's size is measured.
  device_size character_size;
  /// From the tree's coordinates to pixels.
  xform view{};
  pick_list picks{};
};

}  // namespace norvu::inline charts

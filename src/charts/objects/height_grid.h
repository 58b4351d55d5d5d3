#pragma once

#include <array>
#include <vector>

#include "charts/objects/draw_obj.h"
#include "charts/objects/pick_list.h"
#include "charts/style/brush.h"

namespace norvu::inline charts {

/// Heights over the crossings of `nx` by `ny` grid lines.
struct height_grid {
  struct node {
    vec3 point;
    cell_address cell;
  };
  /// The nodes [i][j], [i+1][j], [i+1][j+1] and [i][j+1].
  using corners = std::array<const node*, 4>;

  int nx = 0;
  int ny = 0;
  std::vector<node> nodes{};  ///< Node [i][j] is at i * ny + j.

  box3d box() const;

  /// Calls `visit(corners, i, j)` for every facet, from the far corner of the usual views.
  template <class Visit>
  void for_each_facet(Visit visit) const {
    for (int j = ny - 2; j >= 0; --j) {
      for (int i = nx - 2; i >= 0; --i) {
        const node* near = &nodes[i * ny + j];
        visit(corners{near, near + ny, near + ny + 1, near + 1}, i, j);
      }
    }
  }
};

/// The pixels of a facet's corners, each with the cell of its height.
std::array<pick_vertex, 4> facet_vertices(const height_grid::corners& facet, const xform& view);

}  // namespace norvu::inline charts

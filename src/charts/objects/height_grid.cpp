/*
 * Boxes the nodes of a grid and projects a facet's corners to pixels for picking.
 */
#include "charts/objects/height_grid.h"

namespace norvu::inline charts {

box3d height_grid::box() const {
  box3d box;
  for (const node& each : nodes) box = box3d_extend(box, each.point);
  return box;
}

std::array<pick_vertex, 4> facet_vertices(const height_grid::corners& facet, const xform& view) {
  std::array<pick_vertex, 4> vertices;
  for (std::size_t i = 0; i < facet.size(); ++i) {
    // A height comes from one cell, which therefore fills both halves of the pick_info.
    vertices[i] = {xform_project(view, facet[i]->point), {facet[i]->cell, facet[i]->cell}};
  }
  return vertices;
}

}  // namespace norvu::inline charts

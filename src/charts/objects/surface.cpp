/*
 * Draws a grid of heights as shaded facets under a mesh, on a surface or as PostScript. The
 * constructor settles one shade per facet, and both outputs look it up through `facet_color`, so a
 * later `rotate` moves the facets without changing their colours. Both walk the grid with
 * `for_each_facet`, and since later facets cover earlier ones, its order decides what is hidden.
 */
#include "charts/objects/surface.h"

#include "charts/chart_surface.h"
#include "charts/geometry/projection.h"
#include "files/print/postscript.h"

namespace norvu::inline charts {

namespace {

/// 0..1 from the bottom of the box to its top.
double relative_height(const height_grid::corners& facet, const box3d& box) {
  // Sums four corners and scales the box by four instead of taking a mean. Corners at 1, 1, 2 and
  // 2 in a box from 0 to 2 give (6 - 0) / (8 - 0) = 0.75. The box must have some height, as it is
  // the divisor.
  double sum = 0;
  for (const auto* corner : facet) sum += corner->point.z;
  return (sum - 4.0 * box.min.z) / (4.0 * box.max.z - 4.0 * box.min.z);
}

/// 0..1 from turned away from the light to facing it.
double relative_light(const height_grid::corners& facet) {
  return (quad_light(facet[0]->point, facet[1]->point, facet[2]->point, facet[3]->point) + 1) / 2;
}

/// Positive on one side of the line from `from` to `to`, negative on the other.
double side_of(device_point from, device_point to, device_point point) {
  // A cross product, zero for a point on the line. From (0, 0) to (10, 0), the point (5, 6) gives
  // 60 and (5, -4) gives -40.
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

}  // namespace

// The shades are sized from the member `grid_`, as the parameter has been moved from by then; this
// relies on `grid_` being declared before `shades_`. Only the pattern's address is kept, so the
// pattern must outlive the object.
surf_func::surf_func(height_grid grid, const line_brush& mesh, const fill_pattern& pattern,
                     const color_ramp& ramp, int shade)
    : grid_{std::move(grid)},
      mesh_{mesh},
      pattern_{&pattern},
      ramp_{ramp},
      shades_(grid_.nodes.size()) {
  const box3d box = box3d_pad(grid_.box());
  grid_.for_each_facet([&](const height_grid::corners& facet, int i, int j) {
    const double position =
        shade == graph_shade::light ? relative_light(facet) : relative_height(facet, box);
    shades_[i * grid_.ny + j] = static_cast<std::uint8_t>(ramp_index(position * ramp_count));
  });
}

// Overwrites the nodes, so successive rotations add up.
void surf_func::rotate(const projection& by) {
  for (height_grid::node& node : grid_.nodes) node.point = by.project_3d(node.point);
}

void surf_func::paint(const xform& view, const draw_target& target) const {
  grid_.for_each_facet([&](const height_grid::corners& facet, int i, int j) {
    const auto corners = facet_vertices(facet, view);
    paint_facet(corners, facet_color(i, j), i == 0 || j == 0, target.surface);
    target.picks.add(corners);
  });
}

/// A facet draws its two far edges; its near ones belong to the facets in front of it.
void surf_func::paint_facet(const std::array<pick_vertex, 4>& corners, const color_cell& color,
                            bool on_near_edge, chart_surface& surface) const {
  // The corners come in the order near, right, far, left, and the cuts below depend on it.
  const device_point near = corners[0].at, right = corners[1].at;
  const device_point far = corners[2].at, left = corners[3].at;
  const auto draw_mesh = [&](std::initializer_list<device_point> points) {
    if (!line_style_is_none(*mesh_.style)) surface.draw_lines(points, mesh_.color, *mesh_.style);
  };

  // The facet is cut along its left-right diagonal, and the far half goes first so that the near
  // half covers it where they overlap.
  surface.fill_polygon(std::array{right, far, left}, color, *pattern_);
  draw_mesh({right, far, left});
  surface.fill_polygon(std::array{left, right, near}, color, *pattern_);
  if (on_near_edge) draw_mesh({right, near, left});
  // Equal signs mean that near and far lie on the same side of the diagonal, which is then a
  // visible crease and needs its own line. With left (0, 0), right (10, 0) and near (5, 6), a far
  // corner at (5, 3) gives 30 * 60 and is folded; one at (5, -4) gives a negative product and is
  // not.
  const bool folded = side_of(left, right, far) * side_of(left, right, near) > 0;
  if (folded) draw_mesh({right, left});
}

void surf_func::postscript(const xform& view, ps_ctx& ps) const {
  // Drawn ten times too large and scaled down, the mesh comes out fine.
  constexpr double enlargement = 10;
  const xform enlarged = xform_compose(view, xform_scale(enlargement, enlargement));
  ps_line_style(ps, mesh_.style->index);
  ps_set_color(ps, mesh_.color.index);
  ps_scale(ps, 1 / enlargement, 1 / enlargement);
  grid_.for_each_facet([&](const height_grid::corners& facet, int i, int j) {
    const color_rgb color = facet_color(i, j).rgb;
    // PostScript takes operands before their operator, so colour, corners and count must be
    // written in this order ahead of the procedure that uses them.
    ps_put_rgb(ps, color.red, color.green, color.blue);
    for (const auto* corner : facet) {
      const vec3 at = paper_point(enlarged, corner->point);
      ps_put_point(ps, at.x, at.y);
    }
    ps_put_int(ps, static_cast<int>(facet.size()));
    line_style_is_none(*mesh_.style) ? ps_color_patch(ps) : ps_poly(ps);
  });
  // Undoes the reduction, so that objects written afterwards keep their size.
  ps_scale(ps, enlargement, enlargement);
}

}  // namespace norvu::inline charts

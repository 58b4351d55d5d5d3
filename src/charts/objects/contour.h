#pragma once

#include <functional>

#include "charts/objects/height_grid.h"

namespace norvu::inline charts {

/// Equally wide bands of height, and their colours.
struct contour_bands {
  double lo;
  double hi;
  int count;
  color_ramp ramp;

  double step() const { return (hi - lo) / count; }
  const color_cell& level_colour(double height) const;
};

/// A grid of heights seen from above, coloured band by band, with a line along each level. The
/// shapes are made as they are drawn, for there can be hundreds to a facet.
class contour_func final : public copyable<contour_func> {
 public:
  contour_func(height_grid grid, const line_brush& lines, const contour_bands& bands)
      : grid_{std::move(grid)}, lines_{lines}, bands_{bands} {}

  std::string_view class_name() const override { return "surf_func"; }
  box3d bound(const xform&, extents) const override { return grid_.box(); }
  void postscript(const xform& view, ps_ctx& ps) const override;
  void editable_postscript(const xform& view, editable_page& page) const override;

 private:
  using shape_visitor = std::function<void(const draw_obj&)>;
  using triangle = std::array<vec3, 3>;

  void paint(const xform& view, const draw_target& target) const override;

  void for_each_shape(const shape_visitor& visit) const;
  void visit_facet(const height_grid::corners& facet, const shape_visitor& visit) const;
  void visit_level(triangle corners, double level, const shape_visitor& visit) const;

  height_grid grid_;
  line_brush lines_;
  contour_bands bands_;
};

}  // namespace norvu::inline charts

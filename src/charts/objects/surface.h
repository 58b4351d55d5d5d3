#pragma once

#include <cstdint>

#include "charts/objects/height_grid.h"

namespace norvu::inline charts {

/// A grid of heights drawn as shaded facets under a mesh.
class surf_func final : public copyable<surf_func> {
 public:
  /// With `graph_shade::light` a facet takes its shade from its slope, otherwise from its height.
  surf_func(height_grid grid, const line_brush& mesh, const fill_pattern& pattern,
            const color_ramp& ramp, int shade);

  std::string_view class_name() const override { return "surf_func"; }
  void rotate(const projection& by) override;
  box3d bound(const xform&, extents) const override { return grid_.box(); }
  void postscript(const xform& view, ps_ctx& ps) const override;
  void editable_postscript(const xform& view, editable_page& page) const override;

 private:
  void paint(const xform& view, const draw_target& target) const override;
  void paint_facet(const std::array<pick_vertex, 4>& corners, const color_cell& color,
                   bool on_near_edge, chart_surface& surface) const;

  const color_cell& facet_color(int i, int j) const { return ramp_[shades_[i * grid_.ny + j]]; }

  height_grid grid_;
  line_brush mesh_;
  const fill_pattern* pattern_;
  color_ramp ramp_;
  /// By the facet's first corner.
  std::vector<std::uint8_t> shades_;
};

}  // namespace norvu::inline charts

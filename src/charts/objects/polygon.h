#pragma once

#include <optional>
#include <span>

#include "charts/objects/line.h"
#include "charts/objects/pick_list.h"

namespace norvu::inline charts {

/// A closed line whose inside may be filled.
class poly_func : public copyable<poly_func, line_func> {
 public:
  explicit poly_func(point_list points, const line_brush& outline = {},
                     const fill_brush& fill = {});

  const point_list& points() const { return points_; }

  /// Takes its fill colour from `shades`: the last if it faces the viewer, the middle one if it is
  /// seen edge on. Fewer than three shades, or points without a plane, change nothing.
  void shade_by_light(std::span<const color_cell> shades);

  /// Writes the points and their number, as operands.
  void write_path(const xform& view, ps_ctx& ps) const;

  std::string_view class_name() const override { return "poly_func"; }
  void postscript(const xform& view, ps_ctx& ps) const override;

 private:
  void paint(const xform& view, const draw_target& target) const override;
};

/// An unseen polygon that, when drawn, becomes a target for picking.
class selpoly_func final : public copyable<selpoly_func, poly_func> {
 public:
  selpoly_func(const poly_func& shape, const pick_info& cells)
      : copyable{shape.points()}, cells_{cells} {}

  std::string_view class_name() const override { return "selpoly_func"; }
  void editable_postscript(const xform&, editable_page&) const override {}

 private:
  void paint(const xform& view, const draw_target& target) const override;

  pick_info cells_;
};

poly_func rect_new(const vec3& a, const vec3& b, const line_brush& outline = {},
                   const fill_brush& fill = {});

poly_func wedge_new(const vec3& centre, double radius, double from, double to,
                    const line_brush& outline, const fill_brush& fill);

/// The unit normal of the points' plane that leans toward `view`. Points on one line are reported.
std::optional<vec3> plane_norm(std::span<const vec3> points, const vec3& view);

}  // namespace norvu::inline charts

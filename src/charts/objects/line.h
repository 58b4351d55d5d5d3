#pragma once

#include "charts/objects/point_list.h"
#include "charts/style/brush.h"

namespace norvu::inline charts {

/// Points joined by straight or smoothed lines, with the brush's marker on each.
class line_func : public copyable<line_func> {
 public:
  line_func(point_list points, const line_brush& brush)
      : points_{std::move(points)}, brush_{brush} {}

  std::string_view class_name() const override { return "line_func"; }
  void transform(const xform& by) override { points_.transform(by); }
  void rotate(const projection& by) override { points_.rotate(by); }
  box3d bound(const xform& view, extents with) const override { return points_.bound(view, with); }
  void postscript(const xform& view, ps_ctx& ps) const override;
  void editable_postscript(const xform& view, editable_page& page) const override;
  void print(std::string& out) const override { points_.print(out); }

 protected:
  void paint(const xform& view, const draw_target& target) const override;

  /// Selects the brush's colour, width and dashes, unless it draws nothing.
  void write_stroke_attributes(ps_ctx& ps) const;

  /// The pixels of the points, without those that fall on the one before.
  static std::vector<device_point> pixels_of(const std::vector<vec3>& points, const xform& view);

  point_list points_;
  line_brush brush_;
  /// Only a polygon is closed or filled.
  bool closed_ = false;
  fill_brush fill_;
};

line_func line_segment(const vec3& from, const vec3& to, const line_brush& brush);

line_func arc_line_new(const vec3& centre, double radius, double from, double to,
                       const line_brush& brush);

}  // namespace norvu::inline charts

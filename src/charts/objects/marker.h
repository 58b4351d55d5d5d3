#pragma once

#include "charts/objects/draw_obj.h"
#include "charts/style/marker_style.h"

namespace norvu::inline charts {

/// Something with a size in pixels that stands at a point, either upright or turned by a quarter.
class pinned_obj : public draw_obj {
 public:
  void transform(const xform& by) override;
  void rotate(const projection&) override {}

 protected:
  explicit pinned_obj(const vec3& at) : at_{at} {}

  bool turned(const xform& view) const { return gr_direction_is_vertical(view, direction_); }

  vec3 at_;

 private:
  vec3 direction_{1, 0};
};

/// One marker symbol. One that is not drawn still takes up its room.
class mark_func final : public copyable<mark_func, pinned_obj> {
 public:
  mark_func(const vec3& at, const marker_style& style, const color_cell& color)
      : copyable{at}, style_{&style}, color_{color} {}

  std::string_view class_name() const override { return "mark_func"; }
  box3d bound(const xform& view, extents with) const override;
  void postscript(const xform& view, ps_ctx& ps) const override;
  void editable_postscript(const xform& view, editable_page& page) const override;
  void print(std::string& out) const override;

 private:
  void paint(const xform& view, const draw_target& target) const override;

  const marker_style* style_;
  color_cell color_;
};

}  // namespace norvu::inline charts

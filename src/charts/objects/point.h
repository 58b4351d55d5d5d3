#pragma once

#include "charts/objects/draw_obj.h"
#include "charts/objects/pick_list.h"

namespace norvu::inline charts {

/// A point that is never drawn, to which links attach other things.
class tack_func : public copyable<tack_func, unseen_obj> {
 public:
  explicit tack_func(const vec3& at) : at_{at} {}

  std::string_view class_name() const override { return "tack_func"; }
  void transform(const xform& by) override { at_ = xform_apply(by, at_); }
  void rotate(const projection& by) override;
  box3d bound(const xform&, extents) const override { return box3d_between(at_, at_); }
  void print(std::string& out) const override;

 protected:
  vec3 at_;
};

/// A point that, when drawn, becomes a target for picking.
class selpoint_func final : public copyable<selpoint_func, tack_func> {
 public:
  selpoint_func(const vec3& at, const pick_info& cells) : copyable{at}, cells_{cells} {}

  std::string_view class_name() const override { return "selpoint_func"; }

 private:
  void paint(const xform& view, const draw_target& target) const override;

  pick_info cells_;
};

}  // namespace norvu::inline charts

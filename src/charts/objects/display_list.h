/*
 * Groups drawing objects into one that can itself be a member of another group. Members are kept
 * in the order in which they are appended, so later ones are painted over earlier ones, and
 * copying the list copies them deeply.
 */
#pragma once

#include <vector>

#include "charts/objects/draw_obj.h"

namespace norvu::inline charts {

/// Objects that are drawn in order, under a transform of their own.
class displist_func final : public copyable<displist_func> {
 public:
  std::string_view class_name() const override { return "displist_func"; }
  void append(drawing member) override { members_.push_back(std::move(member)); }
  // The new transform acts after those already gathered. The members are untouched, so one
  // appended later is moved as well.
  void transform(const xform& by) override { own_ = xform_compose(own_, by); }
  void rotate(const projection& by) override;
  box3d bound(const xform& view, extents with) const override;
  void postscript(const xform& view, ps_ctx& ps) const override;
  void editable_postscript(const xform& view, editable_page& page) const override;
  void print(std::string& out) const override;

 private:
  void paint(const xform& view, const draw_target& target) const override;

  std::vector<drawing> members_;
  xform own_;
};

template <class... Members>
displist_func displist_of(Members... members) {
  // The fold runs from left to right, so the first argument is drawn first.
  displist_func list;
  (list.append(std::move(members)), ...);
  return list;
}

}  // namespace norvu::inline charts

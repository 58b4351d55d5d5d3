#pragma once

#include <vector>

#include "charts/objects/draw_obj.h"

namespace norvu::inline charts {

/// An attached object is moved until its point `own` meets the point `base` of what it is attached
/// to.
struct alignment {
  box_fraction base;
  box_fraction own;
  bool keep_x = false;  ///< It moves only up or down.
  bool keep_y = false;  ///< It moves only sideways.
};

namespace align {
inline constexpr alignment centred{{0.5, 0.5}, {0.5, 0.5}};
inline constexpr alignment above{{0.5, 1}, {0.5, 0}};
inline constexpr alignment below{{0.5, 0}, {0.5, 1}};
inline constexpr alignment right{{1, 0.5}, {0, 0.5}};
/// To the right, a fifth of its own width away.
inline constexpr alignment legend{{1, 0.5}, {-0.2, 0.5}};
}  // namespace align

/// Wraps an object and places others by its box, whose size is known only under a view. Each is
/// placed by the wrapped object alone, never by what was attached before.
class link_func final : public copyable<link_func> {
 public:
  explicit link_func(drawing wrapped) : wrapped_{std::move(wrapped)} {}

  void attach(drawing object, const alignment& where);

  std::string_view class_name() const override { return "link_func"; }
  void append(drawing member) override { wrapped_->append(std::move(member)); }
  void transform(const xform& by) override { own_ = xform_compose(own_, by); }
  void rotate(const projection& by) override;
  box3d bound(const xform& view, extents with) const override;
  void postscript(const xform& view, ps_ctx& ps) const override;
  void editable_postscript(const xform& view, editable_page& page) const override;
  void print(std::string& out) const override;

 private:
  struct attachment {
    drawing object;
    alignment where;
  };
  struct placed_part {
    const drawing& object;
    xform view;
  };

  void paint(const xform& view, const draw_target& target) const override;

  /// The wrapped object and then the attached ones, each with the view that puts it in its place.
  std::vector<placed_part> placed_parts(const xform& view) const;

  drawing wrapped_;
  std::vector<attachment> attached_;
  xform own_;
};

/// A link around `base` with one attachment.
link_func link_new(drawing base, drawing attached, const alignment& where);

}  // namespace norvu::inline charts

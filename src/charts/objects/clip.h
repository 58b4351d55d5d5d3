#pragma once

#include "charts/objects/polygon.h"

namespace norvu::inline charts {

/// Keeps its content within a shape: on paper exactly, on the screen within 5 pixels of the
/// shape's box, so that what lies on the edge is drawn whole. Clips do not nest.
class clip_func final : public copyable<clip_func> {
 public:
  clip_func(drawing content, poly_func shape)
      : content_{std::move(content)}, shape_{std::move(shape)} {}

  std::string_view class_name() const override { return "clip_func"; }
  void append(drawing member) override { content_->append(std::move(member)); }
  void transform(const xform& by) override;
  void rotate(const projection& by) override { content_->rotate(by); }
  box3d bound(const xform& view, extents with) const override;
  void postscript(const xform& view, ps_ctx& ps) const override;
  void editable_postscript(const xform& view, editable_page& page) const override;
  void print(std::string& out) const override;

 private:
  void paint(const xform& view, const draw_target& target) const override;

  drawing content_;
  poly_func shape_;
};

}  // namespace norvu::inline charts

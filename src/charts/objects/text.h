#pragma once

#include "charts/objects/marker.h"
#include "charts/style/font.h"

namespace norvu::inline charts {

/// A run of characters, measured. Without characters it is a strut, which has only a height.
struct label_run {
  std::string text;
  text_metrics metrics;
  /// Where its baseline starts, in pixels along and below that of the label's first piece.
  double along = 0;
  double below = 0;
};

/// A piece of a label whose first baseline starts at the origin.
class text_func final : public copyable<text_func, pinned_obj> {
 public:
  text_func(label_run piece, const text_style& style)
      : copyable{vec3{}}, piece_{std::move(piece)}, style_{style} {}

  std::string_view class_name() const override { return "text_func"; }
  box3d bound(const xform& view, extents with) const override;
  void postscript(const xform& view, ps_ctx& ps) const override;
  void editable_postscript(const xform& view, editable_page& page) const override;
  void print(std::string& out) const override;

 private:
  void paint(const xform& view, const draw_target& target) const override;

  /// The offset on the device of a point that lies so far along and below the start of the piece.
  vec3 device_offset(const xform& view, double along, double below) const;
  vec3 device_start(const xform& view) const;

  label_run piece_;
  text_style style_;
};

}  // namespace norvu::inline charts

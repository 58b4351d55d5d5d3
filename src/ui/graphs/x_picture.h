#pragma once

#include <X11/Intrinsic.h>

#include "charts/geometry/device.h"

namespace norvu::inline ui {

/// An off-screen picture of the screen's depth. It starts without a pixmap.
class x_picture {
 public:
  x_picture() = default;
  x_picture(const x_picture&) = delete;
  x_picture& operator=(const x_picture&) = delete;
  ~x_picture() { release(); }

  /// None while there is no picture.
  Pixmap pixmap() const { return pixmap_; }
  device_size size() const { return size_; }

  /// Replaces a picture of another size, or none, by a white one. False when nothing had to change.
  bool resize(device_size size);

  void release();

  /// Copies the picture, or a part of it, to the same place in a widget's window, if both exist.
  void show_in(Widget area) const { show_in(area, {0, 0, size_.width, size_.height}); }
  void show_in(Widget area, device_rect part) const;

 private:
  Pixmap pixmap_ = None;
  device_size size_{};
};

}  // namespace norvu::inline ui

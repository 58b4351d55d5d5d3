#pragma once

#include <X11/Intrinsic.h>

namespace norvu::inline ui {

enum class toolbar_picture {
  open,
  save,
  print,
  bold,
  italic,
  underline,
  left,
  centre,
  right,
  line_graph,
  bar_graph,
  undo,
};

/// A new pixmap of the picture, on a ground of `background`.
Pixmap toolbar_pixmap(toolbar_picture picture, Pixel background);

}  // namespace norvu::inline ui

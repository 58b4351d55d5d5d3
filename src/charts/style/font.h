#pragma once

#include "charts/style/color.h"

namespace norvu::inline charts {

/// Family 1..15, style 1..4 and size 1..7, as for cells.
struct chart_font {
  int family;
  int style;
  int size;

  bool operator==(const chart_font&) const = default;
};

/// In pixels.
struct text_metrics {
  int width;
  int ascent;
  int descent;
};

struct text_style {
  color_cell color;
  chart_font font;
};

}  // namespace norvu::inline charts

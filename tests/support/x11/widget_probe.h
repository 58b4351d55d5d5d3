#pragma once

#include <cstddef>

namespace test {

inline constexpr std::size_t max_probe_message = 1 << 16;

/// How the probe's answer begins; the widget's text follows.
struct widget_facts {
  bool exists = false;
  bool visible = false;
  bool sensitive = false;
  /// Of a toggle button.
  bool set = false;
  // Of a visible widget: its place on the screen, and its top-level window (0 in a menu).
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  unsigned long top_window = 0;
};

}  // namespace test

#pragma once

#include <cstddef>
#include <string_view>

namespace norvu::test {

inline constexpr std::size_t max_probe_message = 1 << 16;

/// A question that names no widget: its answer's text is the number of bytes that the program has
/// allocated and not freed, or empty where no sanitizer counts them.
inline constexpr std::string_view heap_question = "?heap";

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

}  // namespace norvu::test

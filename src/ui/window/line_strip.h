#pragma once

#include <algorithm>
#include <vector>

#include "engine/sheet/address.h"

namespace norvu::inline ui {

struct sheet_window;

/// Where a row or a column lies in its strip, in pixels.
struct line_slot {
  int offset = 0;
  int size = 0;

  int end() const { return offset + size; }
};

/// Consecutive rows, or columns, as a pane shows them.
struct line_strip {
  sheet_axis axis;
  int first = 0;
  int last = -1;
  /// The pixels that the strip has; its last line may be cut off.
  int extent = 0;
  /// One for each line, and one more for the line after the last.
  std::vector<line_slot> slots = {};

  bool shown() const { return last >= first; }
  bool contains(int index) const { return index >= first && index <= last; }
  const line_slot& slot(int index) const { return slots[static_cast<std::size_t>(index - first)]; }

  /// Whether the line is shown to its end.
  bool holds_whole(int index) const { return contains(index) && slot(index).end() <= extent; }

  /// Whether scrolling would show more of the line, which the strip contains.
  bool cuts(int index) const { return slot(index).end() > extent && slot(index).size < extent; }
};

/// Makes the strip show `first` to `last`, and gives it the extent of these, up to `max_extent`.
void strip_show_lines(const sheet_window& window, line_strip& strip, int first, int last,
                      int max_extent);

/// Makes the strip show as many lines from `first` on as its extent takes and the sheet has.
void strip_fill_from(const sheet_window& window, line_strip& strip, int first);

void strip_hide(line_strip& strip);

/// Where any line of the sheet lies relative to the strip, which must be shown.
line_slot strip_locate(const sheet_window& window, const line_strip& strip, int index);

struct line_hit {
  /// The shown line that is nearest.
  int index = 0;
  bool before = false;
  /// Past the strip's end, or on a line that it cuts.
  bool beyond = false;

  bool outside() const { return before || beyond; }
};

/// What lies at a pixel of a shown strip.
line_hit strip_hit_test(const line_strip& strip, int pixel);

/// The line nearest to `index` on which the cursor can be seen whole, if any can.
int strip_nearest_cursor_line(const line_strip& strip, int index);

/// Calls `visit` for those of the lines `first` to `last` of which the strip shows a pixel. The
/// visitor may change the strip.
template <class Visitor>
void for_each_visible_line(const line_strip& strip, int first, int last, Visitor visit) {
  for (int index = std::max(first, strip.first); index <= last && strip.contains(index); ++index) {
    if (strip.slot(index).offset >= strip.extent) return;
    if (strip.slot(index).size > 0) visit(index);
  }
}

}  // namespace norvu::inline ui

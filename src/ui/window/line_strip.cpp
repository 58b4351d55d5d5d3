/*
 * Lays out consecutive rows or columns as pixel slots and answers where a line lies and which line
 * a pixel hits. Both ways of filling a strip go through `lay_out`, which rebuilds the slots from
 * offset 0; the queries rely on its extra last slot. After a change of line sizes the strip must
 * be filled again, as the slots hold pixels.
 */
#include "ui/window/line_strip.h"

#include "ui/window/line_sizes.h"

namespace norvu::inline ui {

namespace {

/// Lays out lines from `first` on for as long as `wanted` says so of an index and its offset.
template <class Predicate>
void lay_out(const sheet_window& window, line_strip& strip, int first, Predicate wanted) {
  strip.first = first;
  strip.slots.clear();
  int index = first;
  int offset = 0;
  // The first line is laid out without asking `wanted`, so a filled strip is never empty. With
  // extent 50 and lines of 20, the offsets are 0, 20 and 40, and the extra slot starts at 60.
  do {
    strip.slots.push_back({offset, line_pixels(window, strip.axis, index)});
    offset = strip.slots.back().end();
  } while (++index <= axis_max(strip.axis) && wanted(index, offset));
  // The loop has already stepped past the last line it laid out.
  strip.last = index - 1;
  strip.slots.push_back({offset, line_pixels(window, strip.axis, index)});
}

}  // namespace

void strip_show_lines(const sheet_window& window, line_strip& strip, int first, int last,
                      int max_extent) {
  lay_out(window, strip, first, [&](int index, int) { return index <= last; });
  // At least 1 even if all the lines have size 0, since `strip_hit_test` needs a pixel to clamp
  // to. `max_extent` must be 1 or more.
  strip.extent = std::clamp(strip.slots.back().offset, 1, max_extent);
}

void strip_fill_from(const sheet_window& window, line_strip& strip, int first) {
  lay_out(window, strip, first, [&](int, int offset) { return offset < strip.extent; });
}

void strip_hide(line_strip& strip) {
  // Keeps only the axis; the default `last` of -1 lies before `first`, so `shown` turns false.
  strip = {strip.axis};
}

line_slot strip_locate(const sheet_window& window, const line_strip& strip, int index) {
  if (strip.contains(index)) return strip.slot(index);

  // Lines before the strip get negative offsets: two lines of 20 ahead of it, the offset is -40.
  // At most one of the loops runs, and its cost grows with the distance.
  int offset = index < strip.first ? 0 : strip.slots.back().offset;
  for (int line = index; line < strip.first; ++line)
    offset -= line_pixels(window, strip.axis, line);
  for (int line = strip.last + 1; line < index; ++line) {
    offset += line_pixels(window, strip.axis, line);
  }
  return {offset, line_pixels(window, strip.axis, index)};
}

line_hit strip_hit_test(const line_strip& strip, int pixel) {
  const int inside = std::clamp(pixel, 0, strip.extent - 1);
  // Finds the last line starting at or before the pixel, leaving out the extra slot. Where a line
  // of size 0 shares its offset with the next line, the next one wins. The first offset is 0, so
  // `after` is never the beginning.
  const auto after = std::partition_point(strip.slots.begin(), strip.slots.end() - 1,
                                          [&](line_slot slot) { return slot.offset <= inside; });
  const int index = strip.first + static_cast<int>(after - strip.slots.begin()) - 1;
  return {
      .index = index, .before = pixel < 0, .beyond = pixel >= strip.extent || strip.cuts(index)};
}

int strip_nearest_cursor_line(const line_strip& strip, int index) {
  index = std::clamp(index, strip.first, strip.last);
  // Only one step back is needed, as the line before a cut one ends within the extent. A line at
  // least as large as the extent does not count as cut and is kept.
  return strip.cuts(index) && index > strip.first ? index - 1 : index;
}

}  // namespace norvu::inline ui

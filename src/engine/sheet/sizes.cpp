/*
 * Keeps each line's size and page break in one vector per axis; an index beyond its end reads as a
 * default line. Setters for a single line go through `store`, which sets the modified flag, and
 * then mark the cells whose overflow may change. `line_sizes_shift` and `line_sizes_delete` move
 * the entries alone, without flag or marks.
 */
#include "engine/sheet/sizes.h"

#include <algorithm>
#include <limits>

#include "engine/sheet/cell_hooks.h"
#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

bool on_sheet(sheet_axis axis, int index) {
  return index >= axis_min(axis) && index <= axis_max(axis);
}

size_list::line line_at(sheet_id sheet, sheet_axis axis, int index) {
  return sheet_get(sheet).sizes(axis).get(index);
}

// Replaces the whole entry, so a caller that changes one half must pass the other as it was. On an
// empty list, index 5 makes six entries, the first five default.
void store(sheet_id sheet, sheet_axis axis, const size_node& node) {
  if (!on_sheet(axis, node.index)) return;
  constexpr int largest = std::numeric_limits<std::int16_t>::max();
  auto& lines = sheet_get(sheet).sizes(axis).lines;
  if (static_cast<std::size_t>(node.index) >= lines.size()) lines.resize(node.index + 1);
  // Clamped before it is narrowed: 40000 is kept as 32767 rather than wrapping, and -7 becomes -1,
  // which follows the default.
  lines[node.index] = {static_cast<std::int16_t>(std::clamp(node.size, default_line_size, largest)),
                       node.page_break};
  sheet_set_modified(sheet);
}

void mark_lines(sheet_id sheet, sheet_axis axis, int first, int last) {
  // An index from a file may lie anywhere in int; the loop stays on the sheet.
  first = std::max(first, axis_min(axis));
  last = std::min(last, axis_max(axis));
  for (int index = first; index <= last; ++index) {
    if (sheet_grid(sheet).count(axis, index) == 0) continue;
    span_invalidate_range(sheet, range_make_lines(axis, index, index));
  }
}

}  // namespace

int line_get_size(sheet_id sheet, sheet_axis axis, int index) {
  const int size = line_get_explicit_size(sheet, axis, index);
  return size != default_line_size ? size : sheet_get_default_size(sheet, axis);
}

int line_get_explicit_size(sheet_id sheet, sheet_axis axis, int index) {
  return line_at(sheet, axis, index).size;
}

void line_set_size(sheet_id sheet, sheet_axis axis, int index, int size) {
  store(sheet, axis, {index, size, line_get_page_break(sheet, axis, index)});
  mark_lines(sheet, axis, index, index);
}

int sheet_get_default_size(sheet_id sheet, sheet_axis axis) {
  return sheet_get(sheet).sizes(axis).default_size;
}

void sheet_set_default_size(sheet_id sheet, sheet_axis axis, int size) {
  int& stored = sheet_get(sheet).sizes(axis).default_size;
  if (stored != size) sheet_set_modified(sheet);
  stored = size;
  span_mark_all(sheet);
}

bool line_get_page_break(sheet_id sheet, sheet_axis axis, int index) {
  return line_at(sheet, axis, index).page_break;
}

void line_set_page_break(sheet_id sheet, sheet_axis axis, int index, bool on) {
  // Tested here as well as in `store`: turning off a break just before the first line would
  // otherwise mark the first line.
  if (!on_sheet(axis, index)) return;
  store(sheet, axis, {index, line_get_explicit_size(sheet, axis, index), on});
  // Without the break, overflow from the next line can spread back across it.
  mark_lines(sheet, axis, index, on ? index : index + 1);
}

std::vector<size_node> line_sizes(sheet_id sheet, sheet_axis axis) {
  std::vector<size_node> nodes;
  int index = 0;
  for (const size_list::line& line : sheet_get(sheet).sizes(axis).lines) {
    if (line != size_list::line{}) nodes.push_back({index, line.size, line.page_break});
    ++index;
  }
  return nodes;
}

void line_sizes_store(sheet_id sheet, sheet_axis axis, const std::vector<size_node>& nodes) {
  for (const size_node& node : nodes) store(sheet, axis, node);
}

void line_sizes_shift(sheet_id sheet, sheet_axis axis, int first, int count) {
  auto& lines = sheet_get(sheet).sizes(axis).lines;
  // Past the stored entries all lines are default already; a negative `first` becomes a huge
  // unsigned value and also ends here.
  if (static_cast<std::size_t>(first) >= lines.size() || count <= 0) return;
  const int limit = axis_max(axis) + 1;
  // With `first` 3 and `count` 2, entry 3 moves to 5. The cap keeps a huge count from allocating
  // more than a sheet's worth of new lines before the cut.
  lines.insert(lines.begin() + first, std::min(count, limit), {});
  lines.resize(std::min<std::size_t>(lines.size(), limit));
}

void line_sizes_delete(sheet_id sheet, sheet_axis axis, int first, int count) {
  auto& lines = sheet_get(sheet).sizes(axis).lines;
  if (static_cast<std::size_t>(first) >= lines.size() || count <= 0) return;
  const auto from = lines.begin() + first;
  // Of ten entries, a `first` of 8 and a `count` of 5 erase only the last two.
  lines.erase(from, from + std::min<std::ptrdiff_t>(count, lines.end() - from));
}

}  // namespace norvu::inline engine

/*
 * Finds the prevailing kind of format in a range by a vote of its positions. The edges of the
 * format list's nodes cut the range into blocks of uniform format, so one lookup can cast the
 * votes of a whole block. Cells that exist then replace the vote cast for their position by one
 * for their own format.
 */
#include "charts/data/format_majority.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/sheet/cell_walk.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet_rec.h"

namespace norvu::inline charts {

namespace {

/// The rows, or columns, of the range at which the format lists may change, and the one after it.
std::vector<int> format_boundaries(const std::vector<attr_node>& nodes, packed_range range,
                                   sheet_axis axis) {
  // For rows 2 to 9 and a node on rows 4 to 5, this gives 2, 4, 6, 10: the blocks 2-3, 4-5 and
  // 6-9.
  const int first = range.first().along(axis);
  const int end = range.last().along(axis) + 1;
  std::vector<int> boundaries{first, end};
  for (const attr_node& node : nodes) {
    // Clipping keeps a node that reaches beyond the range from adding votes for positions outside
    // it.
    boundaries.push_back(std::max(first, node.range.first().along(axis)));
    boundaries.push_back(std::min(end, node.range.last().along(axis) + 1));
  }
  std::sort(boundaries.begin(), boundaries.end());
  boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
  return boundaries;
}

axis_value_kind kind_of_format(cell_format format) {
  if (format_is_date(format)) return axis_value_kind::date;
  return format == cell_format::hh_mm_ss ? axis_value_kind::time : axis_value_kind::number;
}

}  // namespace

/// Every position first votes as the format list has it, a block at a time; then the cells that
/// exist change their votes.
axis_value_kind format_majority(sheet_id sheet, packed_range range) {
  const attr_list& formats = sheet_get(sheet).attributes(attr_kind::format);
  const cell_format default_format = sheet_get_cell_defaults(sheet).format;
  // Indexed by `axis_value_kind`, which the result is cast back to.
  std::array<int, 3> votes{};
  const auto vote = [&](cell_format format, int count) {
    if (format == cell_format::sheet_default) format = default_format;
    votes[static_cast<int>(kind_of_format(format))] += count;
  };
  const auto listed = [&](cell_address at) { return cell_format{formats.lookup(at).first}; };

  const std::vector<attr_node> nodes = formats.nodes(range);
  const std::vector<int> rows = format_boundaries(nodes, range, sheet_axis::row);
  const std::vector<int> cols = format_boundaries(nodes, range, sheet_axis::column);
  for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
    for (std::size_t c = 0; c + 1 < cols.size(); ++c) {
      vote(listed({rows[r], cols[c]}), (rows[r + 1] - rows[r]) * (cols[c + 1] - cols[c]));
    }
  }
  for (const cell_rec& cell : cell_iter_range(sheet, range, pool_mask::all_but_aliases)) {
    // Taking back the list's vote first keeps the total equal to the number of positions.
    vote(listed(cell.address()), -1);
    vote(cell.attrs.format(), 1);
  }
  // `max_element` returns the first of equal maxima, which settles ties.
  return static_cast<axis_value_kind>(std::max_element(votes.begin(), votes.end()) - votes.begin());
}

}  // namespace norvu::inline charts

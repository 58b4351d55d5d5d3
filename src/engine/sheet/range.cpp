/*
 * Builds, orders, combines, prints and parses packed ranges. range_make and range_parse end in
 * range_make_cell or range_normalize, so valid results have the upper left corner first, and the
 * functions that combine ranges count on that order. An off-sheet corner raises no error: the
 * packing itself makes the range invalid, and callers find out through valid(). Flag work rests on
 * one layout, in which each mark of the last corner sits two bits above the same mark of the
 * first.
 */
#include "engine/sheet/range.h"

#include <algorithm>
#include <utility>

namespace norvu::inline engine {

namespace {

using namespace range_flag;

constexpr unsigned first_corner_absolute = first_col_absolute | first_row_absolute;
/// From a flag of the first corner to the same flag of the last.
constexpr int corner_shift = 2;

/// Exchanges a flag of the first corner with the same flag of the last.
unsigned swap_flag(unsigned flags, unsigned first_flag) {
  // For the row mark, 4 gives both = 4 | 16 = 20. Flags of 4 become 4 ^ 20 = 16, moving the "$" to
  // the other corner. Equal marks must be left alone, because the exclusive-or would flip them
  // both.
  const unsigned both = first_flag | first_flag << corner_shift;
  const bool differ = (flags & both) != 0 && (flags & both) != both;
  return differ ? flags ^ both : flags;
}

void append_corner(std::string& text, cell_address at, unsigned flags) {
  if ((flags & first_col_absolute) != 0) text += '$';
  text += col_name(at.col);
  if ((flags & first_row_absolute) != 0) text += '$';
  text += std::to_string(at.row);
}

bool take(std::string_view& text, char wanted) {
  if (!text.starts_with(wanted)) return false;
  text.remove_prefix(1);
  return true;
}

template <class Predicate>
void take_while(std::string_view& text, Predicate wanted) {
  while (!text.empty() && wanted(text.front())) text.remove_prefix(1);
}

struct corner {
  cell_address at;
  unsigned flags = 0;  ///< As for a first corner.
};

// cell_parse supplies the address; the same characters are then walked again to collect the "$"
// marks and to move `text` past the corner. On failure nothing has been taken here.
std::optional<corner> take_corner(std::string_view& text) {
  const auto at = cell_parse(text);
  if (!at) return std::nullopt;
  corner taken{*at};
  if (take(text, '$')) taken.flags |= first_col_absolute;
  take_while(text, [](char c) { return c >= 'A'; });
  if (take(text, '$')) taken.flags |= first_row_absolute;
  take_while(text, [](char c) { return c >= '0' && c <= '9'; });
  return taken;
}

}  // namespace

packed_range range_make(cell_address first, cell_address last, unsigned flags) {
  if ((flags & single_cell) != 0) return range_make_cell(first, flags);
  return range_normalize({first, last, flags});
}

// Marks given for the last corner are dropped: flags of 2 give 1 | 2 | 8 = 11.
packed_range range_make_cell(cell_address at, unsigned flags) {
  const unsigned absolute = flags & first_corner_absolute;
  return {at, at, single_cell | absolute | absolute << corner_shift};
}

packed_range range_make_lines(sheet_axis axis, int first, int last) {
  return axis == sheet_axis::row ? range_make({first, min_col}, {last, max_col})
                                 : range_make({min_row, first}, {max_row, last});
}

packed_range range_make_block(cell_address first, int rows, int cols) {
  // Capping the size first keeps the sum below from overflowing on a huge count, yet still reaches
  // the far edge from any start.
  const cell_offset size{std::min(rows, max_row + 1), std::min(cols, max_col + 1)};
  if (!first.on_sheet() || size.rows < 1 || size.cols < 1) return {};
  return {first, address_clamp(first + cell_offset{size.rows - 1, size.cols - 1}), 0};
}

packed_range range_make_relative(packed_range range) {
  // A single-cell range counts as valid whatever its last corner holds, so the first corner is
  // used twice.
  return range_make(range.first(), range.single_cell() ? range.first() : range.last());
}

packed_range range_normalize(packed_range range) {
  // An off-sheet coordinate was replaced when packed, so there is no real position left to order
  // by.
  if (!range.valid()) return range;
  cell_address first = range.first();
  cell_address last = range.last();
  unsigned flags = range.flags();
  if (range.single_cell()) return range_make_cell(first, flags);

  // Rows and columns are exchanged independently: "$C2..B9" keeps its rows and becomes "B2..$C9".
  if (last.row < first.row) {
    std::swap(first.row, last.row);
    flags = swap_flag(flags, first_row_absolute);
  }
  if (last.col < first.col) {
    std::swap(first.col, last.col);
    flags = swap_flag(flags, first_col_absolute);
  }
  return {first, last, flags};
}

cell_address address_clamp(cell_address at) {
  return {std::clamp(at.row, min_row, max_row), std::clamp(at.col, min_col, max_col)};
}

std::optional<packed_range> range_intersect(packed_range a, packed_range b) {
  if (!range_overlaps(a, b)) return std::nullopt;
  return packed_range{
      {std::max(a.first_row(), b.first_row()), std::max(a.first_col(), b.first_col())},
      {std::min(a.last_row(), b.last_row()), std::min(a.last_col(), b.last_col())},
      a.flags()};
}

packed_range range_union(packed_range a, packed_range b) {
  return {{std::min(a.first_row(), b.first_row()), std::min(a.first_col(), b.first_col())},
          {std::max(a.last_row(), b.last_row()), std::max(a.last_col(), b.last_col())},
          0};
}

std::string range_to_text(packed_range range) {
  std::string text;
  if (!range.valid()) return text;
  append_corner(text, range.first(), range.flags());
  if (!range.single_cell()) {
    text += "..";
    // The shift brings 8 and 16 down to 2 and 4, the marks that append_corner tests.
    append_corner(text, range.last(), range.flags() >> corner_shift);
  }
  return text;
}

std::optional<packed_range> range_parse(std::string_view text) {
  const auto first = take_corner(text);
  if (!first) return std::nullopt;
  if (text.empty()) return range_make_cell(first->at, first->flags);

  if (!take(text, '.')) return std::nullopt;
  // The second dot is optional, so the result is ignored.
  take(text, '.');
  const auto last = take_corner(text);
  if (!last || !text.empty()) return std::nullopt;
  return range_make(first->at, last->at, first->flags | last->flags << corner_shift);
}

}  // namespace norvu::inline engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sheet/address.h"

namespace norvu::inline engine {

/// How a range is written. Hosts see these bits.
namespace range_flag {
inline constexpr unsigned single_cell = 1;
inline constexpr unsigned first_col_absolute = 2;
inline constexpr unsigned first_row_absolute = 4;
inline constexpr unsigned last_col_absolute = 8;
inline constexpr unsigned last_row_absolute = 16;
inline constexpr unsigned all_absolute = 30;
}  // namespace range_flag

/// A block of cells in two words, with a "$" mark for each coordinate and a mark for a block
/// written as one address. The bit positions are part of the file formats and the host protocol.
/// The default value is invalid.
class packed_range {
 public:
  constexpr packed_range() = default;

  /// The corners as given, not normalised. A coordinate off the sheet makes the range invalid.
  constexpr packed_range(cell_address first, cell_address last, unsigned flags)
      : rows_{row_field(first.row) | row_field(last.row) << last_row_shift},
        cols_{col_field(first.col) | col_field(last.col) << last_col_shift |
              bit_if(flags & range_flag::first_row_absolute, first_row_absolute_bit) |
              bit_if(flags & range_flag::first_col_absolute, first_col_absolute_bit) |
              bit_if(flags & range_flag::last_row_absolute, last_row_absolute_bit) |
              bit_if(flags & range_flag::last_col_absolute, last_col_absolute_bit) |
              bit_if(flags & range_flag::single_cell, single_cell_bit)} {}

  constexpr int first_row() const { return static_cast<int>(rows_ & row_mask); }
  constexpr int last_row() const { return static_cast<int>(rows_ >> last_row_shift); }
  constexpr int first_col() const { return static_cast<int>(cols_ & col_mask); }
  constexpr int last_col() const { return static_cast<int>(cols_ >> last_col_shift & col_mask); }
  constexpr cell_address first() const { return {first_row(), first_col()}; }
  constexpr cell_address last() const { return {last_row(), last_col()}; }

  constexpr int rows() const { return last_row() - first_row() + 1; }
  constexpr int cols() const { return last_col() - first_col() + 1; }
  constexpr int length(sheet_axis axis) const { return axis == sheet_axis::row ? rows() : cols(); }
  constexpr int area() const { return rows() * cols(); }

  /// The `range_flag` bits.
  constexpr unsigned flags() const {
    return bit_if(cols_ & single_cell_bit, range_flag::single_cell) |
           bit_if(cols_ & first_col_absolute_bit, range_flag::first_col_absolute) |
           bit_if(cols_ & first_row_absolute_bit, range_flag::first_row_absolute) |
           bit_if(cols_ & last_col_absolute_bit, range_flag::last_col_absolute) |
           bit_if(cols_ & last_row_absolute_bit, range_flag::last_row_absolute);
  }
  constexpr bool has(unsigned wanted) const { return (flags() & wanted) == wanted; }
  constexpr bool single_cell() const { return (cols_ & single_cell_bit) != 0; }

  constexpr bool valid() const {
    return first().on_sheet() && (single_cell() || last().on_sheet());
  }
  constexpr bool contains(cell_address at) const {
    return at.row >= first_row() && at.row <= last_row() && at.col >= first_col() &&
           at.col <= last_col();
  }
  constexpr bool contains(packed_range inner) const {
    return contains(inner.first()) && contains(inner.last());
  }

  /// Compares the flags too; `range_equal` does not.
  bool operator==(const packed_range&) const = default;

 private:
  static constexpr std::uint32_t row_mask = 0xffff;
  static constexpr std::uint32_t col_mask = 0x1fff;
  static constexpr std::uint32_t invalid_col = 1U << 12;
  static constexpr int last_row_shift = 16;
  static constexpr int last_col_shift = 15;
  static constexpr std::uint32_t first_row_absolute_bit = 1U << 13;
  static constexpr std::uint32_t first_col_absolute_bit = 1U << 14;
  static constexpr std::uint32_t last_row_absolute_bit = 1U << 28;
  static constexpr std::uint32_t last_col_absolute_bit = 1U << 29;
  static constexpr std::uint32_t single_cell_bit = 1U << 30;

  static constexpr std::uint32_t bit_if(std::uint32_t set, std::uint32_t bit) {
    return set != 0 ? bit : 0;
  }
  static constexpr std::uint32_t row_field(int row) {
    return row >= min_row && row <= max_row ? static_cast<std::uint32_t>(row) : 0;
  }
  static constexpr std::uint32_t col_field(int col) {
    return col >= min_col && col <= max_col ? static_cast<std::uint32_t>(col) : invalid_col;
  }

  std::uint32_t rows_ = 0;
  std::uint32_t cols_ = 0;
};

inline constexpr packed_range whole_sheet{{min_row, min_col}, {max_row, max_col}, 0};

/// The block between two corners, normalised; invalid when one lies off the sheet.
/// With `range_flag::single_cell` it is `range_make_cell` of the first corner.
packed_range range_make(cell_address first, cell_address last, unsigned flags = 0);

/// The single-cell form; the first corner's flags stand for both corners.
packed_range range_make_cell(cell_address at, unsigned flags = 0);

/// The whole rows, or columns, `first` to `last`.
packed_range range_make_lines(sheet_axis axis, int first, int last);

/// The block of that size from `first` on, cut at the edges of the sheet.
packed_range range_make_block(cell_address first, int rows, int cols);

/// The same block without flags.
packed_range range_make_relative(packed_range range);

/// Corners in order, each "$" kept with its coordinate. An invalid range comes back as it is.
packed_range range_normalize(packed_range range);

/// The position on the sheet that is nearest to `at`.
cell_address address_clamp(cell_address at);

constexpr bool range_overlaps(packed_range a, packed_range b) {
  return a.first_row() <= b.last_row() && b.first_row() <= a.last_row() &&
         a.first_col() <= b.last_col() && b.first_col() <= a.last_col();
}

/// The common cells, with the flags of `a`.
std::optional<packed_range> range_intersect(packed_range a, packed_range b);

/// The smallest block that holds both.
packed_range range_union(packed_range a, packed_range b);

/// The same cells, however they are written.
constexpr bool range_equal(packed_range a, packed_range b) {
  return a.first() == b.first() && a.last() == b.last();
}

/// "B2" or "$B$2..C9"; empty for an invalid range.
std::string range_to_text(packed_range range);

/// Parses "B2", "B2.C9" or "$B$2..C9"; the whole text must match. The result is normalised.
std::optional<packed_range> range_parse(std::string_view text);

}  // namespace norvu::inline engine

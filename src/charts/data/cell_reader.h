#pragma once

#include <optional>
#include <string_view>

#include "charts/chart_error.h"
#include "charts/data/data_vector.h"
#include "engine/base/sheet_id.h"

// Reading a cell may compute it. The caller holds a `cell_pools_lock`.

namespace norvu::inline charts {

/// A single cell counts as a row.
namespace range_shape {
enum : unsigned { row = 1, column = 2, block = 4, line = row | column, any = line | block };
}

unsigned range_shape_of(packed_range range);

/// The cells that a range text or name stands for. If there are none, or their shape is not among
/// `shapes`, that is reported under `name`.
std::optional<packed_range> gather_parse_range(sheet_id sheet, std::string_view text,
                                               unsigned shapes, std::string_view name);

/// A number that cannot be plotted is replaced by the nearest that can, and an error by a skip.
data_entry gather_cell_entry(sheet_id sheet, cell_address at, bool log, cell_error_log& errors);

/// One entry for each position of the range. One text among them turns the numbers into texts.
data_vector data_vector_read(sheet_id sheet, packed_range range, bool log);

/// The same without entries for positions that hold nothing, and at no cost for those.
data_vector data_vector_read_sparse(sheet_id sheet, packed_range range, bool log);

/// The place of an address in the range, counted row by row from 0.
inline int range_ordinal(packed_range range, cell_address at) {
  return (at.row - range.first_row()) * range.cols() + at.col - range.first_col();
}

/// The reverse.
inline cell_address range_address(packed_range range, int ordinal) {
  return range.first() + cell_offset{ordinal / range.cols(), ordinal % range.cols()};
}

}  // namespace norvu::inline charts

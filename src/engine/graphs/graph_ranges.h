#pragma once

#include <string>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/graphs/graph_def.h"
#include "engine/sheet/range.h"

// How graphs follow the cells that their datasets name.

namespace norvu::inline engine {

/// One range text that a move rewrote.
struct graph_range_change {
  int graph;
  int dataset;
  graph_range_member range;
  std::string before;
  std::string after;
};

/// Shifts every corner of a dataset range that lies in the moved block, in graphs 1..100. Range
/// names are left alone. The result serves `graph_restore_ranges`.
std::vector<graph_range_change> graph_move_ranges(sheet_id sheet, packed_range moved,
                                                  int row_offset, int col_offset);

/// Takes the changes back, last first, except where the text has been set anew since.
void graph_restore_ranges(sheet_id sheet, const std::vector<graph_range_change>& changes);

enum class pool_mask : unsigned;

/// The addresses of the range's cells in those pools, row by row: the order in which a chart reads.
std::vector<cell_address> range_cells_by_rows(sheet_id sheet, packed_range range, pool_mask pools);

}  // namespace norvu::inline engine

#pragma once

// What Undo needs beyond the sheet's journal of removed cells. Cells that changed places are sent
// back the way they came, so that whatever was added since follows them; the records here hold
// only what that way back would lose.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/edit/attr_snapshot.h"
#include "engine/edit/block_move.h"
#include "engine/edit/name_snapshot.h"
#include "engine/edit/references.h"
#include "engine/edit/undo.h"
#include "engine/graphs/graph_ranges.h"
#include "engine/sheet/sizes.h"

namespace norvu::inline engine {

/// Of a move, an insertion or a deletion.
struct move_undo {
  block_move move;
  std::optional<line_shift> lines;
  /// A source outside the used area moves no cell, reference or graph range.
  bool cells_moved = false;
  reference_patches references;
  name_snapshot names;
  attr_snapshot attributes;
  std::vector<size_node> lost_sizes;
  std::string print_area_before;
  std::string print_area_after;
  std::vector<graph_range_change> graphs_moved;
  /// What the reversed move would do to the graph ranges as they were before.
  std::vector<graph_range_change> graphs_overshot;
};

/// Where each row of a block goes.
struct row_permutation {
  packed_range block = {};
  std::vector<int> new_rows = {};

  int new_row(int row) const { return new_rows[row - block.first_row()]; }
};

struct sort_undo {
  row_permutation permutation;
  bool update_references = false;
  reference_patches references;
  name_snapshot names;
};

/// The last command of a sheet.
struct undo_rec {
  undo_kind kind = undo_kind::none;
  packed_range target = {};
  std::variant<std::monostate, move_undo, sort_undo> rearrangement = {};
  /// Of an edit: how many passes of recalculation the sheet had seen when it ended. After a
  /// further one, the value of the formula that it replaced may be out of date.
  std::optional<std::uint32_t> passes = {};
};

/// The record that is being made; null when none is.
undo_rec* undo_in_progress(sheet_id sheet);

/// Cells are about to be shifted into or out of the range with no record made. A record that
/// covers part of the range would then take back the wrong cells, and is dropped.
void undo_drop_if_overlapping(sheet_id sheet, packed_range range);

// These two note their changes and expect a `bulk_change` around them.
void move_take_back(sheet_id sheet, move_undo& undo);
void sort_take_back(sheet_id sheet, sort_undo& undo);

}  // namespace norvu::inline engine

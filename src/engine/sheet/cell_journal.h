#pragma once

#include <vector>

#include "engine/sheet/cell.h"

namespace norvu::inline engine {

/// An address that `cell_remove` or a setter changed, and the cell that was there, if any.
struct journal_entry {
  cell_address at;
  detached_cell before;
};

/// What undo needs to take back the writes of a command: replay the entries from last to first.
/// Cells that a formula spills while it is evaluated are not recorded.
struct cell_journal {
  bool recording = false;
  std::vector<journal_entry> entries;
};

}  // namespace norvu::inline engine

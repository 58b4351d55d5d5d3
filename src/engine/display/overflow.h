#pragma once

// A label, an error text or a graph that is larger than its cell covers the empty cells around
// it. Each covered address holds an alias that names the owner; the owner and its aliases are
// its span. Changes mark the owners that they may affect, and `span_refresh` lays those out. What
// the cell store calls of this is declared in engine/sheet/cell_hooks.h.

#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell.h"
#include "engine/sheet/cell_hooks.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

/// Marks the cells of the range and those that border on it, which may spread into it.
void span_mark_with_border(sheet_id sheet, packed_range range);

/// Marks the cells that show the graph.
void span_mark_graph(sheet_id sheet, int graph);

/// Lays out the marked cells again; during a bulk change it waits for the end.
void span_refresh(sheet_id sheet);

/// The cell alone when it has no aliases.
packed_range span_get_range(sheet_id sheet, const cell_rec& cell);

inline cell_address alias_get_owner(const cell_rec& alias) {
  return alias.value.alias_owner();
}

/// The cell whose span it is part of: the cell itself, or an alias's owner; null for an alias
/// whose owner is gone.
cell_rec* span_owner(sheet_id sheet, cell_rec& cell);

/// Whether `at` is the cell's own address, that of its owner, or that of one of its aliases.
bool span_contains(sheet_id sheet, const cell_rec& cell, cell_address at);

/// Brackets work on many cells: nothing is painted or laid out meanwhile, and the outermost
/// bracket ends with one `span_refresh` and leaves the whole view to be painted.
class bulk_change {
 public:
  explicit bulk_change(sheet_id sheet);
  ~bulk_change();
  bulk_change(const bulk_change&) = delete;
  bulk_change& operator=(const bulk_change&) = delete;

 private:
  sheet_id sheet_;
  bool was_suppressed_;
};

}  // namespace norvu::inline engine

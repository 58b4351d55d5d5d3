#pragma once

#include "engine/sheet/cell.h"

namespace norvu::inline engine {

/// A walk over many formulas waits for memory three times at each: for the cell, for its formula
/// and for its nodes. `ahead(steps)` gives the cell that many strides ahead of the walk, or null;
/// each of the three is asked for one stride before it is needed.
template <class Ahead>
void prefetch_formulas_ahead(const Ahead& ahead) {
  __builtin_prefetch(ahead(3));
  if (const cell_rec* cell = ahead(2)) __builtin_prefetch(cell->formula.get());
  if (const cell_rec* cell = ahead(1); cell != nullptr && cell->formula) {
    __builtin_prefetch(cell->formula->nodes.data());
    __builtin_prefetch(&cell->formula->nodes.back());
  }
}

}  // namespace norvu::inline engine

#pragma once

#include <cstdint>
#include <memory>

#include "engine/sheet/address.h"
#include "engine/sheet/attributes.h"
#include "engine/sheet/cell_value.h"
#include "engine/sheet/formula_rec.h"

namespace norvu::inline engine {

enum class cell_kind : std::uint8_t {
  blank = 0,  ///< Attributes only.
  alias = 1,  ///< Covered by the overflow of another cell.
  number = 2,
  text = 3,
  formula = 4,           ///< Has references or calls, and so is recalculated.
  constant_formula = 5,  ///< Has neither, and is evaluated once.
  graph = 6,
};

/// A set of the five pools in which a sheet stores its cells.
enum class pool_mask : unsigned {
  nothing = 0,
  constants = 1,  ///< Numbers, labels and constant formulas.
  formulas = 2,
  graphs = 4,
  aliases = 8,
  blanks = 16,
  values = constants | formulas,
  contents = constants | formulas | graphs,
  all_but_aliases = contents | blanks,
  all = all_but_aliases | aliases,
};

constexpr pool_mask operator|(pool_mask a, pool_mask b) {
  return static_cast<pool_mask>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool pools_meet(pool_mask a, pool_mask b) {
  return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0;
}

/// By `cell_kind`; a table outside the function, which a compiler need not build on each call.
inline constexpr pool_mask pool_by_kind[] = {
    pool_mask::blanks,   pool_mask::aliases,   pool_mask::constants, pool_mask::constants,
    pool_mask::formulas, pool_mask::constants, pool_mask::graphs};

constexpr pool_mask pool_of(cell_kind kind) {
  return pool_by_kind[static_cast<int>(kind)];
}

/// Where a formula stands in the recalculation at hand. The low bit says visited, the high one on
/// the path.
enum class freshness : std::uint8_t {
  /// Not visited by this pass yet. Reading its value computes it first.
  stale = 0,
  /// Visited by this pass: computed if it had to be, or found no older than its precedents.
  up_to_date = 1,
  /// Visited, and waiting while its precedents are brought up to date: it lies on the path, and
  /// a precedent that reaches it back closes a cycle.
  computing = 3,
};

/// What the recalculation knows of one formula, in one place, with the steps that change it.
struct cell_freshness {
  freshness state : 2 = freshness::stale;
  /// A change reached it: it is computed when it is next visited, whatever the age of its
  /// precedents. It stays so across passes until then.
  bool dirty : 1 = false;
  /// Its computation in this pass gave it another value.
  bool changed : 1 = false;
  /// This pass met it again while it was being computed.
  bool cycle : 1 = false;
  /// Among the formulas that the changes of the current pass reach.
  bool in_reach : 1 = false;

  /// A new pass forgets what the last one found.
  void forget_last_pass() { changed = cycle = false; }

  /// A new pass that is to visit the formula again.
  void begin_pass() {
    state = freshness::stale;
    forget_last_pass();
  }

  /// To be computed on its own, once, after those of its precedents that are stale.
  void make_dirty() {
    state = freshness::stale;
    dirty = true;
  }

  /// The record holds a value computed for this pass already.
  void hold_computed() {
    state = freshness::up_to_date;
    changed = true;
  }

  /// The path enters the formula. True when it must be computed whatever its precedents show.
  bool enter() {
    state = freshness::computing;
    return dirty;
  }

  /// The formula has been computed for what reached it.
  void computed() { dirty = false; }

  /// The path leaves the formula, which has been computed, or did not need to be.
  void leave() { state = freshness::up_to_date; }

  /// The marks that a copy of the record takes: a copy lies on no path and in no reach.
  cell_freshness copied() const {
    cell_freshness copy = *this;
    if (copy.state == freshness::computing) copy.state = freshness::up_to_date;
    copy.in_reach = false;
    return copy;
  }
};

static_assert(sizeof(cell_freshness) == 1, "a cell's record keeps its freshness in one byte");

/// One cell. It lives in a pool of its sheet and never moves in memory.
struct cell_rec {
  /// While the cell is linked, change it through `cell_store_value` only.
  [[no_unique_address]] cell_value value;
  cell_kind kind = cell_kind::blank;
  /// The sheet's generation when the formula was last computed.
  std::uint32_t generation = 0;
  /// Set for the two formula kinds.
  std::unique_ptr<formula_rec> formula;
  /// Where the pool keeps this record.
  std::uint32_t slot = 0;
  std::uint16_t row = 0;
  std::uint16_t col = 0;
  packed_attrs attrs;

  /// Linked at its address, rather than kept for undo or just removed.
  bool in_table : 1 = false;

  bool constraint_false : 1 = false;

  // Label overflow.
  bool has_aliases : 1 = false;
  bool needs_layout : 1 = false;

  /// For formulas.
  cell_freshness recalc;

  cell_address address() const { return {row, col}; }

  /// For a cell that is not linked; the address must be on the sheet.
  void set_address(cell_address at) {
    row = static_cast<std::uint16_t>(at.row);
    col = static_cast<std::uint16_t>(at.col);
  }

  /// Neither a blank nor an alias.
  bool has_content() const { return kind > cell_kind::alias; }

  /// A formula that this recalculation has not visited yet.
  bool stale() const { return kind == cell_kind::formula && recalc.state == freshness::stale; }
};

class cell_pool;

/// Gives a cell's record back to its pool.
struct cell_free {
  cell_pool* pool = nullptr;
  void operator()(cell_rec* cell) const noexcept;
};

/// A cell that is stored in its sheet's pool but linked at no address. It must not outlive the
/// sheet.
using detached_cell = std::unique_ptr<cell_rec, cell_free>;

}  // namespace norvu::inline engine

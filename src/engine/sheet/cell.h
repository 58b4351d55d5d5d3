#pragma once

#include <cstdint>
#include <memory>

#include "engine/formula/formula.h"
#include "engine/sheet/address.h"
#include "engine/sheet/attributes.h"
#include "engine/sheet/cell_value.h"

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

  // Recalculation.
  bool dirty : 1 = false;
  bool evaluated : 1 = false;
  bool on_path : 1 = false;
  bool changed : 1 = false;
  bool cycle : 1 = false;
  bool constraint_false : 1 = false;
  /// Among the formulas that the changes of the current pass reach.
  bool in_reach : 1 = false;

  // Label overflow.
  bool has_aliases : 1 = false;
  bool needs_layout : 1 = false;

  cell_address address() const { return {row, col}; }

  /// For a cell that is not linked; the address must be on the sheet.
  void set_address(cell_address at) {
    row = static_cast<std::uint16_t>(at.row);
    col = static_cast<std::uint16_t>(at.col);
  }

  /// Neither a blank nor an alias.
  bool has_content() const { return kind > cell_kind::alias; }

  /// A formula that has not been brought up to date since the last recalculation began.
  bool stale() const { return kind == cell_kind::formula && !evaluated; }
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

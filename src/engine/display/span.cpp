/*
 * Finds the rectangle that a cell can spread over, fills it with aliases and takes them away
 * again. The extent of a span is not stored: the owner has only a flag, and the range is read back
 * by following the aliases around it. An owner's old aliases count as occupied, so `span_uncover`
 * has to run before `span_fit`, and `span_cover` then takes the range that was found.
 */
#include "engine/display/span.h"

#include <utility>

#include "engine/display/overflow.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sizes.h"

namespace norvu::inline engine {

namespace {

// An address with no cell and one with a blank cell are both free; an alias is not, whoever owns
// it.
bool is_free(sheet_id sheet, cell_address at) {
  const cell_rec* cell = cell_lookup(sheet, at);
  return cell == nullptr || cell->kind == cell_kind::blank;
}

bool is_alias_of(const cell_rec* cell, cell_address owner) {
  return cell != nullptr && cell->kind == cell_kind::alias && alias_get_owner(*cell) == owner;
}

/// The last line, up to `limit`, that is reached; the reach includes the line of `at` itself.
int reach_forward(sheet_id sheet, sheet_axis axis, cell_address at, int reach, int limit) {
  // `line` refers into `at`, so stepping it also moves the address that is tested for room. With
  // lines of size 10 and a reach of 25, the rest goes 15, 5, -5 and the third line is returned.
  for (int& line = at.along(axis);; ++line) {
    reach -= line_get_size(sheet, axis, line);
    if (reach <= 0 || line == limit || line_get_page_break(sheet, axis, line)) return line;
    if (!is_free(sheet, at + offset_along(axis, 1))) return line;
  }
}

/// The first line, down to `limit`, that is reached from the near edge of `at`.
int reach_backward(sheet_id sheet, sheet_axis axis, cell_address at, int reach, int limit) {
  for (int& line = at.along(axis);; --line) {
    // The reach is tested before a line is taken off, since it starts at the near edge and the own
    // line does not use it up. With lines of size 10, a reach of 15 takes two more lines. The
    // break is looked up on the line before, as it lies between the two.
    if (reach <= 0 || line == limit || line_get_page_break(sheet, axis, line - 1)) return line;
    if (!is_free(sheet, at + offset_along(axis, -1))) return line;
    reach -= line_get_size(sheet, axis, line - 1);
  }
}

cell_address last_alias(sheet_id sheet, cell_address owner, cell_offset step) {
  cell_address at = owner;
  while (is_alias_of(cell_lookup(sheet, at + step), owner)) at = at + step;
  return at;
}

void put_alias(sheet_id sheet, cell_address at, cell_address owner) {
  // A blank cell may still be stored here, and it has to leave the address before the alias is
  // linked.
  if (cell_rec* blank = cell_lookup(sheet, at)) cell_unlink_quietly(sheet, *blank);
  detached_cell alias = cell_pool_alloc(sheet, cell_kind::alias, at);
  alias->value = cell_value::of_alias(owner);
  cell_insert_quietly(sheet, std::move(alias));
}

}  // namespace

bool cell_may_overflow(const cell_rec& cell) {
  const value_kind kind = cell.value.kind();
  return kind == value_kind::text || kind == value_kind::error || kind == value_kind::graph;
}

packed_range span_fit(sheet_id sheet, cell_address owner, overflow_extent extent) {
  // The columns are settled first, along the owner's row alone; the rows start from the limits of
  // the sheet. An extent of zero stays on the owner's own line.
  cell_address first{min_row,
                     reach_backward(sheet, sheet_axis::column, owner, extent.left, min_col)};
  cell_address last{max_row,
                    reach_forward(sheet, sheet_axis::column, owner, extent.right, max_col)};
  for (cell_address at{owner.row, first.col}; at.col <= last.col; ++at.col) {
    // The result for one column is the limit for the next, so the rows can only shrink and the
    // span stays a rectangle. If one column is free down to row 5 and the next only to row 3, the
    // span ends at row 3.
    first.row = reach_backward(sheet, sheet_axis::row, at, extent.above, first.row);
    last.row = reach_forward(sheet, sheet_axis::row, at, extent.below, last.row);
  }
  return range_make(first, last);
}

void span_cover(sheet_id sheet, cell_rec& owner, packed_range span) {
  for (int col = span.first_col(); col <= span.last_col(); ++col) {
    for (cell_address at{span.first_row(), col}; at.row <= span.last_row(); ++at.row) {
      if (at != owner.address()) put_alias(sheet, at, owner.address());
    }
  }
  owner.has_aliases = span.area() > 1;
}

packed_range span_uncover(sheet_id sheet, cell_rec& owner) {
  // Read before anything is unlinked, because the range is found through the aliases and the flag.
  const packed_range span = span_get_range(sheet, owner);
  if (!owner.has_aliases) return span;
  for (cell_rec& alias : cell_iter_range(sheet, span, pool_mask::aliases)) {
    if (is_alias_of(&alias, owner.address())) cell_unlink_quietly(sheet, alias);
  }
  owner.has_aliases = false;
  return span;
}

cell_rec* span_owner(sheet_id sheet, cell_rec& cell) {
  return cell.kind == cell_kind::alias ? cell_lookup(sheet, alias_get_owner(cell)) : &cell;
}

packed_range span_get_range(sheet_id sheet, const cell_rec& cell) {
  const cell_address at = cell.address();
  if (!cell.has_aliases) return range_make(at, at);
  // Only the four arms from the owner are followed, which is enough because a span is a filled
  // rectangle.
  return range_make({last_alias(sheet, at, {-1, 0}).row, last_alias(sheet, at, {0, -1}).col},
                    {last_alias(sheet, at, {1, 0}).row, last_alias(sheet, at, {0, 1}).col});
}

bool span_contains(sheet_id sheet, const cell_rec& cell, cell_address at) {
  return at == cell.address() || is_alias_of(&cell, at) ||
         (cell.has_aliases && is_alias_of(cell_lookup(sheet, at), cell.address()));
}

}  // namespace norvu::inline engine

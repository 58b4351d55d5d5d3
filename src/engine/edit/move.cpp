/*
 * Moves blocks of cells and inserts or deletes lines, both expressed as one block_move.
 * move_everything carries the layout, graphs, references and cells along, and either fills a
 * move_undo, when an undo record is in progress, or discards older undo that the move would
 * disturb. move_take_back replays the reversed move without recording and then restores what a
 * reversal alone cannot recover. Within a move the order is fixed: state for undo is read first,
 * casualties go before references change, and recalculation comes last.
 */
#include "engine/edit/move.h"

#include <algorithm>

#include "engine/display/overflow.h"
#include "engine/edit/block_cells.h"
#include "engine/edit/line_notice.h"
#include "engine/edit/undo_rec.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/names.h"
#include "engine/sheet/print_options.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline engine {

namespace {

const std::string& print_area(sheet_id sheet) {
  return sheet_get_print_options(sheet).print_area;
}

void print_area_set(sheet_id sheet, const std::string& area) {
  if (area == print_area(sheet)) return;
  print_options options = sheet_get_print_options(sheet);
  options.print_area = area;
  sheet_set_print_options(sheet, options);
}

void print_range_move(sheet_id sheet, const block_move& move) {
  // A print area that does not parse as a range is left as it is.
  const std::optional<packed_range> range = range_parse(print_area(sheet));
  if (!range) return;
  const packed_range moved = range_move_corners(*range, move.source, move.by);
  if (moved != *range) print_area_set(sheet, range_to_text(moved));
}

std::vector<graph_range_change> graphs_move(sheet_id sheet, const block_move& move) {
  if (!move.source.valid()) return {};
  return graph_move_ranges(sheet, move.source, move.by.rows, move.by.cols);
}

void sizes_shift(sheet_id sheet, const line_shift& lines) {
  if (lines.inserts()) {
    line_sizes_shift(sheet, lines.axis, lines.first, lines.count());
  } else {
    line_sizes_delete(sheet, lines.axis, lines.first, lines.count());
  }
}

/// Moves what describes addresses whether or not they hold cells.
void move_layout(sheet_id sheet, const block_move& move, const std::optional<line_shift>& lines) {
  // Whole lines take their sizes with them, while a plain block move shifts only attributes and
  // leaves row heights and column widths in place.
  if (lines) {
    sizes_shift(sheet, *lines);
    attr_lists_shift(sheet, lines->axis, lines->first, lines->amount);
  } else {
    attr_lists_move(sheet, move.source, move.by);
  }
  // Without a valid source there is no block to carry, so names and the print area stay; sizes and
  // attributes have been shifted already.
  if (!move.source.valid()) return;
  range_names_move(sheet, move.source, move.by);
  print_range_move(sheet, move);
}

bool moves_cells(sheet_id sheet, const block_move& move) {
  return move.source.valid() && range_clip_to_used(sheet, move.source).has_value();
}

/// Removes what the block lands on and what it pushes over the edge. This comes before any
/// reference is adjusted, so that undo keeps those cells as they were.
void remove_casualties(sheet_id sheet, const block_move& move) {
  const block_move back = move.reversed();
  // Clears the landing area except where it overlaps the block itself. Rows 1 to 3 moved down by
  // two land on rows 3 to 5, so only rows 4 and 5 are cleared.
  block_remove_outside(sheet, back.source, move.source);
  // Reversing the move shows which source cells have a place on the sheet; the rest would fall off
  // the edge.
  block_remove_outside(sheet, move.source, back.target());
}

void carry_cells(sheet_id sheet, const block_move& move) {
  block_relocate(sheet, move.source, [by = move.by](cell_address at) { return at + by; });
  sheet_set_modified(sheet);
}

void move_cells_and_references(sheet_id sheet, const block_move& move, reference_patches* patches) {
  remove_casualties(sheet, move);
  references_follow_move(sheet, move, patches);
  carry_cells(sheet, move);
}

void note_move(sheet_id sheet, const block_move& move, const std::optional<line_shift>& lines) {
  if (lines) {
    recalc_note_change(sheet, lines->affected());
    // Overflow from the lines before meets other sizes and page breaks now.
    span_mark_with_border(sheet, range_make_lines(lines->axis, lines->first, lines->first));
    sheet_view().lines_changed(sheet, lines->axis, lines->first);
  } else {
    // Both places count as changed: the source has been vacated and the target filled.
    recalc_note_change(sheet, move.source);
    recalc_note_change(sheet, move.target());
  }
}

// Picks the sizes that the shift is about to discard. Deleting rows 5 to 7 gives first 5 and count
// 3, so the nodes with index 5, 6 and 7 are kept. It must run before move_layout.
std::vector<size_node> sizes_lost(sheet_id sheet, const line_shift& lines) {
  const int first = lines.lost().first().along(lines.axis);
  std::vector<size_node> sizes = line_sizes(sheet, lines.axis);
  std::erase_if(sizes, [&](const size_node& node) {
    return node.index < first || node.index >= first + lines.count();
  });
  return sizes;
}

// An older undo record that touches either place describes cells by addresses that now hold
// something else, so it cannot be kept.
void forget_disturbed_undo(sheet_id sheet, const block_move& move) {
  undo_drop_if_overlapping(sheet, move.source);
  undo_drop_if_overlapping(sheet, move.target());
}

void move_recorded(sheet_id sheet, move_undo& undo) {
  undo.names.take_before(sheet);
  undo.attributes.take(sheet);
  undo.print_area_before = print_area(sheet);
  if (undo.lines) undo.lost_sizes = sizes_lost(sheet, *undo.lines);

  move_layout(sheet, undo.move, undo.lines);
  // The state after the move is kept too, so that taking it back can tell later changes from its
  // own.
  undo.names.take_after(sheet);
  undo.print_area_after = print_area(sheet);
  if (!undo.cells_moved) return;

  // A rehearsal of the way back: the reversed move shows which graph ranges it would drag along
  // although the forward move never placed them there. They are put back at once, and
  // move_take_back restores them again after the real reversal.
  undo.graphs_overshot = graphs_move(sheet, undo.move.reversed());
  graph_restore_ranges(sheet, undo.graphs_overshot);
  undo.graphs_moved = graphs_move(sheet, undo.move);
  move_cells_and_references(sheet, undo.move, &undo.references);
}

void move_unrecorded(sheet_id sheet, const block_move& move, const std::optional<line_shift>& lines,
                     bool cells_moved) {
  move_layout(sheet, move, lines);
  if (!cells_moved) return;
  forget_disturbed_undo(sheet, move);
  graphs_move(sheet, move);
  move_cells_and_references(sheet, move, nullptr);
}

void move_everything(sheet_id sheet, const block_move& move,
                     const std::optional<line_shift>& lines) {
  const bool cells_moved = moves_cells(sheet, move);
  // Whether the move is recorded depends on the caller having an undo record in progress.
  if (undo_rec* record = undo_in_progress(sheet)) {
    move_undo undo;
    undo.move = move;
    undo.lines = lines;
    undo.cells_moved = cells_moved;
    move_recorded(sheet, undo);
    record->rearrangement = std::move(undo);
  } else {
    move_unrecorded(sheet, move, lines, cells_moved);
  }
  note_move(sheet, move, lines);
  recalc_sheet(sheet);
}

// Leaves layout, names, graphs and references alone, so formulas elsewhere keep the addresses they
// had.
void move_cells_only(sheet_id sheet, const block_move& move) {
  if (!moves_cells(sheet, move)) return;
  forget_disturbed_undo(sheet, move);
  remove_casualties(sheet, move);
  carry_cells(sheet, move);
}

bool shift_and_notify(sheet_id sheet, const line_shift& shift) {
  sheet_shift_lines(sheet, shift);
  line_shift_notify(sheet, shift);
  return true;
}

}  // namespace

void move_take_back(sheet_id sheet, move_undo& undo) {
  const block_move back = undo.move.reversed();
  const auto lines = undo.lines ? std::optional{undo.lines->reversed()} : std::nullopt;
  // Must be read before the reversed move shifts the print area. If it was changed since the move,
  // that later choice is kept.
  const bool print_area_kept = print_area(sheet) == undo.print_area_after;
  undo.names.forget_changed(sheet);
  undo.attributes.withdraw(sheet);
  graph_restore_ranges(sheet, undo.graphs_moved);

  move_unrecorded(sheet, back, lines, undo.cells_moved && back.source.valid());

  // Comes after the cells have returned, since the patches were taken from the layout before the
  // move.
  reference_patches_apply(sheet, undo.references);
  graph_restore_ranges(sheet, undo.graphs_overshot);
  undo.attributes.restore(sheet);
  undo.names.restore(sheet);
  if (print_area_kept) print_area_set(sheet, undo.print_area_before);
  // The lines exist again only after the reversed shift, so their lost sizes can be stored only
  // now.
  if (lines) line_sizes_store(sheet, lines->axis, undo.lost_sizes);
  note_move(sheet, undo.move, lines);
}

bool range_move(sheet_id sheet, packed_range source, cell_address destination, move_scope scope) {
  if (!source.valid() || !destination.on_sheet()) return false;
  // The offset runs from the source's first corner: a block starting in row 2 and sent to row 5 of
  // the same column moves by three rows and no columns.
  const block_move move{source, destination - source.first()};
  const bulk_change bulk{sheet};
  if (scope == move_scope::everything) {
    move_everything(sheet, move, std::nullopt);
  } else {
    move_cells_only(sheet, move);
  }
  return true;
}

std::optional<line_shift> line_shift_make(sheet_axis axis, int first, int count) {
  if (count < 1 || first < axis_min(axis) || first > axis_max(axis)) return std::nullopt;
  // Trims the count to the lines that remain. If the last line were 10, first 8 with count 5 would
  // become min(5, 3) = 3.
  return line_shift{axis, first, std::min(count, axis_max(axis) - first + 1)};
}

void sheet_shift_lines(sheet_id sheet, const line_shift& shift) {
  const bulk_change bulk{sheet};
  // Deleted lines are cleared here because, when nothing used lies beyond them, no cells move and
  // remove_casualties does not run.
  if (!shift.inserts()) block_remove(sheet, shift.lost());
  move_everything(sheet, shift.move(), shift);
}

bool sheet_insert_lines(sheet_id sheet, sheet_axis axis, int first, int count) {
  const std::optional<line_shift> shift = line_shift_make(axis, first, count);
  return shift && shift_and_notify(sheet, *shift);
}

bool sheet_delete_lines(sheet_id sheet, sheet_axis axis, int first, int count) {
  const std::optional<line_shift> shift = line_shift_make(axis, first, count);
  // line_shift_make describes an insertion; its reversal is the deletion of the same lines.
  return shift && shift_and_notify(sheet, shift->reversed());
}

}  // namespace norvu::inline engine

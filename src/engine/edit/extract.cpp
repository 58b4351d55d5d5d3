/*
 * Copies the values of matching rows to a destination block. range_extract validates the request
 * and builds a matcher, collects the matching row numbers, sizes the target from their count, and
 * only then lets copy_rows write. Bad input, an unusable matcher or a refusal by protection
 * therefore ends the call before any cell is copied.
 */
#include <vector>

#include "engine/base/report.h"
#include "engine/display/overflow.h"
#include "engine/edit/block_cells.h"
#include "engine/edit/cell_matcher.h"
#include "engine/edit/commands.h"
#include "engine/edit/copy.h"
#include "engine/edit/find.h"
#include "engine/edit/undo.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_grid.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline engine {

namespace {

constexpr std::string_view command_name = "Extract";

/// The rows whose key cell matches, in order.
std::vector<int> matching_rows(sheet_id sheet, const extract_request& request,
                               const cell_matcher& matcher) {
  const packed_range source = request.source;
  // The key column is taken from the request, not from the source's columns, and may lie outside
  // them. Being one column wide, the range yields each row at most once.
  const packed_range keys =
      range_make({source.first_row(), request.key_col}, {source.last_row(), request.key_col});
  const cell_pools_lock lock{sheet};
  std::vector<int> rows;
  for (cell_rec& cell : cell_iter_range(sheet, keys)) {
    if (matcher.test(cell).holds) rows.push_back(cell.row);
  }
  return rows;
}

/// Brings the formulas of the rows up to date, visiting only the columns that hold one.
void compute_rows(sheet_id sheet, const std::vector<int>& rows, packed_range source) {
  const std::vector<int> columns = block_filled_columns(sheet, source, pool_mask::formulas);
  const cell_grid& grid = sheet_grid(sheet);
  const cell_pools_lock lock{sheet};
  for (const int row : rows) {
    for (const int col : columns) {
      cell_rec* cell = grid.find({row, col});
      if (cell != nullptr && cell->kind == cell_kind::formula) recalc_cell_natural(sheet, *cell);
    }
  }
}

void copy_rows(sheet_id sheet, const std::vector<int>& rows, packed_range source,
               packed_range target, bool record_undo) {
  const bulk_change bulk{sheet};
  // Values are copied rather than formulas, so stale formulas in the chosen rows must be computed
  // before the copy.
  compute_rows(sheet, rows, source);

  std::optional<undo_scope> undo;
  if (record_undo) undo.emplace(sheet, undo_kind::extract, target);
  block_copy_row_values(sheet, rows, source.first_col(), source.last_col(), target.first());
  // Ends the undo scope here, so that it covers the copy and not the recalculation that follows.
  undo.reset();

  recalc_note_change(sheet, target);
  recalc_sheet(sheet);
  sheet_set_modified(sheet);
}

}  // namespace

std::optional<int> range_extract(sheet_id sheet, const extract_request& request) {
  if (!request.source.valid() || !request.destination.on_sheet()) return std::nullopt;
  const cell_matcher matcher{sheet,           request.mode,
                             request.pattern, request.condition_strings,
                             request.cases,   request.accents};
  if (!matcher.usable()) {
    error_report(
        sheet, report_level::error, report_flags::dialog, command_name,
        request.mode == match_mode::pattern ? message::regex_error : message::bad_extract_filter);
    return std::nullopt;
  }

  // The rows are fixed before anything is written, so a destination that overlaps the source
  // cannot alter the selection.
  const std::vector<int> rows = matching_rows(sheet, request, matcher);
  const int count = static_cast<int>(rows.size());
  // Zero means that the search worked and found nothing; an empty result means that it was not
  // carried out.
  if (count == 0) return 0;

  // Three matching rows from a source four columns wide give a target of three rows by four
  // columns.
  const packed_range target = range_make_block(request.destination, count, request.source.cols());
  if (request.interactive && refused_by_protection(sheet, target, command_name))
    return std::nullopt;
  copy_rows(sheet, rows, request.source, target, request.interactive);
  sheet_view().update_scrollbars(sheet);
  return count;
}

}  // namespace norvu::inline engine

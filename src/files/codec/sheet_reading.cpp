/*
 * Turns infinite numbers into formulas and settles layout, pane, recalculation and the modified
 * flag once a sheet has been read.
 */
#include "files/codec/sheet_reading.h"

#include <cmath>

#include "engine/recalc/recalc.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/view_port.h"
#include "files/codec/lotus_syntax.h"

namespace norvu::inline files {

void codec_set_lotus_number(sheet_id sheet, cell_address at, double value,
                            const cell_attrs& attrs) {
  if (std::isfinite(value)) {
    cell_set_number(sheet, at, value, &attrs);
  } else {
    // A NaN is not below zero either, so it becomes the ERR formula.
    lotus_import(sheet).formula(at, value < 0 ? codec_na_formula : codec_error_formula, &attrs);
  }
}

bool codec_read_is_change(sheet_id sheet) {
  return sheet_get_used_range(sheet).has_value() || sheet_is_modified(sheet);
}

void codec_end_read(sheet_id sheet, const std::optional<saved_pane>& pane, bool is_change) {
  for (const sheet_axis axis : {sheet_axis::row, sheet_axis::column}) {
    sheet_view().lines_changed(sheet, axis, axis_min(axis));
  }
  if (pane) file_window().set_pane(sheet, 0, *pane);
  recalc_sheet(sheet);
  // Set last, so that the flag holds the wanted value whatever the calls above did to it.
  sheet_set_modified(sheet, is_change);
}

}  // namespace norvu::inline files

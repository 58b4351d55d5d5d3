/*
 * Turns one typed line into cell contents in two phases. cell_enter decides whether the line
 * stands for a formula, stores a formula or a constant inside an undo scope, and notifies
 * watchers; a parse failure returns before anything is stored or announced. cell_entry_finish
 * comes afterwards, because it recalculates dependants, lays out overflow and then writes the pass
 * count into the sheet's edit undo record.
 */
#include "engine/edit/entry.h"

#include <fmt/core.h>

#include "engine/base/date_text.h"
#include "engine/display/overflow.h"
#include "engine/edit/typed_text.h"
#include "engine/edit/undo_rec.h"
#include "engine/formula/parser.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sheet_rec.h"
#include "engine/sheet/watch_port.h"

namespace norvu::inline engine {

namespace {

std::optional<std::string_view> after_prefix(std::string_view text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return std::nullopt;
  return text.substr(prefix.size());
}

/// The formula that the line stands for, if any. A date or a time also sets its format.
std::optional<std::string> formula_text(std::string_view text, cell_attrs& attrs) {
  if (text.starts_with('=')) return std::string{text};
  const std::optional<std::string_view> rest = after_prefix(text, "/");
  if (!rest) return std::nullopt;

  if (const std::optional<calendar_date> date = date_parse_text(*rest)) {
    // A cell that already shows some date format keeps it; the time branch below replaces the
    // format in every case.
    if (!format_is_date(attrs.format)) attrs.format = cell_format::mm_dd_yy;
    // A date with year 2024, month 3 and day 5 becomes "=@date(2024,3,5)" and then takes the same
    // path as a typed formula.
    return fmt::format("=@date({},{},{})", date->year, date->month, date->day);
  }
  if (const std::optional<time_of_day> time = time_parse_text(*rest)) {
    attrs.format = cell_format::hh_mm_ss;
    return fmt::format("=@time({},{},{})", time->hours, time->minutes, time->seconds);
  }
  return std::nullopt;
}

void compute_entry(sheet_id sheet, cell_address at) {
  const cell_pools_lock lock{sheet};
  cell_rec* cell = cell_lookup(sheet, at);
  if (cell == nullptr || cell->kind != cell_kind::formula) return;
  // Being dirty, the cell is computed once, after those of its precedents that are still stale.
  cell->recalc.make_dirty();
  recalc_cell_natural(sheet, *cell);
}

// Parses into a local record first, so a failure leaves both the cell and the undo record
// untouched.
parse_status enter_formula(sheet_id sheet, cell_address at, std::string_view text,
                           const cell_attrs& attrs) {
  formula_rec formula;
  const parse_status status = expr_parse(sheet, text, formula);
  if (!status) return status;

  recalc_rearm_status(sheet);
  {
    // The inner braces close this scope before compute_entry runs, so it spans the storing alone.
    const undo_scope undo{sheet, undo_kind::edit, range_make_cell(at)};
    cell_set_formula(sheet, at, std::move(formula), &attrs);
  }
  compute_entry(sheet, at);
  return status;
}

void enter_constant(sheet_id sheet, cell_address at, std::string_view text) {
  const undo_scope undo{sheet, undo_kind::edit, range_make_cell(at)};
  cell_set_typed_text(sheet, at, text, text_form::typed, edit_line_prefixes);
}

}  // namespace

parse_status cell_enter(sheet_id sheet, cell_address at, std::string_view text) {
  // A working copy: a format set by formula_text reaches the cell only through enter_formula, and
  // the constant path drops it.
  cell_attrs attrs = cell_get_attributes(sheet, at);
  if (const std::optional<std::string> formula = formula_text(text, attrs)) {
    const parse_status status = enter_formula(sheet, at, *formula, attrs);
    if (!status) return status;
  } else {
    enter_constant(sheet, at, text);
  }
  range_watch_notify(sheet, watch_event::changed, range_make_cell(at));
  return {};
}

void cell_entry_finish(sheet_id sheet, cell_address at) {
  if (!sheet_exists(sheet)) return;
  recalc_note_change(sheet, range_make_cell(at));
  recalc_dependents(sheet);
  span_refresh(sheet);

  const sheet_rec& rec = sheet_get(sheet);
  // Read after the recalculation above, so its passes are counted; the kind check leaves records
  // of other operations alone.
  if (undo_get_kind(sheet) == undo_kind::edit) rec.undo->passes = rec.recalc.passes;
}

}  // namespace norvu::inline engine

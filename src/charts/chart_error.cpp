/*
 * Sends chart errors to the dialog of the sheet whose scope is current, and marks that scope when
 * an error is to leave the chart blank.
 */
#include "charts/chart_error.h"

namespace norvu::inline charts {

namespace {

graph_error_scope* current_scope = nullptr;

}  // namespace

graph_error_scope::graph_error_scope(sheet_id sheet)
    : sheet_{sheet}, current_{current_scope, this} {}

void graph_error(report_level level, std::string_view prefix, message code) {
  // Only this path raises the flag; a warning sent directly to `graph_error_noflag` leaves it
  // alone. Without a scope the error is still reported, under no sheet.
  if (current_scope) current_scope->raise();
  graph_error_noflag(level, prefix, code);
}

void graph_error_noflag(report_level level, std::string_view prefix, message code) {
  const sheet_id sheet = current_scope ? current_scope->sheet() : sheet_id::none;
  error_report(sheet, level, report_flags::dialog, prefix, code);
}

void graph_cell_error(cell_address at, message code) {
  graph_error(report_level::notice, "Cell " + cell_name(at) + " ", code);
}

void cell_error_log::report() const {
  if (last_) graph_cell_error(last_->at, last_->code);
}

}  // namespace norvu::inline charts

/*
 * Recognises an NV2 file by its version line and loads it into a sheet. `nv2_read_sheet` reads the
 * whole text, then passes one `source` through the section readers; they share its cursor, so they
 * must run in the order of the file. The version decides between record lines and width and format
 * lines, and the cells come last.
 */
#include "files/version2/nv2.h"

#include "engine/base/report.h"
#include "engine/display/overflow.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/sheet.h"
#include "files/io/input_file.h"
#include "files/ports/file_window_port.h"
#include "files/version2/line_pattern.h"
#include "files/version2/sections.h"

namespace norvu::inline files {

namespace {

bool read_version(std::string_view line, nv2::file_version& version) {
  return nv2::match(line, "NV v%.%", version.major, version.minor).has_value();
}

/// The pane keeps its size.
void restore_pane(sheet_id sheet, const nv2::view& view) {
  const std::optional<saved_pane> old = file_window().get_pane(sheet, 0);
  if (!old) return;

  // Moves a span to begin at `first` and keeps its length: 1 to 20 moved to 5 becomes 5 to 24.
  const auto from = [](int first, index_span size) {
    return index_span{first, first + size.last - size.first};
  };
  const cell_address top_left = address_clamp(view.top_left);
  saved_pane pane{from(top_left.row, old->rows), from(top_left.col, old->columns)};
  // Rows count from 1 and columns from 0, so two title rows end at row 2 but two title columns at
  // column 1.
  if (view.title_rows > 0) pane.title_rows = {min_row, view.title_rows};
  if (view.title_columns > 0) pane.title_columns = {min_col, view.title_columns - 1};
  pane.cursor = address_clamp(view.cursor);
  file_window().set_pane(sheet, 0, pane);
}

bool read_sections(nv2::source& file) {
  const nv2::file_version version = file.version;
  nv2::read_settings(file);
  if (version.has_records()) {
    nv2::read_record_lines(file);
  } else if (version.major >= 1 && version.major <= 3) {
    nv2::read_column_widths(file);
    if (version.major > 1) nv2::read_format_lines(file);
  }
  file_window().fonts_changed(file.sheet);
  // Has to follow the record lines, because a "T" record still changes the title counts in
  // `file.pane`.
  restore_pane(file.sheet, file.pane);

  return nv2::read_cells(file);
}

bool fill_sheet(nv2::source& file) {
  // Lives until the return, so the forced recalculation falls within the bulk change. That
  // recalculation also runs after a damaged cell line, for the cells read up to there.
  const bulk_change bulk{file.sheet};
  const bool complete = read_sections(file);
  recalc_force(file.sheet);
  return complete;
}

// The result is false in every case, so a caller can return it as its own failure.
bool report(sheet_id sheet, message why, std::string_view suffix = {}) {
  error_report(sheet, report_level::error, report_flags::dialog, {}, why, suffix);
  return false;
}

}  // namespace

bool nv2_probe(const std::string& path) {
  constexpr std::size_t enough = 64;
  nv2::file_version version;
  return read_version(text_cursor{file_read_start(path, enough)}.line(), version);
}

bool nv2_read_sheet(sheet_id sheet, const std::string& path) {
  const std::optional<std::string> text = file_read_all(path);
  if (!text) return report(sheet, message::unable_to_open_file, path);

  nv2::source file{sheet, text_cursor{*text}};
  const bool complete = read_version(file.lines.line(), file.version) && fill_sheet(file);
  // Cleared after a partial read as well. When the version line does not match, the && skips
  // `fill_sheet` and no section is read.
  sheet_set_modified(sheet, false);
  return complete || report(sheet, message::file_format_error);
}

}  // namespace norvu::inline files

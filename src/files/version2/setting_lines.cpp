/*
 * Reads the lines of an NV2 file that come before its cells and applies them to the sheet:
 * defaults, the main pane, column widths, formats and, in versions that have them, records marked
 * by their first letter. Settings and width lines are peeked at and taken only when they match, so
 * that a line of another section is left for the next reader. The position and titles of the pane
 * are gathered in the `source`, for the caller to restore once these lines are done.
 */
#include <climits>
#include <string>

#include "engine/base/number.h"
#include "engine/base/report.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/names.h"
#include "engine/sheet/page_options.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"
#include "files/version2/graph_lines.h"
#include "files/version2/line_pattern.h"
#include "files/version2/sections.h"
#include "files/version2/v2_codes.h"

namespace norvu::inline files {

namespace nv2 {
namespace {

constexpr int old_column_count = 256;

/// A version that lacks one of these leaves the sheet's own.
constexpr int absent = INT_MIN;

// Holds the version-2 codes as they stand in the line; `apply` translates them.
struct settings {
  char format = '\0';
  int places = 0;
  int width = 0;
  int auto_recalc = 0;
  int font_style = 0;
  int constraints = absent;
  int protection = absent;
  int auto_move = absent;
  int grid_lines = absent;
};

std::optional<settings> parse_settings(std::string_view line, file_version version) {
  settings s;
  char mark = '\0';
  int unused = 0;
  std::optional<std::string_view> rest = match(line, "%:%", mark, s.format);
  // Takes ":" and one integer off what is left. After a first failure `rest` stays empty and later
  // calls do nothing, so the single check at the end covers the whole line.
  const auto take = [&](int& field) { rest = rest ? match(*rest, ":%", field) : rest; };

  // The calls follow the order of the fields in the line. Version 2.5 has places, width,
  // recalculation, two unused numbers and constraints. Version 3.1 starts with the font style, has
  // protection between the two unused numbers, and ends with the cursor movement and the grid
  // lines.
  if (version.major == 3) take(s.font_style);
  for (int* field : {&s.places, &s.width, &s.auto_recalc, &unused}) take(*field);
  if (version > file_version{3, 0}) take(s.protection);
  take(unused);
  if (version.major > 1) take(s.constraints);
  if (version > file_version{3, 0}) {
    take(s.auto_move);
    take(s.grid_lines);
  }
  return rest ? std::optional{s} : std::nullopt;
}

void apply(sheet_id sheet, const settings& s) {
  sheet_set_cell_default(sheet, attr_kind::format,
                         {v2_format_to_v3(s.format), v2_places_to_v3(s.places)});
  sheet_set_cell_default(sheet, attr_kind::font_style, {v2_font_style_to_v3(s.font_style)});
  sheet_set_default_size(sheet, sheet_axis::column, v2_col_width_to_v3(s.width));
  sheet_set_recalc_mode(
      sheet, v2_auto_recalc_to_v3(s.auto_recalc) ? recalc_mode::automatic : recalc_mode::manual);
  // Zero is a real value here and switches the check off, which is why a missing field needs a
  // mark of its own.
  if (s.constraints != absent) {
    sheet_set_constraint_check(sheet, v2_constraint_check_to_v3(s.constraints));
  }
  if (s.protection != absent) sheet_set_protection(sheet, v2_sheet_protect_to_v3(s.protection));
  if (s.auto_move != absent) sheet_set_auto_move(sheet, static_cast<auto_move>(s.auto_move != 0));
  if (s.grid_lines != absent) sheet_set_grid_lines(sheet, v2_grid_to_v3(s.grid_lines));
}

void append_attribute(sheet_id sheet, std::string_view range, attr_kind kind, attr_value value) {
  if (const auto parsed = range_parse(range)) cell_prop_append(sheet, *parsed, kind, value);
}

/// False unless the text starts with "range (format:places)".
bool read_format(const source& file, std::string_view text) {
  std::string_view range;
  char format = '\0';
  int places = 0, unused = 0;
  // Major version 2 has two codes in the parentheses; the others have a third, which is read only
  // to get past it.
  const auto rest = file.version.major == 2
                        ? match(text, "% (%:%) ", range, format, places)
                        : match(text, "% (%:%:%) ", range, format, places, unused);
  if (rest) {
    append_attribute(file.sheet, range, attr_kind::format,
                     {v2_format_to_v3(format), v2_places_to_v3(places)});
  }
  // A range that does not parse sets no attribute, but the line still counts as a format line, so
  // the caller goes on.
  return rest.has_value();
}

void read_page(sheet_id sheet, std::string_view values) {
  double left = 0, right = 0, top = 0, bottom = 0, height = 0, width = 0, unused_real = 0;
  int fit = 0, orientation = 0, centred = 0, unused = 0;
  // All twelve fields must be there, or the page options stay untouched. The height comes before
  // the width.
  if (!match(values, ":%:%:%:%:%:%:%:%:%:%:%:%", left, right, top, bottom, height, width, fit,
             unused, orientation, centred, unused_real, unused)) {
    return;
  }
  // Starts from the sheet's own options, so those that the record does not mention survive.
  page_options page = sheet_get_page_options(sheet);
  page.size = page_size::other;
  page.custom_width = num_to_int(width);
  page.custom_height = num_to_int(height);
  page.left_margin = num_to_int(left);
  page.right_margin = num_to_int(right);
  page.top_margin = num_to_int(top);
  page.bottom_margin = num_to_int(bottom);
  page.orientation = static_cast<page_orientation>(orientation);
  // A zero does not switch fitting off; it leaves what the sheet had. The same goes for centring.
  if (fit != 0) page.fit = page_directions::horizontal;
  if (centred != 0) page.centring = page_directions::horizontal;
  sheet_set_page_options(sheet, page);
}

/// False for a record of no known kind. One that does not match its pattern is passed over.
bool read_sheet_record(source& file, char kind, std::string_view values) {
  std::string_view word, range;
  int first = 0, second = 0, unused = 0;
  switch (kind) {
    case 'F':
      if (const auto text = match(values, ":")) read_format(file, *text);
      return true;
    case 'N':
      if (!match(values, ":% %", word, range)) return true;
      if (const auto parsed = range_parse(range)) range_name_define(file.sheet, word, *parsed);
      return true;
    case 'P': read_page(file.sheet, values); return true;
    case 'T':
      if (!match(values, ":%:%:%", first, second, unused)) return true;
      // Only noted here: the sheet gets its pane after all the records are read.
      file.pane.title_rows = first;
      file.pane.title_columns = second;
      return true;
    case 'W':
      if (!match(values, ":%:%", first, second)) return true;
      col_set_width(file.sheet, first, v2_col_width_to_v3(second));
      return true;
    case 'p':
      if (!match(values, ":% %", range, first)) return true;
      append_attribute(file.sheet, range, attr_kind::protection, {v2_protect_to_v3(first)});
      return true;
    default: return false;
  }
}

}  // namespace

void read_settings(source& file) {
  // For other major versions no settings line is looked for, and the first line is tried as the
  // view line at once.
  if (file.version.major >= 1 && file.version.major <= 3) {
    if (const auto read = parse_settings(file.peek_line(), file.version)) {
      apply(file.sheet, *read);
      file.take_line();
    }
  }
  // Matched into a local view, because a failed match may already have changed some fields;
  // `file.pane` then keeps its values.
  view pane;
  if (match(file.peek_line(), "%:%:%:%", pane.cursor.row, pane.cursor.col, pane.top_left.row,
            pane.top_left.col)) {
    file.pane = pane;
    file.take_line();
  }
}

void read_column_widths(source& file) {
  int count = 0, characters = 0;
  // Each line describes a run of columns. "3:12" followed by "2:0" and "1:8" gives columns 0 to 2
  // a width of 12 characters, leaves 3 and 4 as they are and gives column 5 a width of 8. A line
  // whose count is zero or less covers no column, and a run that passes column 255 is cut there.
  for (int col = 0; col < old_column_count && match(file.peek_line(), "%:%", count, characters);
       file.take_line()) {
    for (; count > 0 && col < old_column_count; --count, ++col) {
      if (characters != 0) col_set_width(file.sheet, col, v2_col_width_to_v3(characters));
    }
  }
}

void read_format_lines(source& file) {
  // A cell line starts like a format line, but goes on.
  while (!is_cell_line(file.peek_line(), file.version)) {
    // This also ends the loop at the end of the file, where the line taken is empty and cannot
    // match.
    if (!read_format(file, file.take_line())) return;
  }
}

void read_record_lines(source& file) {
  std::optional<graph_reader> graph;
  // Blank lines are skipped by `take_line`, so an empty line means the end of the file. The line
  // with "!" that closes the records is taken too.
  for (auto line = file.take_line(); !line.empty() && line[0] != '!'; line = file.take_line()) {
    const char kind = line[0];
    const std::string_view values = line.substr(1);
    if (kind == 'M') {
      // Replaces the previous reader, so "G" lines go to the graph named last. One that comes
      // before any "M" gets a graph with a fixed name.
      graph.emplace(file.sheet, values);
      continue;
    }
    if (kind == 'G' && !graph) graph.emplace(file.sheet, "Old Norv Graph");
    if (kind == 'G' ? graph->read(values) : read_sheet_record(file, kind, values)) continue;
    // An unknown record is reported and the loop goes on, so the records after it are still read.
    error_report(file.sheet, report_level::error, report_flags::nowhere, {},
                 message::unsupported_nv_option, std::string{"- "}.append(line));
  }
}

}  // namespace nv2

}  // namespace norvu::inline files

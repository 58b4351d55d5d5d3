/*
 * Writes and reads the D records of a sheet, with one function per record that serves both
 * directions. A function fills local variables with the sheet's settings or with fixed defaults,
 * hands them to the exchange as a list of fields, and goes on to the setters only if the exchange
 * returns true, which means that it was reading. Fields that are absent or refused therefore keep
 * what the local held before. A table pairs record names with functions: writing walks through all
 * of it, reading looks up the name of the current record.
 */
#include "files/native/setting_records.h"

#include "engine/base/text.h"
#include "engine/sheet/page_options.h"
#include "engine/sheet/print_options.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"
#include "files/native/attribute_records.h"
#include "files/native/input.h"
#include "files/native/output.h"
#include "files/native/setting_fields.h"
#include "files/ports/file_window_port.h"
#include "files/printer_list.h"

namespace norvu::inline files {

namespace {

/// A default attribute cannot be 0, which means "as the default".
template <class Value>
bound_number nonzero(Value& variable, Value highest) {
  return within(variable, 1, static_cast<int>(highest));
}

// Both colours travel in one field, so a background out of bounds also discards the foreground
// beside it. Callers pass 1 as `lowest` for default attributes, where 0 is reserved, and 0 for
// highlights.
setting_field colors_field(char key, color_pair& colors, int lowest) {
  return {
      key,
      {within(colors.foreground, lowest, max_color), within(colors.background, lowest, max_color)}};
}

void sheet_record(sheet_id sheet, const setting_exchange& exchange) {
  // The locals start from the sheet's present settings. A record that holds only 'w' thus changes
  // the column width, and the setters below store the other values again as they were.
  int width = sheet_get_default_size(sheet, sheet_axis::column);
  int height = sheet_get_default_size(sheet, sheet_axis::row);
  bool grid_lines = sheet_get_grid_lines(sheet);
  int grid_color = sheet_get_grid_color(sheet);
  auto_move move = sheet_get_auto_move(sheet);
  bool protection = sheet_get_protection(sheet);
  case_order cases = sheet_get_case_order(sheet);
  accent_order accents = sheet_get_accent_order(sheet);
  if (!exchange({{'w', up_to(width, max_col_width)},
                 {'h', up_to(height, max_row_height)},
                 {'g', flag(grid_lines)},
                 {'c', up_to(grid_color, max_color)},
                 {'m', up_to(move, auto_move::left)},
                 {'p', flag(protection)},
                 {'C', up_to(cases, case_order::ignored)},
                 {'A', up_to(accents, accent_order::ignored)}})) {
    return;
  }
  // By now the colour is either a number that 'c' accepted, at most max_color, or the sheet's own,
  // so a refused number never gets to the port.
  file_window().allocate_color(grid_color);
  sheet_set_default_size(sheet, sheet_axis::column, width);
  sheet_set_default_size(sheet, sheet_axis::row, height);
  sheet_set_grid_lines(sheet, grid_lines);
  sheet_set_grid_color(sheet, grid_color);
  sheet_set_auto_move(sheet, move);
  sheet_set_protection(sheet, protection);
  sheet_set_case_order(sheet, cases);
  sheet_set_accent_order(sheet, accents);
}

void cell_defaults_record(sheet_id sheet, const setting_exchange& exchange) {
  cell_attrs cell = sheet_get_cell_defaults(sheet);
  color_pair unprotected = sheet_get_unprotected_colors(sheet);
  // Format and places share the field 'f' but differ in range: the format starts at 1, the places
  // at 0. A format of 0 spoils the field, and the places given with it are dropped too. Protection
  // may be 0, unlike the other single attributes here.
  if (!exchange(
          {{'f', {nonzero(cell.format, cell_format::dd_mm_yy), up_to(cell.places, max_places)}},
           colors_field('c', cell.colors, 1),
           colors_field('u', unprotected, 1),
           {'j', nonzero(cell.justification, cell_justification::automatic)},
           {'p', up_to(cell.protection, cell_protection::strongly_locked)},
           {'F', nonzero(cell.font_family, max_font_family)},
           {'s', nonzero(cell.font_size, max_font_size)},
           {'S', nonzero(cell.font_style, cell_font_style::bold_italic)},
           {'w', nonzero(cell.wrap, cell_wrap::on)},
           {'U', nonzero(cell.underline, cell_underline::twice)}})) {
    return;
  }
  nv3_allocate_colors(cell.colors);
  nv3_allocate_colors(unprotected);
  // The fields have filled one set of attributes, but the sheet takes its defaults kind by kind.
  for (const attr_kind kind : all_attr_kinds) {
    sheet_set_cell_default(sheet, kind, attr_get(cell, kind));
  }
  sheet_set_unprotected_colors(sheet, unprotected);
  // This has to follow the loop, because the window takes over the default font that the loop has
  // just stored.
  file_window().fonts_changed(sheet);
}

/// What the fields that a file leaves out stand for.
page_options absent_page_options() {
  page_options page;
  page.custom_width = page.custom_height = 0;
  page.top_margin = page.bottom_margin = page.left_margin = page.right_margin = 0;
  page.unit = length_unit::points;
  return page;
}

void page_record(sheet_id sheet, const setting_exchange& exchange) {
  // Reading starts from fixed values and not from the sheet, so the record replaces the page
  // options as a whole: without 'm' all four margins become 0, whatever they were before.
  page_options page = exchange.is_reading() ? absent_page_options() : sheet_get_page_options(sheet);
  // The texts 'h' and 'f' are accepted from a file but never written, as their last argument,
  // `is_written`, is false. An unchecked field cannot be out of bounds; here only the scale and
  // the unit can be refused for their value.
  if (exchange({{'p', unchecked(page.size)},
                {'o', unchecked(page.orientation)},
                {'d', {unchecked(page.custom_width), unchecked(page.custom_height)}},
                {'m',
                 {unchecked(page.top_margin), unchecked(page.bottom_margin),
                  unchecked(page.left_margin), unchecked(page.right_margin)}},
                {'s', bound_scale{page.scale}},
                {'S', unchecked(page.fit)},
                {'c', unchecked(page.centring)},
                {'H', unchecked(page.page_header)},
                {'F', unchecked(page.page_footer)},
                {'b', unchecked(page.borders)},
                {'t', {unchecked(page.has_column_titles), unchecked(page.has_row_titles)}},
                {'R', bound_text{page.column_titles, max_print_range_text}},
                {'T', bound_text{page.row_titles, max_print_range_text}},
                {'g', unchecked(page.expand_graph)},
                {'u', up_to(page.unit, length_unit::centimetres)},
                {'h', bound_text{page.header_text, max_text_length, false}},
                {'f', bound_text{page.footer_text, max_text_length, false}}})) {
    sheet_set_page_options(sheet, page);
  }
}

void print_record(sheet_id sheet, const setting_exchange& exchange) {
  print_options print;
  // The pitch that a reading keeps when 'c' is missing or out of bounds. When writing, the next
  // line replaces it along with the other options.
  print.characters_per_inch = horizontal_pitch::cpi_10;
  if (!exchange.is_reading()) print = sheet_get_print_options(sheet);
  if (exchange({{'d', unchecked(print.destination)},
                {'t', unchecked(print.type)},
                {'c', up_to(print.characters_per_inch, horizontal_pitch::cpi_16_5)},
                {'l', up_to(print.lines_per_inch, vertical_pitch::lpi_12)},
                {'n', bound_text{print.printer_name, max_print_option_text}},
                {'A', bound_text{print.print_area, max_print_range_text}}})) {
    sheet_set_print_options(sheet, print);
    // The name is the one from 'n', cut to max_print_option_text if need be, or the initial one
    // when the record has no 'n'.
    printer_select(sheet, print.printer_name);
  }
}

void import_record(sheet_id sheet, const setting_exchange& exchange) {
  import_options options = sheet_get_import_options(sheet);
  // The number is read into a copy, so that `options` still holds the sheet's present threshold
  // when it is first stored.
  int threshold = options.white_space_threshold;
  if (!exchange({{'t', unchecked(threshold)}, {'w', unchecked(options.one_word_per_cell)}})) return;
  // Stores 'w' with the old threshold, so that 'w' takes effect even if the second call is
  // refused.
  sheet_set_import_options(sheet, options);

  // Set apart, because a threshold out of bounds is refused, and without a warning.
  options.white_space_threshold = threshold;
  sheet_set_import_options(sheet, options);
}

void copy_record(sheet_id sheet, const setting_exchange& exchange) {
  // Reading starts with everything off, so a record that names only 'f' also turns fonts, colours
  // and justification off. Starting from the sheet's options would let old choices survive.
  copy_options options{false, false, false, false};
  if (!exchange.is_reading()) options = sheet_get_copy_options(sheet);
  if (exchange({{'f', flag(options.formats)},
                {'F', flag(options.fonts)},
                {'c', flag(options.colors)},
                {'j', flag(options.justification)}})) {
    sheet_set_copy_options(sheet, options);
  }
}

void recalculation_record(sheet_id sheet, const setting_exchange& exchange) {
  recalc_mode mode = sheet_get_recalc_mode(sheet);
  recalc_method method = recalc_get_method(sheet);
  int iterations = sheet_get_iteration_limit(sheet);
  bool constraints = sheet_get_constraint_check(sheet);
  bool blanks_zero = sheet_get_blanks_zero(sheet);
  // Keys are compared exactly, so 'm' and 'M' are two fields, the mode and the method. A new field
  // needs a letter that this list does not use yet, since the search stops at the first match.
  if (!exchange({{'m', up_to(mode, recalc_mode::manual)},
                 {'M', up_to(method, recalc_method::foreground)},
                 {'i', up_to(iterations, max_iteration_limit)},
                 {'c', flag(constraints)},
                 {'z', flag(blanks_zero)}})) {
    return;
  }
  sheet_set_recalc_mode(sheet, mode);
  sheet_set_recalc_method(sheet, method);
  sheet_set_iteration_limit(sheet, iterations);
  sheet_set_constraint_check(sheet, constraints);
  sheet_set_blanks_zero(sheet, blanks_zero);
}

void highlight_record(sheet_id sheet, const setting_exchange& exchange) {
  highlight errors = sheet_get_highlight(sheet, highlight_kind::error);
  highlight negatives = sheet_get_highlight(sheet, highlight_kind::negative);
  highlight constraints = sheet_get_highlight(sheet, highlight_kind::constraint);
  // A small letter carries the switch of a highlight and its capital the colours. The two are
  // independent: a refused 'E' leaves the error colours alone, while 'e' still applies.
  if (!exchange({{'e', flag(errors.on)},
                 {'n', flag(negatives.on)},
                 {'c', flag(constraints.on)},
                 colors_field('E', errors.colors, 0),
                 colors_field('N', negatives.colors, 0),
                 colors_field('C', constraints.colors, 0)})) {
    return;
  }
  // The list holds copies, which is enough because the loop only reads the colours. They are
  // allocated even for a highlight that is switched off.
  for (const highlight& look : {errors, negatives, constraints}) nv3_allocate_colors(look.colors);
  sheet_set_highlight(sheet, highlight_kind::error, errors);
  sheet_set_highlight(sheet, highlight_kind::negative, negatives);
  sheet_set_highlight(sheet, highlight_kind::constraint, constraints);
}

void new_graph_record(sheet_id sheet, const setting_exchange& exchange) {
  new_graph_options options = sheet_get_new_graph_options(sheet);
  // A flag accepts 0 and 1 only. A 2 is reported as out of bounds, and the option stays as the
  // sheet has it.
  if (exchange({{'m', flag(options.vary_markers)},
                {'l', flag(options.vary_line_colors)},
                {'L', flag(options.vary_line_styles)},
                {'F', flag(options.vary_fill_styles)},
                {'f', flag(options.vary_fill_colors)}})) {
    sheet_set_new_graph_options(sheet, options);
  }
}

// One function for both directions keeps the keys and bounds of writing and reading the same.
struct setting_record {
  std::string_view name;
  void (*exchange)(sheet_id, const setting_exchange&);
};

/// In the order of the file.
constexpr setting_record setting_records[] = {
    {"s", sheet_record},         {"c", cell_defaults_record}, {"p", page_record},
    {"P", print_record},         {"i", import_record},        {"cp", copy_record},
    {"r", recalculation_record}, {"h", highlight_record},     {"q", new_graph_record},
};

}  // namespace

void nv3_write_settings(nv3_output& out, sheet_id sheet) {
  for (const setting_record& record : setting_records) {
    // The exchange only adds fields, so the record must be opened before it and written out after
    // it. Each record of the table is written, even when its settings are the defaults.
    out.begin_record('D', record.name);
    record.exchange(sheet, setting_exchange{out});
    out.write_record();
  }
}

void nv3_read_settings(const nv3_input& in) {
  for (const setting_record& record : setting_records) {
    // Names are compared whole, which keeps "p", "P" and "cp" apart. The function returns nothing;
    // the `return` just ends the search, so the warning below is reached only by a name that is
    // not in the table.
    if (record.name == in.record().name) return record.exchange(in.sheet(), setting_exchange{in});
  }
  in.warn(message::nv3_unknown_subtype, in.record().name);
}

}  // namespace norvu::inline files

/*
 * Saves one sheet as a Lotus worksheet file. wks_write_sheet recalculates, opens the stream, then
 * has the window, column widths, names and cells written in that order before closing. The helpers
 * share a sheet_writing, which ties the job that collects reports to the open stream and its
 * version. Columns, rows and texts beyond the format's limits are reported and then left out or
 * cut while writing goes on, so the result can be false although a file was written. Engine rows
 * count from 1 and file rows from 0, hence the subtractions of 1.
 */
#include <cmath>
#include <limits>

#include "engine/formula/printer.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/names.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"
#include "files/codec/labels.h"
#include "files/codec/lotus_syntax.h"
#include "files/lotus/wks.h"
#include "files/lotus/wks_code.h"
#include "files/lotus/wks_encode.h"
#include "files/lotus/wks_format.h"
#include "files/lotus/wks_stream.h"
#include "files/lotus/wks_symbols.h"
#include "files/ports/file_window_port.h"
#include "files/settle.h"

namespace norvu::inline files {

namespace {

/// With its prefix.
constexpr std::size_t longest_label = 240;
constexpr std::size_t longest_name = 15;
constexpr int characters = 100;

struct sheet_writing {
  wks_job& job;
  wks_stream& out;
  wks_version version;

  sheet_id sheet() const { return job.sheet(); }
};

void write_window(sheet_writing& to) {
  const sheet_id sheet = to.sheet();
  const saved_pane pane = file_window().get_pane(sheet, 0).value_or(windowless_pane);
  cell_attrs defaults = sheet_get_cell_defaults(sheet);
  defaults.protection = cell_protection::unprotected;

  byte_writer body;
  body.u16(pane.cursor.col).u16(pane.cursor.row - 1);
  body.u8(wks_format_byte(defaults)).u8(0);
  body.u16(sheet_get_default_size(sheet, sheet_axis::column) / characters);
  body.u16(pane.columns.last - pane.columns.first + 1);
  body.u16(pane.rows.last - pane.rows.first + 1);
  body.u16(pane.columns.first).u16(pane.rows.first - 1);
  // The fallback spans end one before they start, so that last - first + 1 gives a title count of
  // 0; the positions below are then written as 0 as well. Titles in columns 0 to 1 would give a
  // count of 2.
  const index_span title_cols = pane.title_columns.value_or(index_span{1, 0});
  const index_span title_rows = pane.title_rows.value_or(index_span{2, 1});
  body.u16(title_cols.last - title_cols.first + 1).u16(title_rows.last - title_rows.first + 1);
  body.u16(pane.title_columns ? title_cols.first : 0);
  body.u16(pane.title_rows ? title_rows.first - 1 : 0);
  body.u16(4).u16(4).u16(72);
  wkswrec(to.out, wks_type::window1, body);
}

void write_column_widths(sheet_writing& to) {
  const int standard = sheet_get_default_size(to.sheet(), sheet_axis::column) / characters;
  for (const size_node& node : line_sizes(to.sheet(), sheet_axis::column)) {
    // Sizes are in hundredths of a character and are compared as whole characters: with a standard
    // of 900, a column of 950 also comes to 9 and needs no record. This test precedes the range
    // check, so a column beyond the limit is reported only when its width differs.
    if (node.size == default_line_size || node.size / characters == standard) continue;
    if (node.index > wks_max_col) {
      to.job.report(wks_error::width_column_out_of_range);
      continue;
    }
    // The width field is one byte, hence the ceiling of 255.
    wkswrec(to.out, wks_type::column_width,
            byte_writer{}.u16(node.index).u8(std::min(node.size / characters, 255)));
  }
}

void write_names(sheet_writing& to) {
  for (const name_node* node : range_names(to.sheet())) {
    const packed_range range = range_normalize(node->range);
    if (range.last_col() > wks_max_col) {
      to.job.report(wks_error::column_out_of_range);
      continue;
    }
    if (range.last_row() - 1 > wks_max_row) {
      to.job.report(wks_error::row_out_of_range);
      continue;
    }
    // A long name is reported but still written, cut to 15 characters so that the 16-byte field
    // keeps at least one byte of padding. When two names are cut to the same text, the earlier in
    // the list is kept.
    if (node->name.size() > longest_name) to.job.report(wks_error::string_too_long);
    const std::string name = node->name.substr(0, longest_name);
    // Names cut to the same text, and those that the format cannot hold, are left out.
    if (wkspsym(to.out, name, range.first_col(), range.first_row() - 1, range.last_col(),
                range.last_row() - 1)) {
      continue;
    }
    byte_writer body;
    body.padded_text(name, 16);
    body.u16(range.first_col()).u16(range.first_row() - 1);
    body.u16(range.last_col()).u16(range.last_row() - 1);
    wkswrec(to.out, wks_type::name, body);
  }
}

byte_writer cell_start(std::uint8_t format, cell_address at) {
  byte_writer body;
  body.u8(format).u16(at.col).u16(at.row - 1);
  return body;
}

void write_label(sheet_writing& to, const cell_rec& cell, std::uint8_t format, char prefix,
                 std::string_view text) {
  // The limit counts the prefix, so at most 239 characters of the cell's text survive.
  std::string label = prefix + std::string{text};
  if (label.size() > longest_label) {
    to.job.report(wks_error::string_too_long);
    label.resize(longest_label);
  }
  wkswrec(to.out, wks_type::label, cell_start(format, cell.address()).terminated_text(label));
}

char label_prefix(const cell_rec& cell, cell_justification justification) {
  // The repeat prefix takes the place of a justification, so this check has to come first.
  if (cell.value.kind() == value_kind::repeat) return codec_repeat_prefix;
  return codec_justification_prefix(justification);
}

/// What Lotus shows for a formula's value: its own ERR and NA are infinities.
double cached_value(const cell_value& value) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  switch (value.kind()) {
    case value_kind::number: return value.number();
    case value_kind::error: return infinity;
    case value_kind::na: return -infinity;
    default: return 0;
  }
}

void write_formula(sheet_writing& to, const cell_rec& cell, std::uint8_t format) {
  byte_writer code;
  const std::optional<wks_error> error = wksparse(*cell.formula, cell.address(), to.version, code);
  if (!error) {
    byte_writer body = cell_start(format, cell.address());
    body.f64(cached_value(cell.value)).u16(code.size()).bytes(code.view());
    wkswrec(to.out, wks_type::formula, body);
    return;
  }
  // After an error whatever is in the code buffer is dropped, and the formula's printed text goes
  // out as a label: the file still shows the formula, but it no longer calculates.
  to.job.report(*error);
  const std::string text =
      expr_print_formula(*cell.formula, number_digits::exact, lotus_label_syntax);
  write_label(to, cell, format, '\'', text);
}

void write_cell(sheet_writing& to, const cell_rec& cell) {
  to.job.set_cell(cell.address());
  if (cell.col > wks_max_col) return to.job.report("cell's column index is greater than IV");
  if (cell.row - 1 > wks_max_row) return to.job.report("cell's row index is greater than 8192");

  // The format stays the sheet's default, which WINDOW1 holds.
  cell_attrs look = cell_attributes_apply_defaults(to.sheet(), cell.attrs.unpack());
  look.format = cell.attrs.format();
  look.places = cell.attrs.places();
  const std::uint8_t format = wks_format_byte(look);
  // A formula is recognised by its own field before the kind is looked at. Of the other cells,
  // those that are neither number nor text get no record.
  if (cell.formula) return write_formula(to, cell, format);
  if (cell.kind == cell_kind::number) {
    wkswrec(to.out, wks_type::number, cell_start(format, cell.address()).f64(cell.value.number()));
    return;
  }
  if (cell.kind == cell_kind::text) {
    write_label(to, cell, format, label_prefix(cell, look.justification), cell.value.text());
  }
}

void write_cells(sheet_writing& to) {
  for (const pool_mask pool : {pool_mask::constants, pool_mask::formulas}) {
    for (const cell_rec& cell : cell_iter_pool(to.sheet(), pool)) {
      if (cell.in_table) write_cell(to, cell);
    }
  }
  to.job.clear_cell();
}

void bring_up_to_date(sheet_id sheet) {
  // The local keeps the foreground method in force until the function returns; an unnamed
  // temporary would be gone before recalc_sheet ran. Formula records carry cached values, so this
  // must finish before writing starts.
  const auto method = recalc_method_scope(sheet, recalc_method::foreground);
  recalc_sheet(sheet);
  settle_range(sheet, whole_sheet);
}

}  // namespace

bool wks_write_sheet(sheet_id sheet, const std::string& path) {
  wks_job job{sheet};
  bring_up_to_date(sheet);

  wks_stream out{job};
  if (!wksopen(out, "", path)) return false;
  sheet_writing to{job, out, out.version()};
  write_window(to);
  write_column_widths(to);
  write_names(to);
  write_cells(to);
  // Closing comes before the question whether anything was reported, so that whatever the closing
  // reports counts too.
  wksclose(out);
  return !job.reported();
}

}  // namespace norvu::inline files

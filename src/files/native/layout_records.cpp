/*
 * Writes and reads what surrounds the cells of a sheet: sizes, page breaks, range names and saved
 * panes. Writing leaves out default sizes, lines without a break and empty pane slots, so a reader
 * has to start from a new sheet to get the same layout. Each reading function takes the current
 * record of the input and changes the sheet once the value has been decoded. A value that cannot
 * be decoded throws and so ends the reading, while a size out of bounds gets a warning.
 */
#include "files/native/layout_records.h"

#include <array>

#include "engine/sheet/names.h"
#include "engine/sheet/sizes.h"
#include "files/io/text_cursor.h"
#include "files/native/fields.h"
#include "files/native/input.h"
#include "files/native/output.h"
#include "files/ports/file_window_port.h"

namespace norvu::inline files {

namespace {

constexpr char title_rows_key = 'R';
constexpr char title_columns_key = 'C';

// Column B with size 10 becomes W::B/a: the first colon ends the head, the second the empty list
// of fields, and the size is hexadecimal.
void write_sizes(nv3_output& out, sheet_id sheet, sheet_axis axis) {
  for (const size_node& line : line_sizes(sheet, axis)) {
    if (line.size == default_line_size) continue;
    out.begin_record(axis == sheet_axis::row ? 'H' : 'W');
    nv3_append_hex(out.begin_value().append(nv3_line_name(axis, line.index)) += '/', line.size);
    out.end_record();
  }
}

void write_breaks(nv3_output& out, sheet_id sheet, sheet_axis axis) {
  for (const size_node& line : line_sizes(sheet, axis)) {
    if (!line.page_break) continue;
    out.begin_record('P', axis == sheet_axis::row ? "r" : "c");
    out.write_record(nv3_line_name(axis, line.index));
  }
}

void nv3_write_names(nv3_output& out, sheet_id sheet) {
  for (const name_node* node : range_names(sheet)) {
    out.begin_record('N');
    out.write_record(range_to_text(node->range) + '/' + node->name);
  }
}

// Without titles no field is written, and the reader leaves them unset.
void put_titles(nv3_output& out, char key, std::optional<index_span> titles) {
  if (titles) nv3_put_ints(out, key, std::array{titles->first, titles->last});
}

// Exactly two numbers are wanted, the first and the last line; another count throws.
index_span get_titles(std::string_view field) {
  std::array<int, 2> bounds{};
  nv3_get_ints(field, bounds);
  return {bounds[0], bounds[1]};
}

void nv3_write_views(nv3_output& out, sheet_id sheet) {
  for (int index = 0; index < saved_pane_count; ++index) {
    const std::optional<saved_pane> pane = file_window().get_pane(sheet, index);
    if (!pane) continue;
    // The slot number is decimal. The cursor is clamped because the reader fails on one that is
    // off the sheet.
    out.begin_record('V', std::to_string(index), address_clamp(pane->cursor));
    put_titles(out, title_rows_key, pane->title_rows);
    put_titles(out, title_columns_key, pane->title_columns);
    out.write_record(
        range_to_text(range_make(address_clamp({pane->rows.first, pane->columns.first}),
                                 address_clamp({pane->rows.last, pane->columns.last}))));
  }
}

}  // namespace

void nv3_write_layout(nv3_output& out, sheet_id sheet) {
  write_sizes(out, sheet, sheet_axis::column);
  write_sizes(out, sheet, sheet_axis::row);
  write_breaks(out, sheet, sheet_axis::column);
  write_breaks(out, sheet, sheet_axis::row);
  nv3_write_names(out, sheet);
  nv3_write_views(out, sheet);
}

void nv3_read_size(const nv3_input& in, sheet_axis axis) {
  const std::string_view value = in.record().value;
  const nv3_item item = nv3_split_item(value);
  const std::optional<int> index = nv3_parse_line_name(axis, item.place);
  const std::optional<int> size = nv3_parse_hex(item.detail);
  if (!index || !size) nv3_fail(message::nv3_bad_record, value);

  const int largest = axis == sheet_axis::row ? max_row_height : max_col_width;
  // Sizes from 0 to the largest are taken. Another number is still well formed, so it costs a
  // warning and leaves the line as it was.
  if (*size < 0 || *size > largest) return in.warn(message::nv3_record_out_of_bounds, value);
  line_set_size(in.sheet(), axis, *index, *size);
}

void nv3_read_page_break(const nv3_input& in) {
  const nv3_record& record = in.record();
  if (record.name != "r" && record.name != "c") {
    return in.warn(message::nv3_unknown_subtype, record.name);
  }
  const sheet_axis axis = record.name == "r" ? sheet_axis::row : sheet_axis::column;
  const std::optional<int> index = nv3_parse_line_name(axis, record.value);
  if (!index) nv3_fail(message::nv3_bad_record, record.value);
  line_set_page_break(in.sheet(), axis, *index, true);
}

void nv3_read_name(const nv3_input& in) {
  const nv3_item item = nv3_split_item(in.record().value);
  const std::optional<packed_range> range = range_parse(item.place);
  if (!range || !range_name_valid(item.detail)) {
    nv3_fail(message::nv3_bad_record, in.record().value);
  }
  range_name_define(in.sheet(), item.detail, *range);
}

void nv3_read_view(const nv3_input& in) {
  const nv3_record& record = in.record();
  // The pane is built here and stored at the very end, so a record that fails on its range or
  // cursor leaves the saved pane alone.
  saved_pane pane{};
  for (const std::string_view field : record.fields()) {
    switch (field.front()) {
      case title_rows_key: pane.title_rows = get_titles(field); break;
      case title_columns_key: pane.title_columns = get_titles(field); break;
      default: in.warn(message::nv3_unknown_option, field);
    }
  }

  const std::optional<packed_range> visible = range_parse(record.value);
  if (!visible) nv3_fail(message::nv3_bad_view_range, record.value);
  pane.rows = {visible->first_row(), visible->last_row()};
  pane.columns = {visible->first_col(), visible->last_col()};
  pane.cursor = nv3_get_address(record.address);
  if (!pane.cursor.on_sheet()) nv3_fail(message::nv3_bad_cell, record.address);

  // A name is made of letters and digits, so it cannot hold a minus sign. One without a number
  // falls to slot 0, and a slot beyond the last is ignored without a warning.
  const int index = text_cursor{record.name}.integer().value_or(0);
  if (index < saved_pane_count) file_window().set_pane(in.sheet(), index, pane);
}

}  // namespace norvu::inline files

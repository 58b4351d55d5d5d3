/*
 * Loads a WK3 worksheet into a sheet in two passes over record streams. The first pass takes
 * fonts, row heights, colours and attribute entries from the companion FM3 file; the second
 * applies the worksheet's own records, handing cell records to wk3_read_cell. Both passes share
 * the wk3_reader, whose layout must hold the attribute entries before the cells arrive. Window
 * data gathers in a window_state and is passed on once all records are read. Problems are reported
 * through the job, and a report makes the result false while the data already read stays.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/display/overflow.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/names.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "files/codec/job.h"
#include "files/codec/records.h"
#include "files/codec/sheet_reading.h"
#include "files/io/input_file.h"
#include "files/ports/file_window_port.h"
#include "files/wk3/cell_reader.h"
#include "files/wk3/record_names.h"
#include "files/wk3/wk3.h"

namespace norvu::inline files {

namespace {

constexpr unsigned default_height_code = 14;

// The WINDOWSET record gives the counts and the SHEETCELLPTR record the pane. The pane is computed
// from the counts, so WINDOWSET has to come first; pane stays empty until a complete pointer
// record is read.
struct window_state {
  int shown_cols = 0, shown_rows = 0;
  std::optional<saved_pane> pane;
};

void read_attribute_line(wk3_reader& in, byte_reader body) {
  const int row = body.u16();
  const unsigned height = body.u8();
  body.skip(1);
  const byte_view entries = body.rest();
  if (!body.ok()) return;
  const sheet_id sheet = in.job.sheet;
  // Height bytes 0 and 14 leave the row height alone. Others count in tenths of our unit, so 20
  // sets 200, up to max_row_height. The file's row is 0-based, ours 1-based.
  if (height != 0 && height != default_height_code && row + 1 <= max_row) {
    row_set_height(sheet, row + 1, std::min<int>(height * 10, max_row_height));
  }
  const color_pair plain = sheet_get_cell_defaults(sheet).colors;
  byte_reader entry{entries};
  int first = 0;
  // Each entry has five bytes: style, foreground, background, one skipped byte and the number of
  // further columns. Rows and columns beyond the sheet's limits get no colours.
  while (entry.ok() && entry.remaining() >= 5 && first <= max_col && row + 1 <= max_row) {
    entry.skip(1);
    const int foreground = wk3_colour_to_nv(entry.u8() & 7);
    const int background = wk3_background_to_nv(entry.u8() & 7);
    entry.skip(1);
    // With first = 2 and a count of 3 the run is columns 2 to 5, and the next one starts at 6.
    const int last = std::min(first + entry.u8(), max_col);
    const color_pair colors{foreground, background};
    // Only colours that differ from the sheet's default become a property of the range.
    if (colors != plain) {
      cell_prop_append(sheet, range_make({row + 1, first}, {row + 1, last}), attr_kind::colors,
                       {foreground, background});
    }
    first = last + 1;
  }
  // The raw bytes are kept as well, since wk3_cell_attributes takes style and font from them
  // later. A second record for the same row replaces the first.
  in.layout.attributes[row].assign(entries.begin(), entries.end());
}

void read_companion(wk3_reader& in, const std::string& path) {
  const std::optional<std::string> file = file_read_all(wk3_companion_path(path));
  // The format file is optional: without it the layout stays empty and nothing is reported.
  if (!file) return;
  codec_trace(in.job, "\nFM3 read\n");
  record_stream records{bytes_of(*file), codec_records};
  // SHEET_INFO switches the sheet to which the following ATTR_LINE records belong. Lines before
  // the first one count as sheet 0, the only sheet that is loaded.
  int sheet_of_lines = 0;
  bool ended = false;
  while (const std::optional<codec_record> record = records.next()) {
    codec_trace_record(in.job, record->position, wk3_record_name(record->type), record->body);
    if (record->type == wk3_type::eof) {
      ended = true;
      break;
    }
    byte_reader body{record->body};
    switch (record->type) {
      case wk3_type::font_face: {
        const unsigned index = body.u8();
        const std::string_view name = body.terminated_text();
        // The index comes from the file, so it is checked against the eight slots; names are cut
        // to 19 characters.
        if (body.ok() && index < 8) in.layout.fonts[index].name = name.substr(0, 19);
        break;
      }
      case wk3_type::font_y_size:
        // One record lists the sizes of all slots in order; a short record still sets the slots it
        // reaches.
        for (wk3_font_slot& font : in.layout.fonts) {
          const int points = body.u16();
          if (body.ok()) font.points = points;
        }
        break;
      case wk3_type::sheet_info: sheet_of_lines = body.u8(); break;
      case wk3_type::attribute_line:
        if (sheet_of_lines == 0) read_attribute_line(in, body);
        break;
      default: break;
    }
  }
  // A file that ends before its EOF record has lost the rest.
  if (!ended) codec_error(in.job, "reading record");
  codec_trace(in.job, "\nFM3 read Fini\n");
}

void read_cell_pointer(byte_reader body, window_state& window) {
  body.skip(4);
  // Rows are stored 0-based and become 1-based, while columns are 0-based on both sides. Each
  // declarator is finished before the next starts, so the fields are read in file order.
  const int cursor_row = body.u16() + 1, cursor_col = body.u8(), left = body.u8();
  const int top = body.u16() + 1, title_row = body.u16() + 1;
  const int title_col = body.u8(), title_cols = body.u8();
  const int title_rows = body.u16();
  if (!body.ok()) return;
  saved_pane pane;
  pane.cursor = {cursor_row, cursor_col};
  // A stored top of 0 with 20 shown rows gives rows 1 to 20; a left of 0 with 8 columns gives 0 to
  // 7.
  pane.rows = {top, top - 1 + window.shown_rows};
  pane.columns = {left, left + window.shown_cols - 1};
  // A count of zero means no titles, so the span stays unset rather than empty.
  if (title_rows > 0) pane.title_rows = index_span{title_row, title_row + title_rows - 1};
  if (title_cols > 0) pane.title_columns = index_span{title_col, title_col + title_cols - 1};
  window.pane = pane;
}

void read_column_widths(wk3_reader& in, byte_reader body) {
  // Widths of other sheets are ignored. What follows the header is pairs of column and width in
  // characters; a width of 9 is stored as 900.
  if (body.u8() != 0) return;
  body.skip(3);
  while (body.ok() && body.remaining() >= 2) {
    const int col = body.u8(), width = body.u8();
    col_set_width(in.job.sheet, col, std::min(width * 100, max_col_width));
  }
}

void read_format(wk3_reader& in, byte_reader body) {
  if (body.u8() != 0) return;  // another sheet
  const unsigned subtype = body.u8();
  const int row = body.u16();
  if (!body.ok()) return;
  // Subtype 0 holds the entries of one row, 1 the default format of the sheet, and 2 makes a row
  // repeat the entries of another.
  if (subtype == 0) {
    const byte_view entries = body.rest();
    in.layout.formats[row].assign(entries.begin(), entries.end());
  } else if (subtype == 1) {
    cell_attrs attrs;
    const std::uint8_t code = body.u8();
    if (!body.ok()) return;
    wk3_format_decode(code, attrs);
    // A default cannot refer to itself, so a code that decodes to sheet_default changes nothing.
    // Protection is decoded too but not applied here.
    if (attrs.format != cell_format::sheet_default) {
      sheet_set_cell_default(in.job.sheet, attr_kind::format,
                             {static_cast<int>(attrs.format), attrs.places});
    }
  } else if (subtype == 2) {
    body.skip(2);
    const int source = body.u16();
    // The source row must have been read already; otherwise the record has no effect.
    const auto found = in.layout.formats.find(source);
    if (body.ok() && found != in.layout.formats.end()) {
      // Copied first, because operator[] may insert the row and invalidate the iterator.
      byte_buffer copy = found->second;
      in.layout.formats[row] = std::move(copy);
    }
  }
}

void read_name(wk3_reader& in, byte_reader body) {
  body.skip(2);
  const std::string name{body.padded_text(16)};
  const int first_row = body.u16() + 1;
  const unsigned first_sheet = body.u8();
  const int first_col = body.u8();
  const int last_row = body.u16() + 1;
  const unsigned last_sheet = body.u8();
  const int last_col = body.u8();
  // Only ranges that lie wholly in sheet 0 are defined.
  if (!body.ok() || first_sheet != 0 || last_sheet != 0) return;
  const bool single = first_row == last_row && first_col == last_col;
  const packed_range range = range_make({first_row, first_col}, {last_row, last_col},
                                        single ? range_flag::single_cell : 0U);
  if (range.valid()) range_name_define(in.job.sheet, name, range);
}

void read_record(wk3_reader& in, const codec_record& record, window_state& window) {
  byte_reader body{record.body};
  switch (record.type) {
    case wk3_type::window_set:
      body.skip(6);
      window.shown_cols = body.u8();
      window.shown_rows = body.u8();
      return;
    case wk3_type::sheet_cell_pointer: return read_cell_pointer(body, window);
    case wk3_type::sheet_layout: {
      const unsigned sheet = body.u8();
      body.skip(3);
      const int width = body.u8();
      // A width of 0 keeps the default size. The window port converts characters to our unit,
      // which is then rounded and limited.
      if (body.ok() && sheet == 0 && width > 0) {
        const double size = file_window().chars_to_col_width(in.job.sheet, width);
        sheet_set_default_size(in.job.sheet, sheet_axis::column,
                               std::min(static_cast<int>(std::lround(size)), max_col_width));
      }
      return;
    }
    case wk3_type::column_width: return read_column_widths(in, body);
    case wk3_type::user_range: return read_name(in, body);
    case wk3_type::format: return read_format(in, body);
    default:
      // The test relies on the cell types being consecutive, 20 to 25.
      if (record.type >= wk3_type::error_cell && record.type <= wk3_type::formula_cell)
        wk3_read_cell(in, record.type, body);
      return;
  }
}

}  // namespace

std::string wk3_companion_path(const std::string& path) {
  return std::filesystem::path{path}.replace_extension(".fm3").string();
}

bool wk3_read_sheet(sheet_id sheet, const std::string& path) {
  wk3_reader in{codec_job{sheet, message::wk3_file_error}, {}};
  const std::optional<std::string> file = file_read_all(path);
  if (!file) {
    codec_error(in.job, "reading record");
    return false;
  }
  codec_tracef(in.job.trace_level, 0,
               "\nsizeof(float)={}\nsizeof(double)={}\nsizeof(long double)={}\nsizeof(short)={}"
               "\nsizeof(int)={}\nsizeof(long)={}",
               sizeof(float), sizeof(double), sizeof(long double), sizeof(short), sizeof(int),
               sizeof(long));
  window_state window;
  // Asked before any record alters the sheet, and needed again when the read ends.
  const bool is_change = codec_read_is_change(sheet);
  {
    const bulk_change bulk{sheet};
    // Must run before the worksheet's records, whose cells depend on the layout it fills.
    read_companion(in, path);
    codec_trace(in.job, "\nWK3 read\n");
    record_stream records{bytes_of(*file), codec_records};
    bool ended = false;
    while (const std::optional<codec_record> record = records.next()) {
      // Format file types have names too, but here a type above 34 is traced as unknown.
      const std::string_view name =
          record->type > wk3_type::last_worksheet_type ? "UNK" : wk3_record_name(record->type);
      codec_trace_record(in.job, record->position, name, record->body);
      ended = record->type == wk3_type::eof;
      if (ended) break;
      read_record(in, *record, window);
    }
    if (!ended) codec_error(in.job, "reading record");
  }
  codec_end_read(sheet, window.pane, is_change);
  if (in.job.reported) file_window().fonts_changed(sheet);
  codec_trace(in.job, "\nWK3 read Fini\n");
  return !in.job.reported;
}

}  // namespace norvu::inline files

/*
 * Loads a BIFF4 file into a sheet, record by record. The fonts, formats, XFs and names gather in
 * tables in file order, because other records refer to them by index. Window size, panes and
 * cursor gather separately and are applied once the last record has been read. A short record is
 * reported and reading goes on, whereas an encrypted file ends it; the result is false as soon as
 * anything was reported.
 */
#include <cmath>
#include <optional>
#include <string>

#include "engine/base/number_text.h"
#include "engine/display/overflow.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "files/codec/job.h"
#include "files/codec/records.h"
#include "files/codec/sheet_reading.h"
#include "files/excel/cell_reader.h"
#include "files/excel/formula_decode.h"
#include "files/excel/record_names.h"
#include "files/excel/tokens.h"
#include "files/excel/xls.h"
#include "files/io/input_file.h"
#include "files/ports/file_window_port.h"

namespace norvu::inline files {

namespace {

// Records from this type on are traced but otherwise ignored, and are not examined as the start or
// end of a stream.
constexpr unsigned first_foreign_type = 0x1000;

// Filled by several records, so their order matters: the visible span computed from WINDOW2 uses
// the size and default width that were read before it.
struct window_geometry {
  int width = 0, height = 0;  ///< twentieths of a point
  int default_width = 8;      ///< characters
  std::optional<saved_pane> pane;
};

// Each reader of a record reads all its fields first; the caller reports one that was short.

void read_name(xls_reader& in, byte_reader& body) {
  const unsigned options = body.u16();
  body.skip(1);
  const unsigned name_length = body.u8();
  const unsigned definition_length = body.u16();
  // Formulas know the name only as far as the table keeps it.
  const std::string name{body.text(name_length).substr(0, xls_longest_name)};
  const byte_view tokens = body.bytes(definition_length);
  if (!body.ok()) return;
  // Added before the definition is examined: a name that defines no range must still take its
  // index, or formulas would refer to the wrong names after it.
  in.tables.names.names.push_back(name);
  if (in.job.trace_level > 0) {
    // Decoded for the trace alone; the range below is read from the tokens directly.
    const std::optional<xls_decoded> decoded =
        xls_formula_text(tokens, in.tables.names, in.job.trace_level);
    codec_tracef(in.job.trace_level, 0, " {} {}", name, decoded ? decoded->text : "?");
  }

  byte_reader definition{tokens};

  const unsigned token = definition.u8();
  // A name becomes a range here only if its low option bits are clear and its definition starts
  // with a cell or an area.
  if ((options & 0xFF) != 0 || (token != xls_token::name_cell && token != xls_token::name_area))
    return;
  const unsigned first_row = definition.u16();
  // An area holds both rows and then both columns. A cell has one of each, which then serves as
  // the last corner too.
  const unsigned last_row = token == xls_token::name_area ? definition.u16() : first_row;
  const unsigned first_col = definition.u8();
  const unsigned last_col = token == xls_token::name_area ? definition.u8() : first_col;
  if (!definition.ok()) return;
  // A set bit means relative in the file, while our flags mean absolute. A row word of 0x0006
  // therefore yields both flags and 0xC006 yields none.
  const auto flags = [](unsigned row_word, unsigned row_flag, unsigned col_flag) {
    return (row_word & xls_row_relative ? 0U : row_flag) |
           (row_word & xls_col_relative ? 0U : col_flag);
  };
  const unsigned absolute =
      flags(first_row, range_flag::first_row_absolute, range_flag::first_col_absolute) |
      flags(last_row, range_flag::last_row_absolute, range_flag::last_col_absolute) |
      (token == xls_token::name_cell ? range_flag::single_cell : 0U);
  // Rows are 0-based in the file and 1-based here; columns are 0-based in both.
  const packed_range range = range_make(
      {static_cast<int>(first_row & xls_row_bits) + 1, static_cast<int>(first_col)},
      {static_cast<int>(last_row & xls_row_bits) + 1, static_cast<int>(last_col)}, absolute);
  if (range.valid()) range_name_define(in.job.sheet, name, range);
}

void read_font(xls_reader& in, byte_reader& body) {
  xls_font font;
  font.height = body.u16();
  font.bits = body.u16();
  font.color = body.u16();
  font.name = body.text(body.u8());
  if (!body.ok()) return;
  // The cut can only shorten the name, since the new size is at most the old one.
  font.name.resize(std::min(font.name.size(), xls_longest_name));
  in.tables.fonts.push_back(std::move(font));
}

void read_format(xls_reader& in, byte_reader& body) {
  body.skip(2);
  const std::string text{body.text(body.u8())};
  if (body.ok()) in.tables.formats.push_back(text.substr(0, 30));
}

void read_external_name(xls_reader& in, byte_reader& body) {
  body.skip(2);
  const std::string text{body.text(body.u8())};
  if (body.ok()) in.tables.names.external_names.push_back(text.substr(0, xls_longest_name));
}

/// The format of XF 15 is the sheet's default.
void take_default_format(xls_reader& in) {
  const cell_attrs attrs = xls_xf_to_attributes(in.tables, default_xf);
  if (attrs.format == cell_format::sheet_default) return;
  sheet_set_cell_default(in.job.sheet, attr_kind::format,
                         {static_cast<int>(attrs.format), attrs.places});
}

void read_xf(xls_reader& in, byte_reader& body) {
  xls_xf xf{};
  const byte_view read = body.bytes(xf.size());
  if (!body.ok()) return;
  std::copy(read.begin(), read.end(), xf.begin());
  in.tables.xfs.push_back(xf);
  // True once, when the XF with index `default_xf` has just been added. Its attributes are worked
  // out from the tables as read so far.
  if (in.tables.xfs.size() == default_xf + 1) take_default_format(in);
}

void read_row(xls_reader& in, byte_reader& body) {
  const int row = body.u16() + 1;
  body.skip(4);
  // Bit 15 is not part of the height. The rest is halved, rounding down, so 255 becomes 127.
  const int height = body.u16() & 0x7FFF;
  if (body.ok()) row_set_height(in.job.sheet, row, std::min(height / 2, max_row_height));
}

void read_widths(xls_reader& in, byte_reader& body) {
  const int first = body.u16(), last = body.u16(), width = body.u16();
  if (!body.ok() || first > 499) return;
  for (int col = first; col <= std::min(last, max_col); ++col) {
    // File widths are in 1/256 of a character, ours in 1/100, and adding 128 rounds to the
    // nearest: 2304 gives 900, and 2350 gives 918 where truncation would give 917.
    col_set_width(in.job.sheet, col, std::min((width * 100 + 128) / 256, max_col_width));
  }
}

void read_default_width(xls_reader& in, byte_reader& body, window_geometry& window) {
  const int width = body.u16();
  // Refusing 0 also keeps `window.default_width` from becoming zero, by which `read_window2`
  // divides.
  if (!body.ok() || width == 0 || width >= 500) return;
  const double size = file_window().chars_to_col_width(in.job.sheet, width);
  sheet_set_default_size(in.job.sheet, sheet_axis::column,
                         std::min(static_cast<int>(std::lround(size)), max_col_width));
  window.default_width = width;
}

void read_window1(byte_reader& body, window_geometry& window) {
  body.skip(4);
  const int width = body.u16(), height = body.u16();
  if (!body.ok()) return;
  window.width = width;
  window.height = height;
}

void read_window2(byte_reader& body, window_geometry& window) {
  body.skip(2);
  const int top = body.u16() + 1, left = body.u16();
  if (!body.ok()) return;
  saved_pane pane;
  // With a top row of 1 and a height of 7900, (7900 - 700) / 360 is 20 and the rows are 1 to 20. A
  // width of 10100 at the default of 8 characters gives 9600 / 960, so 10 columns, 0 to 9 from the
  // left edge.
  pane.rows = {top, top - 1 + std::max(window.height - 700, 0) / 360};
  pane.columns = {left, left + std::max(window.width - 500, 0) / (window.default_width * 120) - 1};
  // A cursor from an earlier SELECTION survives, while the rest of an earlier pane is replaced.
  pane.cursor = window.pane ? window.pane->cursor : cell_address{};
  window.pane = pane;
}

void read_pane(byte_reader& body, window_geometry& window) {
  const int x = body.u16(), y = body.u16(), top = body.u16() + 1, left = body.u16();
  if (!body.ok()) return;
  saved_pane pane = window.pane.value_or(saved_pane{});
  // Here y counts title rows and x title columns. Rows start at 1 and columns at 0, so 2 of each
  // give rows 1 to 2 and columns 0 to 1.
  if (y > 0) pane.title_rows = index_span{1, y};
  if (x > 0) pane.title_columns = index_span{0, x - 1};
  // A fixed span of 15 rows and 10 columns replaces what WINDOW2 worked out; the cursor is kept.
  pane.rows = {top, top + 14};
  pane.columns = {left, left + 9};
  window.pane = pane;
}

void read_selection(byte_reader& body, window_geometry& window) {
  body.skip(1);
  const int row = body.u16() + 1, col = body.u16();
  if (!body.ok()) return;
  // The cursor may arrive before any pane, so one is created to hold it.
  if (!window.pane) window.pane = saved_pane{};
  window.pane->cursor = {row, col};
}

void read_body(xls_reader& in, unsigned type, byte_reader& body, window_geometry& window) {
  switch (type) {
    case xls_kind(xls_type::blank):
    case xls_kind(xls_type::number):
    case xls_kind(xls_type::label):
    case xls_kind(xls_type::bool_err):
    case xls_kind(xls_type::formula):
    case xls_kind(xls_type::rk): return xls_read_cell(in, type, body);
    case xls_kind(xls_type::row): return read_row(in, body);
    case xls_kind(xls_type::name): return read_name(in, body);
    case xls_kind(xls_type::selection): return read_selection(body, window);
    case xls_kind(xls_type::format): return read_format(in, body);
    case xls_kind(xls_type::extern_name): return read_external_name(in, body);
    case xls_kind(xls_type::font): return read_font(in, body);
    case xls_kind(xls_type::window1): return read_window1(body, window);
    case xls_kind(xls_type::window2): return read_window2(body, window);
    case xls_kind(xls_type::pane): return read_pane(body, window);
    case xls_kind(xls_type::xf): return read_xf(in, body);
    case xls_kind(xls_type::default_col_width): return read_default_width(in, body, window);
    case xls_kind(xls_type::col_info): return read_widths(in, body);
    default: return;
  }
}

/// False when reading ends here.
bool read_record(xls_reader& in, const codec_record& record, window_geometry& window) {
  const unsigned type = xls_kind(record.type);
  if (type == xls_kind(xls_type::file_pass)) {
    codec_error(in.job, "- file is encrypted and can not be read");
    return false;
  }
  byte_reader body{record.body};
  read_body(in, type, body, window);
  // The record readers return silently when a field is missing, and this reports it. Returning
  // true lets the next record be read.
  if (!body.ok()) codec_error(in.job, "reading record");
  return true;
}

void read_records(xls_reader& in, byte_view file, window_geometry& window) {
  record_stream records{file, codec_records};
  int depth = 0;  // of embedded streams, such as charts
  while (const std::optional<codec_record> record = records.next()) {
    const std::string_view name = xls_record_name(record->type);
    if (name == "UNK") {
      codec_trace_record(in.job, record->position, name);
      codec_tracef(in.job.trace_level, 0, "({:X})", record->type);
      codec_trace_record_bytes(in.job, record->position, record->body);
    } else {
      codec_trace_record(in.job, record->position, name, record->body);
    }
    if (record->type >= first_foreign_type) continue;
    // The BOF at position 0 opens the sheet itself; a later one opens an embedded stream. Its
    // records are skipped until the matching EOF brings the depth back to 0, so that this EOF does
    // not end the sheet.
    if (xls_kind(record->type) == xls_kind(xls_type::bof) && record->position > 0) ++depth;
    if (depth > 0) {
      if (xls_kind(record->type) == xls_kind(xls_type::eof)) --depth;
      continue;
    }
    if (xls_kind(record->type) == xls_kind(xls_type::eof)) return;
    if (!read_record(in, *record, window)) return;
  }
  // Reached only when the records run out before the sheet's own EOF.
  if (records.broken()) codec_error(in.job, "reading record");
}

}  // namespace

bool xls_read_sheet(sheet_id sheet, const std::string& path) {
  xls_reader in{codec_job{sheet, message::xls_file_error}, {}};
  const std::optional<std::string> file = file_read_all(path);
  if (!file) {
    codec_error(in.job, "reading record");
    return false;
  }
  codec_trace(in.job, "\nXlsread\n");
  // Taken before the records alter the sheet, and handed on to `codec_end_read` afterwards.
  const bool is_change = codec_read_is_change(sheet);
  window_geometry window;
  {
    // The scope ends the bulk change before `codec_end_read` runs.
    const bulk_change bulk{sheet};
    read_records(in, bytes_of(*file), window);
  }
  codec_end_read(sheet, window.pane, is_change);
  codec_trace(in.job, "\nXlsread Fini\n");
  // False does not mean an untouched sheet: what was read before or after a reported error stays
  // in it.
  return !in.job.reported;
}

}  // namespace norvu::inline files

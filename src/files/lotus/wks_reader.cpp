/*
 * Loads a Lotus worksheet into a sheet, one record at a time. `wks_read_sheet` opens the stream,
 * and each record goes to the function for its type, which takes the fields from the body in file
 * order and stores them in the sheet. What later steps need is carried along: default places for
 * cells, names for formulas, and the window's pane, which is set only after the last record. A
 * fault within one record is reported and reading goes on; a file that breaks off ends it.
 */
#include <cmath>

#include "engine/base/escape.h"
#include "engine/display/overflow.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"
#include "engine/sheet/view_port.h"
#include "files/codec/labels.h"
#include "files/codec/lotus_syntax.h"
#include "files/codec/sheet_reading.h"
#include "files/io/input_file.h"
#include "files/lotus/wks.h"
#include "files/lotus/wks_decode.h"
#include "files/lotus/wks_format.h"
#include "files/lotus/wks_stream.h"
#include "files/lotus/wks_symbols.h"
#include "files/ports/file_window_port.h"

namespace norvu::inline files {

namespace {

/// Lotus keeps ERR and NA in number cells as infinities; here they are formulas.

struct sheet_reading {
  // The job and the stream are borrowed and must outlive this. The other two fields are filled by
  // the window record, so cells read before that record get 0 default places.
  wks_job& job;
  wks_stream& stream;
  int default_places = 0;
  std::optional<saved_pane> pane{};

  sheet_id sheet() const { return job.sheet(); }
};

/// The stored row and column; none, after a report, for one off the sheet.
std::optional<cell_address> read_address(sheet_reading& in, byte_reader& body) {
  // Files count rows from 0 and the sheet from 1, while columns agree: a stored column 1 and row 6
  // are cell B7. The fields are widened to int before the addition, so row 65535 becomes 65536 and
  // fails the test instead of wrapping to 0.
  const int col = body.u16();
  const int row = body.u16() + 1;
  // The two tests are separate so that a cell off the sheet in both directions gets both reports.
  if (col > max_col) in.job.report(wks_error::column_out_of_range);
  if (row > max_row) in.job.report(wks_error::row_out_of_range);
  if (col > max_col || row > max_row) return std::nullopt;
  return cell_address{row, col};
}

int width_of_characters(sheet_id sheet, int characters) {
  return static_cast<int>(std::lround(file_window().chars_to_col_width(sheet, characters)));
}

// Widths are compared in hundredths of a character. A width of 0 or one above the limit is passed
// over without a report, and the column keeps the width it has.
bool is_width(int characters) {
  return characters > 0 && characters * 100 <= max_col_width;
}

// All fields are taken before the one check at the end, so a body cut short changes nothing in the
// sheet.
void read_window(sheet_reading& in, byte_reader body) {
  const int cursor_col = body.u16();
  const int cursor_row = body.u16() + 1;
  const std::uint8_t format = body.u8();
  body.skip(1);
  const int width = body.u16();
  const int shown_cols = body.u16();
  const int shown_rows = body.u16();
  const int left_col = body.u16();
  const int top_row = body.u16() + 1;
  const int title_cols = body.u16();
  const int title_rows = body.u16();
  const int first_title_col = body.u16();
  const int first_title_row = body.u16() + 1;
  if (!body.ok()) return in.job.report(wks_error::read_error);

  const wks_cell_format look = wks_format_decode(format, wks_general_places);
  // A format byte that only says "the default" has nothing to set. Any other becomes the sheet's
  // default, and its places are kept for the special formats of the cells that follow.
  if (look.format != cell_format::sheet_default) {
    sheet_set_cell_default(in.sheet(), attr_kind::format,
                           {static_cast<int>(look.format), look.places});
    in.default_places = look.places;
  }
  if (is_width(width)) {
    sheet_set_default_size(in.sheet(), sheet_axis::column, width_of_characters(in.sheet(), width));
  }
  // Counts become inclusive last lines: a stored top row of 0 with 20 rows shown gives rows 1 to
  // 20. The pane is only kept here, and `wks_read_sheet` sets it once the whole file has been
  // read.
  saved_pane pane{.rows = {top_row, top_row + shown_rows - 1},
                  .columns = {left_col, left_col + shown_cols - 1},
                  .cursor = {cursor_row, cursor_col}};
  // A count of 0 means no titles. The range is then left unset, since its end would come before
  // its start.
  if (title_rows > 0) pane.title_rows = {first_title_row, first_title_row + title_rows - 1};
  if (title_cols > 0) pane.title_columns = {first_title_col, first_title_col + title_cols - 1};
  in.pane = pane;
}

void read_column_width(sheet_reading& in, byte_reader body) {
  const int col = body.u16();
  const int width = body.u8();
  if (!body.ok()) return in.job.report(wks_error::read_error);
  if (col > max_col) return in.job.report(wks_error::width_column_out_of_range);
  if (is_width(width)) col_set_width(in.sheet(), col, width_of_characters(in.sheet(), width));
}

void read_name(sheet_reading& in, byte_reader body) {
  constexpr std::size_t longest_name = 15;
  const std::string name{body.padded_text(16).substr(0, longest_name)};
  const int first_col = body.u16();
  const int first_row = body.u16() + 1;
  const int last_col = body.u16();
  const int last_row = body.u16() + 1;
  if (!body.ok()) return in.job.report(wks_error::read_error);

  // Checked before anything is defined, so the first range given to a name stays and the later
  // record is dropped.
  if (wks_sym_lookup(in.stream, name) != nullptr) {
    return in.job.report(wks_error::duplicate_name);
  }
  const cell_address first{first_row, first_col};
  const cell_address last{last_row, last_col};
  // A name of one cell stands for a number in formulas.
  const packed_range range = first == last ? range_make_cell(first) : range_make(first, last);
  // The sheet must accept the name before the stream learns it; otherwise formulas could print a
  // name that the sheet does not have.
  if (!range.valid() || !range_name_define(in.sheet(), name, range)) {
    return in.job.report(wks_error::invalid_name);
  }
  // Formulas print these cells as the name.
  wkspsym(in.stream, name, first_col, first_row - 1, last_col, last_row - 1);
}

// The first character of a stored label is its prefix and is not part of the text. The repeat
// prefix makes a repeating label; another sets the justification, or leaves it as it was when the
// prefix is not a known one. An empty label has no prefix and is stored as empty text. The
// attributes come by value because they are changed here.
void store_label(sheet_reading& in, cell_address at, std::string_view text, cell_attrs attrs) {
  const char prefix = text.empty() ? '\0' : text.front();
  if (!text.empty()) text.remove_prefix(1);
  if (prefix == codec_repeat_prefix) {
    lotus_import(in.sheet()).repeat_label(at, text, &attrs);
    return;
  }
  attrs.justification = codec_prefix_justification(prefix).value_or(attrs.justification);
  lotus_import(in.sheet()).label(at, text, &attrs);
}

/// What a formula's cell showed when it was saved, if that was a number.
std::optional<cell_value> cached_number(double value) {
  // ERR and NA results are not finite and so cannot be handed on as a number.
  if (!std::isfinite(value)) return std::nullopt;
  return cell_value::of_number(value);
}

// The body holds the saved result, the length of the code and then the code. The result is read
// first because it is needed whether or not the code can be decoded.
void store_formula(sheet_reading& in, cell_address at, byte_reader& body, const cell_attrs& attrs) {
  const double value = body.f64();
  const byte_view code = body.bytes(body.u16());
  if (!body.ok()) return in.job.report(wks_error::read_error);

  std::string text;
  // Decoding needs the cell's own address, the file's version and the stream, through which the
  // names entered so far are found.
  const wks_formula_place place{at, in.stream.version(), &in.stream};
  if (const std::optional<wks_error> error = wksfr(code, place, text)) {
    // The cell keeps what it showed.
    in.job.report(*error);
    return codec_set_lotus_number(in.sheet(), at, value, attrs);
  }
  const std::optional<cell_value> shown = cached_number(value);
  lotus_import(in.sheet()).formula_or_label(at, text, attrs, shown ? &*shown : nullptr);
}

void read_cell(sheet_reading& in, const wks_record& record) {
  byte_reader body{record.body};
  const std::uint8_t format = body.u8();
  const std::optional<cell_address> at = read_address(in, body);
  if (!body.ok()) return in.job.report(wks_error::read_error);
  if (!at) return;

  // Reports from here on name this cell, until it is cleared at the end. The returns above come
  // before this line, so they leave no cell behind for later records.
  in.job.set_cell(*at);
  // Starting from the attributes the cell has now keeps those that the format byte says nothing
  // about.
  cell_attrs attrs = cell_get_attributes(in.sheet(), *at);
  const wks_cell_format look = wks_format_decode(format, in.default_places);
  attrs.format = look.format;
  attrs.places = look.places;
  attrs.protection = look.protection;

  switch (record.type) {
    case wks_type::integer: {
      const double value = body.i16();
      // A value from a body that is too short is not stored; the check after the switch reports
      // it.
      if (body.ok()) cell_set_number(in.sheet(), *at, value, &attrs);
      break;
    }
    case wks_type::number: {
      const double value = body.f64();
      if (body.ok()) codec_set_lotus_number(in.sheet(), *at, value, attrs);
      break;
    }
    case wks_type::label: store_label(in, *at, body.terminated_text(), attrs); break;
    case wks_type::formula: store_formula(in, *at, body, attrs); break;
    case wks_type::error_cell:
      lotus_import(in.sheet()).formula(*at, codec_error_formula, &attrs);
      break;
    case wks_type::na_cell: lotus_import(in.sheet()).formula(*at, codec_na_formula, &attrs); break;
    default: break;
  }
  if (!body.ok()) in.job.report(wks_error::read_error);
  in.job.clear_cell();
}

void read_protection(sheet_reading& in, byte_reader body) {
  const std::uint8_t enforced = body.u8();
  if (!body.ok()) return in.job.report(wks_error::read_error);
  sheet_set_protection(in.sheet(), enforced != 0);
}

// Records of other types are passed over without a report, so a file may hold more than is read
// here.
void read_record(sheet_reading& in, const wks_record& record) {
  switch (record.type) {
    case wks_type::window1: return read_window(in, byte_reader{record.body});
    case wks_type::column_width: return read_column_width(in, byte_reader{record.body});
    case wks_type::name: return read_name(in, byte_reader{record.body});
    case wks_type::integer:
    case wks_type::number:
    case wks_type::label:
    case wks_type::formula:
    case wks_type::error_cell:
    case wks_type::na_cell: return read_cell(in, record);
    case wks_type::protection: return read_protection(in, byte_reader{record.body});
    default: return;
  }
}

/// False when the file ended before its EOF record.
bool read_records(sheet_reading& in) {
  while (const std::optional<wks_record> record = wksnextr(in.stream)) read_record(in, *record);
  // Only the stream's own read error counts. Errors that the record functions give straight to the
  // job do not touch the stream's status, so one bad cell does not make the file incomplete.
  return in.stream.status() != wks_error::read_error;
}

}  // namespace

// Only the BOF record is read: the reader reads the file whole once it is opened.
std::optional<wks_version> wks_probe(const std::string& path) {
  // Two bytes each for the record type, the body length and the version.
  constexpr std::size_t bof_size = 6;
  return wks_version_of(file_read_start(path, bof_size));
}

bool wks_read_sheet(sheet_id sheet, const std::string& path) {
  wks_job job{sheet};
  wks_stream stream{job};
  if (!wksopen(stream, path, "")) return false;

  sheet_reading in{job, stream};
  bool complete = false;
  {
    // The block ends the bulk change before the recalculation and the pane below.
    const bulk_change bulk{sheet};
    complete = read_records(in);
    sheet_view().lines_changed(sheet, sheet_axis::column, min_col);
  }
  // Closing forgets the names, so it has to wait until the last formula has been decoded.
  wksclose(stream);
  // After a broken file the cells read so far stay in the sheet, without a recalculation or a
  // pane.
  if (complete) {
    if (in.pane) file_window().set_pane(sheet, 0, *in.pane);
    recalc_sheet(sheet);
  } else {
    job.report("Format error reading WKS/WK1 file");
    file_window().fonts_changed(sheet);
  }
  // False does not mean that nothing was loaded: a single reported cell is enough.
  return !job.reported();
}

}  // namespace norvu::inline files

/*
 * Saves a sheet as a WK3 worksheet together with its FM3 format file. Both replacement files are
 * opened first, the sheet is recalculated, the format file is written, and then the worksheet's
 * records follow between BOF and EOF: window, column widths, names, formats, cells. Every record
 * goes through wk3_writer, which also carries the job that collects reports. The body layouts
 * mirror what the reader parses, so a change here needs the same change there. Both files are
 * committed in one step at the end.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "engine/display/cell_text.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/names.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "files/codec/job.h"
#include "files/codec/labels.h"
#include "files/codec/lotus_syntax.h"
#include "files/codec/records.h"
#include "files/excel/encode_call.h"
#include "files/io/file_replacement.h"
#include "files/ports/file_window_port.h"
#include "files/wk3/companion_writer.h"
#include "files/wk3/formula_encode.h"
#include "files/wk3/layout.h"
#include "files/wk3/numbers.h"
#include "files/wk3/record_names.h"
#include "files/wk3/wk3.h"

namespace norvu::inline files {

namespace {

// The name field has 16 bytes, which leaves one byte of padding after the longest name.
constexpr std::size_t max_name = 15;

// Members are initialised in the order of declaration, and records is built from job and file, so
// it has to stay last.
struct wk3_writer {
  codec_job job;
  file_replacement& file;
  traced_record_writer records{job, file, wk3_record_name};

  void record(std::uint16_t type, const byte_writer& body) { records.record(type, body); }
};

void write_window(wk3_writer& out) {
  const sheet_id sheet = out.job.sheet;
  const saved_pane pane = file_window().get_pane(sheet, 0).value_or(windowless_pane);
  // Counts are stored in one byte. Rows 1 to 20 give 20; an inverted span gives 0.
  const int cols = std::clamp(pane.columns.last - pane.columns.first + 1, 0, 255);
  const int rows = std::clamp(pane.rows.last - pane.rows.first + 1, 0, 255);
  out.record(wk3_type::window_set,
             byte_writer{}.u8(1).u8(1).u8(1).zeros(3).u8(cols).u8(rows).zeros(20));
  byte_writer pointer;
  // The same field order as in read_cell_pointer: cursor row and column, left column, top row,
  // then the titles. Rows become 0-based and cannot fall below 0.
  pointer.zeros(4)
      .u16(std::max(pane.cursor.row - 1, 0))
      .u8(std::min(pane.cursor.col, 255))
      .u8(std::min(pane.columns.first, 255))
      .u16(std::max(pane.rows.first - 1, 0));
  // These fallbacks are empty spans; without titles the conditions below write zeros, which the
  // reader takes as no titles.
  const index_span title_rows = pane.title_rows.value_or(index_span{1, 0});
  const index_span title_cols = pane.title_columns.value_or(index_span{0, -1});
  pointer.u16(pane.title_rows ? title_rows.first - 1 : 0)
      .u8(pane.title_columns ? std::min(title_cols.first, 255) : 0)
      .u8(pane.title_columns ? std::clamp(title_cols.last - title_cols.first + 1, 0, 255) : 0)
      .u16(pane.title_rows ? title_rows.last - title_rows.first + 1 : 0);
  out.record(wk3_type::sheet_cell_pointer, pointer);
}

void write_layout(wk3_writer& out) {
  const sheet_id sheet = out.job.sheet;
  // Widths are saved in whole characters, so 950 becomes 9.
  const int default_width = sheet_get_default_size(sheet, sheet_axis::column) / 100;
  out.record(wk3_type::sheet_layout, byte_writer{}.zeros(4).u8(std::min(default_width, 255)));
  byte_writer widths;
  widths.zeros(4);
  for (const size_node& col : line_sizes(sheet, sheet_axis::column)) {
    const int width = col_get_width(sheet, col.index) / 100;
    // Compared after the division: a column of 950 counts as equal to a default of 900 and is not
    // written.
    if (col.index > wk3_last_col || width == default_width) continue;
    widths.u8(col.index).u8(std::min(width, 255));
  }
  // With just the four header bytes there is no column to describe, so no record is needed.
  if (widths.size() > 4) out.record(wk3_type::column_width, widths);
}

void write_names(wk3_writer& out) {
  for (const name_node* name : range_names(out.job.sheet)) {
    const packed_range range = name->range;
    // Sets the position to which reports about this name refer.
    out.job.cell = range.first();
    const cell_address last = range.single_cell() ? range.first() : range.last();
    if (const std::string_view refused = xls_address_refusal(last); !refused.empty()) {
      codec_error(out.job, refused);
      // A range whose last cell the format refuses is reported and skipped; the remaining names
      // are still written.
      continue;
    }
    // A long name is reported, yet written with its first 15 characters.
    if (name->name.size() > max_name)
      codec_error(out.job, "range name cut to 15 characters: " + name->name);
    out.record(wk3_type::user_range, byte_writer{}
                                         .zeros(2)
                                         .padded_text(name->name.substr(0, max_name), 16)
                                         .u16(range.first_row() - 1)
                                         .u8(0)
                                         .u8(range.first_col())
                                         .u16(last.row - 1)
                                         .u8(0)
                                         .u8(last.col));
  }
}

using format_entry = std::array<std::uint8_t, 4>;

void write_formats(wk3_writer& out) {
  const sheet_id sheet = out.job.sheet;
  // The entry that wk3_cell_attributes assumes where a row describes nothing.
  const format_entry plain{0xFF, 0, 0, 0};
  if (const std::optional<packed_range> used = sheet_get_used_range(sheet)) {
    const int last_col = std::min(used->last_col(), wk3_last_col);
    std::vector<format_entry> row_entries(static_cast<std::size_t>(last_col) + 1);
    for (int row = 1; row <= std::min(used->last_row(), wk3_last_row); ++row) {
      for (int col = 0; col <= last_col; ++col) {
        row_entries[col] = {wk3_format_entry(cell_get_attributes(sheet, {row, col})), 0, 0, 0};
      }
      byte_writer body;
      body.u8(0).u8(0).u16(row - 1);
      const std::size_t header = body.size();
      for (int col = 0; col <= last_col;) {
        // Extends the run over equal neighbours. Equal columns 0 to 3 become one five-byte entry
        // ending in 0x80, 3; a single column takes four bytes ending in 0.
        int end = col;
        while (end < last_col && row_entries[end + 1] == row_entries[col]) ++end;
        // Only a plain run that reaches the last column may be left out. One in the middle must be
        // written, since the place of later entries follows from the runs before them.
        if (!(row_entries[col] == plain && end == last_col)) {
          const format_entry& entry = row_entries[col];
          body.u8(entry[0]).u8(entry[1]).u8(entry[2]);
          if (end > col)
            body.u8(0x80).u8(end - col);
          else
            body.u8(0);
        }
        col = end + 1;
      }
      // A row that is plain throughout adds nothing after its header and gets no record.
      if (body.size() > header) out.record(wk3_type::format, body);
    }
  }
  cell_attrs defaults = sheet_get_cell_defaults(sheet);
  // Subtype 1 carries the sheet's default format; read_format finds the code right after the row
  // field. The mask clears the top bit, the protection mark of cell entries.
  out.record(wk3_type::format, byte_writer{}
                                   .u8(0)
                                   .u8(1)
                                   .u16(0)
                                   .u8(wk3_format_entry(defaults) & 0x7F)
                                   .zeros(3)
                                   .u16(39)
                                   .u8(0)
                                   .u8(0));
}

// The four bytes that start every cell record: 0-based row, sheet 0 and column.
byte_writer cell_header(const cell_rec& cell) {
  byte_writer body;
  body.u16(cell.row - 1).u8(0).u8(cell.col);
  return body;
}

void write_label(wk3_writer& out, const cell_rec& cell, std::string_view text, char prefix) {
  // The six bytes set aside are the cell header, the prefix and the terminator. The text also ends
  // at its first null character, because the stored label is null-terminated.
  const std::size_t fits = std::min(text.find('\0'), max_record_body - 6);
  if (text.size() > fits) {
    codec_cell_error(out.job, "label is cut to " + std::to_string(fits) + " characters");
    text = text.substr(0, fits);
  }
  out.record(wk3_type::label_cell, cell_header(cell).u8(prefix).terminated_text(text));
}

char label_prefix(const cell_rec& cell) {
  // The kind of value comes first: a repeat label gets its own prefix whatever its quoting or
  // justification. A quoted label comes next, and justification decides the rest.
  if (cell.value.kind() == value_kind::repeat) return codec_repeat_prefix;
  if (codec_label_quoted(cell)) return '\'';
  return codec_justification_prefix(cell.attrs.unpack().justification);
}

void write_cell(wk3_writer& out, const cell_rec& cell) {
  out.job.cell = cell.address();
  if (const std::string_view refused = xls_address_refusal(cell.address()); !refused.empty()) {
    return codec_error(out.job, refused);
  }
  // Tested before the kinds of plain cells, so that a cell with a formula is saved as one and not
  // just as its value.
  if (cell.formula) {
    if (out.job.trace_level > 1) {
      codec_tracef(out.job.trace_level, 1, "prsexp {}", cell_saved_text(cell, lotus_label_syntax));
    }
    const xls_encoding code = wk3_formula_code(*cell.formula, out.job.trace_level);
    if (!code.ok()) {
      codec_cell_error(out.job, code.error);
      // A formula that cannot be encoded is reported and saved as a label with its source text, so
      // the cell is not lost from the file.
      return write_label(out, cell, cell_saved_text(cell, lotus_label_syntax), '\'');
    }
    byte_writer body = cell_header(cell);
    // The result is stored ahead of the tokens; one that is not a number is stored as 0.
    wk3_write_extended(body, cell.value.is_number() ? cell.value.number() : 0);
    out.record(wk3_type::formula_cell, body.bytes(code.tokens));
  } else if (cell.kind == cell_kind::number) {
    byte_writer body = cell_header(cell);
    wk3_write_extended(body, cell.value.number());
    out.record(wk3_type::number_cell, body);
  } else if (cell.kind == cell_kind::text) {
    write_label(out, cell, cell.value.text(), label_prefix(cell));
  } else {
    codec_trace(out.job, "EMPTY");
  }
}

void write_worksheet(wk3_writer& out) {
  // wk3_probe recognises this body by the 0x10 in its second byte and the 4 that follows.
  out.record(wk3_type::bof, byte_writer{}.u16(0x1000).u16(4).zeros(12).u8(1).zeros(9));
  write_window(out);
  write_layout(out);
  write_names(out);
  write_formats(out);
  // Constants are written before formulas, and cells not marked in_table are passed over.
  for (const pool_mask pool : {pool_mask::constants, pool_mask::formulas}) {
    for (const cell_rec& cell : cell_iter_pool(out.job.sheet, pool)) {
      if (cell.in_table) write_cell(out, cell);
    }
  }
  // The reader reports a stream that stops without this record.
  out.record(wk3_type::eof, byte_writer{});
}

}  // namespace

bool wk3_write_sheet(sheet_id sheet, const std::string& path) {
  codec_job job{sheet, message::wk3_file_error};
  const std::string companion = wk3_companion_path(path);
  // Both files are opened before any output, so a failure to create either one ends the save
  // before the sheet is recalculated.
  file_replacement formats{companion};
  if (!formats.is_open()) {
    codec_error(job, "creating " + companion);
    return false;
  }
  file_replacement worksheet{path};
  if (!worksheet.is_open()) {
    codec_error(job, "creating " + path);
    return false;
  }
  {
    // The foreground method holds just for this block, so the recalculation comes before the
    // values are written and the sheet's own method returns afterwards.
    const scoped_value method = recalc_method_scope(sheet, recalc_method::foreground);
    recalc_force(sheet);
  }
  fm3_write(job, formats);
  // Takes a copy of job, made after fm3_write so that a report set in it by then counts in the
  // result.
  wk3_writer out{job, worksheet};
  codec_trace(out.job, "\nWK3 write\n");
  write_worksheet(out);
  const bool committed = commit_together(formats, worksheet);
  if (!committed) codec_error(out.job, "closing " + path);
  codec_trace(out.job, "\nWK3 write Fini\n");
  // A save can be committed and still return false, when something was reported on the way.
  return committed && !out.job.reported;
}

}  // namespace norvu::inline files

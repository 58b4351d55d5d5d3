/*
 * Writes one sheet to disk as a BIFF4 stream, from BOF to EOF. The sheet is recalculated first,
 * then the cells and the coloured empty places are collected and given XF numbers, and after that
 * the records go out. That collecting pass works on the tables held in xls_writer, so it has to
 * end before write_tables sends them. The writer struct also carries the job, whose current cell
 * is updated along the way so that errors can be tied to a place. Refused cells and names are
 * reported and left out, while the rest of the sheet is still written.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/display/cell_text.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "files/codec/job.h"
#include "files/codec/lotus_syntax.h"
#include "files/codec/records.h"
#include "files/excel/encode_call.h"
#include "files/excel/formula_encode.h"
#include "files/excel/name_list.h"
#include "files/excel/record_names.h"
#include "files/excel/xf_builder.h"
#include "files/excel/xls.h"
#include "files/io/file_replacement.h"
#include "files/ports/file_window_port.h"

namespace norvu::inline files {

namespace {

/// The Windows code page that agrees with Latin-1 on every character that can be shown.
constexpr unsigned latin_code_page = 1252;

struct xls_writer {
  codec_job job;
  xls_tables tables;
  file_replacement& file;
  // Built from job and file, so it must stay declared after both. xls_write_sheet initializes the
  // first three members and leaves this one to its default.
  traced_record_writer records{job, file, xls_record_name};

  void record(std::uint16_t type, const byte_writer& body) { records.record(type, body); }
};

/// The cells that are written, each with its XF; reports those that do not fit.
struct placed_cell {
  // Points at the sheet's own cell record and does not own it, so the sheet's cells must stay
  // where they are until write_cells is done.
  const cell_rec* cell;
  int xf;
};

// Goes through constants, then formulas, then blanks, and write_cells keeps that order. A cell
// whose address is refused is reported and skipped; the others still get their XF.
std::vector<placed_cell> place_cells(xls_writer& out, xls_xf_builder& xfs) {
  std::vector<placed_cell> placed;
  const sheet_id sheet = out.job.sheet;
  for (const pool_mask pool : {pool_mask::constants, pool_mask::formulas, pool_mask::blanks}) {
    for (const cell_rec& cell : cell_iter_pool(sheet, pool)) {
      if (!cell.in_table) continue;
      out.job.cell = cell.address();
      if (const std::string_view refused = xls_address_refusal(cell.address()); !refused.empty()) {
        codec_error(out.job, refused);
        continue;
      }
      cell_attrs attrs = cell.attrs.unpack();
      const cell_format format = attrs.format;
      const int places = attrs.places;
      attrs = cell_attributes_apply_defaults(sheet, attrs);
      // The defaults fill in the other attributes, but a format of sheet_default is put back with
      // its places. xf_of thus still sees that the cell follows the sheet's format.
      if (format == cell_format::sheet_default) attrs.format = format, attrs.places = places;
      placed.push_back({&cell, xfs.xf_of(attrs, &cell)});
    }
  }
  return placed;
}

struct coloured_blank {
  cell_address at;
  int xf;
};

/// The places without contents that the attribute lists give a background colour, so that
/// BLANK records keep it.
std::vector<coloured_blank> place_coloured_blanks(xls_writer& out, xls_xf_builder& xfs) {
  const sheet_id sheet = out.job.sheet;
  std::vector<coloured_blank> placed;
  std::unordered_set<std::uint32_t> seen;
  for (const attr_node& node : attr_list_nodes(sheet, attr_kind::colors)) {
    // The second value is the background code; nodes with a code outside 1 to 8, such as 0, need
    // no BLANK.
    if (node.value.second < 1 || node.value.second > 8) continue;
    const packed_range range = node.range;
    // Both loops stop at the last row and column of BIFF4, as an attribute range may reach further
    // than the file can address.
    for (int row = range.first_row(); row <= std::min(range.last_row(), xls_last_row); ++row) {
      for (int col = range.first_col(); col <= std::min(range.last_col(), xls_last_col); ++col) {
        const cell_rec* const cell = cell_lookup(sheet, {row, col});
        // Places that hold a cell are left to place_cells. An alias counts as empty here, so its
        // colour is kept by a BLANK.
        if (cell != nullptr && cell->kind != cell_kind::alias) continue;
        // Ranges of different nodes may overlap, and the key lets each place through once. The
        // column takes the low 8 bits: row 3, column 2 gives 770. Which node comes first does not
        // matter, because the attributes are looked up by address.
        const auto key = static_cast<std::uint32_t>(row) << 8 | static_cast<std::uint32_t>(col);
        if (!seen.insert(key).second) continue;
        const cell_attrs attrs = cell_get_attributes(sheet, {row, col});
        cell_attrs shown = cell_attributes_apply_defaults(sheet, attrs);
        if (attrs.format == cell_format::sheet_default)
          shown.format = attrs.format, shown.places = 0;
        placed.push_back({{row, col}, xfs.xf_of(shown, nullptr)});
      }
    }
  }
  return placed;
}

/// The block of all that is written: the cells and the coloured blanks, within BIFF4's sheet.
std::optional<packed_range> written_extent(sheet_id sheet,
                                           const std::vector<coloured_blank>& blanks) {
  std::optional<packed_range> used = sheet_get_used_range(sheet);
  // With no used range the corners start inverted, so the first blank sets both. Blanks at row 3,
  // column 2 and at row 5, column 1 then give rows 3 to 5 and columns 1 to 2.
  cell_address first = used ? used->first() : cell_address{max_row, max_col};
  cell_address last = used ? used->last() : cell_address{min_row, min_col};
  if (!used && blanks.empty()) return std::nullopt;
  for (const coloured_blank& blank : blanks) {
    first = {std::min(first.row, blank.at.row), std::min(first.col, blank.at.col)};
    last = {std::max(last.row, blank.at.row), std::max(last.col, blank.at.col)};
  }
  return range_make({std::min(first.row, xls_last_row), std::min(first.col, xls_last_col)},
                    {std::min(last.row, xls_last_row), std::min(last.col, xls_last_col)});
}

// FONT, FORMAT and XF records carry no number of their own: a reader counts them, so each table
// must go out whole and in its order. Font names, add-in names and format texts have a one-byte
// length and must stay within 255 bytes.
void write_tables(xls_writer& out) {
  for (const xls_font& font : out.tables.fonts) {
    byte_writer body;
    body.u16(font.height).u16(font.bits).u16(font.color).u8(font.name.size()).text(font.name);
    out.record(xls_type::font, body);
  }
  out.record(xls_type::ext_count, byte_writer{}.u16(1));
  out.record(xls_type::ext_sheet, byte_writer{}.u8(0x01).u8(0x3A));
  for (const std::string_view name : xls_addin_names()) {
    out.record(xls_type::extern_name, byte_writer{}.u16(0).u8(name.size()).text(name));
  }
  for (const std::string& format : out.tables.formats) {
    out.record(xls_type::format, byte_writer{}.u16(0).u8(format.size()).text(format));
  }
  for (const xls_xf& xf : out.tables.xfs) out.record(xls_type::xf, byte_writer{}.bytes(xf));
  // The low bits name an XF row and 0x8000 marks a built-in style, so 0x8010 is row 16. The styles
  // rely on rows 0 and 16 to 20 staying where xls_tables_preload put them.
  const std::pair<unsigned, unsigned> styles[] = {{0x8010, 3}, {0x8011, 6}, {0x8012, 4},
                                                  {0x8013, 7}, {0x8000, 0}, {0x8014, 5}};
  for (const auto& [xf, style] : styles)
    out.record(xls_type::style, byte_writer{}.u16(xf).u8(style).u8(0xFF));
}

// An empty sheet gets no DIMENSIONS or ROW records, but its column widths are still written.
void write_layout(xls_writer& out, std::optional<packed_range> used) {
  const sheet_id sheet = out.job.sheet;
  if (used) {
    const int last_row = std::min(used->last_row(), xls_last_row),
              last_col = std::min(used->last_col(), xls_last_col);
    // The ends are exclusive and count from 0. Sheet rows count from 1 and columns from 0, so the
    // last row goes in unchanged while the last column gets 1 added: rows 1 to 5 and columns 0 to
    // 2 become 0, 5, 0, 3.
    out.record(xls_type::dimensions, byte_writer{}
                                         .u16(used->first_row() - 1)
                                         .u16(last_row)
                                         .u16(used->first_col())
                                         .u16(last_col + 1)
                                         .u16(0));
    for (const size_node& row : line_sizes(sheet, sheet_axis::row)) {
      // A missing ROW record means the default height. Rows below the written block are left out
      // as well.
      if (row.size == default_line_size || row.index > last_row) continue;
      out.record(xls_type::row, byte_writer{}
                                    .u16(row.index - 1)
                                    .u16(used->first_col())
                                    .u16(last_col + 1)
                                    .u16(std::min(row.size * 2, 0x7FFF))
                                    .zeros(4)
                                    .u16(0x0140)
                                    .u16(0));
    }
  }
  // Sizes are in hundredths of a character, and the division drops the fraction: 950 gives 9.
  const int default_width = sheet_get_default_size(sheet, sheet_axis::column) / 100;
  out.record(xls_type::default_col_width, byte_writer{}.u16(default_width));
  // DEFCOLWIDTH holds whole characters, COLINFO 256ths of one: every column that the first does
  // not give its exact width gets the second, one record for each run of equal widths.
  const auto info_width = [&](int col) {
    // Adding 50 rounds to the nearest 256th: a width of 905 gives 2317, from 2316.8. The cap keeps
    // the result within its 16-bit field.
    return std::min((col_get_width(sheet, col) * 256 + 50) / 100, 0xFFFF);
  };
  constexpr int last_info_col = xls_last_col;
  for (int col = 0; col <= last_info_col;) {
    const int width = info_width(col);
    int last = col;
    while (last < last_info_col && info_width(last + 1) == width) ++last;
    // The test is against the truncated default. With a default of 950 a column is 2432 wide and
    // DEFCOLWIDTH gives 9 * 256 = 2304, so even columns of default width get a COLINFO.
    if (width != default_width * 256) {
      out.record(xls_type::col_info,
                 byte_writer{}.u16(col).u16(last).u16(width).u16(default_xf).u16(0).u8(0));
    }
    col = last + 1;
  }
}

// Names that xls_written_names leaves out are reported first, each with its reason; the others are
// then written in the order of that list. Nodes are matched by pointer.
void write_names(xls_writer& out) {
  const std::vector<const name_node*> written = xls_written_names(out.job.sheet);
  for (const name_node* name : range_names(out.job.sheet)) {
    if (std::ranges::find(written, name) != written.end()) continue;
    out.job.cell = name->range.single_cell() ? name->range.first() : name->range.last();
    codec_error(out.job, xls_name_refusal(*name));
  }
  for (const name_node* name : written) {
    const packed_range range = name->range;
    // The definition is built ahead of the record because its length comes before the name's text.
    // It takes 4 bytes for a single cell and 7 for an area, with absolute rows.
    byte_writer definition;
    if (range.single_cell()) {
      definition.u8(xls_token::name_cell)
          .u16(xls_row_word(range.first_row(), false, false))
          .u8(range.first_col());
    } else {
      definition.u8(xls_token::name_area)
          .u16(xls_row_word(range.first_row(), false, false))
          .u16(xls_row_word(range.last_row(), false, false))
          .u8(range.first_col())
          .u8(range.last_col());
    }
    out.record(xls_type::name, byte_writer{}
                                   .u16(0)
                                   .u8(0)
                                   .u8(name->name.size())
                                   .u16(definition.size())
                                   .text(name->name)
                                   .bytes(definition.view()));
  }
}

// The 6 bytes that open each cell record: row from 0, column, XF. write_label's limit depends on
// this size.
byte_writer cell_header(const placed_cell& placed) {
  byte_writer body;
  body.u16(placed.cell->row - 1).u16(placed.cell->col).u16(placed.xf);
  return body;
}

void write_label(xls_writer& out, const placed_cell& placed, std::string_view text) {
  // The 8 bytes are the cell header and the 16-bit text length. A text that just fits is written
  // uncut; a longer one is reported and loses its end.
  if (text.size() > max_record_body - 8) {
    codec_cell_error(out.job, "label is cut to 2072 characters");
    text = text.substr(0, max_record_body - 8);
  }
  out.record(xls_type::label, cell_header(placed).u16(text.size()).text(text));
}

void write_formula(xls_writer& out, const placed_cell& placed) {
  const cell_rec& cell = *placed.cell;
  const xls_encoding encoded =
      xls_formula_tokens(out.job.sheet, *cell.formula, out.job.trace_level);
  const std::string text = cell_saved_text(cell, lotus_label_syntax);
  // A formula that cannot be encoded is reported and kept as a label with its source text, so the
  // cell is not lost. That text may in turn be cut by write_label.
  if (!encoded.ok()) {
    codec_cell_error(out.job, encoded.error);
    return write_label(out, placed, text);
  }
  byte_writer body = cell_header(placed);
  // BIFF4 has no cached result but a number: a text or an error is cached as 0.
  body.f64(cell.value.is_number() ? cell.value.number() : 0);
  body.u16(2).u16(encoded.tokens.size()).bytes(encoded.tokens);
  out.record(xls_type::formula, body);
}

void write_cells(xls_writer& out, const std::vector<placed_cell>& cells) {
  for (const placed_cell& placed : cells) {
    const cell_rec& cell = *placed.cell;
    out.job.cell = cell.address();
    // The formula is tested before the kind, so a formula cell never goes out as a plain number or
    // text, whatever its kind. A cell of another kind without a formula writes nothing.
    if (cell.formula) {
      write_formula(out, placed);
    } else if (cell.kind == cell_kind::number) {
      out.record(xls_type::number, cell_header(placed).f64(cell.value.number()));
    } else if (cell.kind == cell_kind::text) {
      write_label(out, placed, cell.value.text());
    } else if (cell.kind == cell_kind::blank) {
      out.record(xls_type::blank, cell_header(placed));
    }
  }
}

void write_window(xls_writer& out) {
  const std::optional<saved_pane> shown = file_window().get_pane(out.job.sheet, 0);
  const saved_pane pane = shown.value_or(windowless_pane);
  const int default_width = sheet_get_default_size(out.job.sheet, sheet_axis::column) / 100;
  const int cols = pane.columns.last - pane.columns.first + 1,
            rows = pane.rows.last - pane.rows.first + 1;
  // The window size is estimated from the visible columns and rows: 8 columns of width 9 give 8 *
  // 9 * 120 + 500 = 9140, and 20 rows give 7900. Clamping keeps large panes from wrapping in 16
  // bits.
  out.record(xls_type::window1, byte_writer{}
                                    .u16(120)
                                    .u16(240)
                                    .u16(std::clamp(default_width * cols * 120 + 500, 0, 0xFFFF))
                                    .u16(std::clamp(rows * 360 + 700, 0, 0xFFFF))
                                    .u8(0));
  const bool titles = pane.title_rows || pane.title_columns;
  // With titles the flags gain bit 0x08, which freezes the panes, and the scroll position moves to
  // the PANE record; here it is then 0.
  out.record(xls_type::window2, byte_writer{}
                                    .u16(titles ? 0xBE : 0xB6)
                                    .u16(titles ? 0 : pane.rows.first - 1)
                                    .u16(titles ? 0 : pane.columns.first)
                                    .zeros(4));
  int active = 3;
  if (titles) {
    const int x = pane.title_columns ? pane.title_columns->last - pane.title_columns->first + 1 : 0;
    const int y = pane.title_rows ? pane.title_rows->last - pane.title_rows->first + 1 : 0;
    // Panes are numbered 3 for a window without a split, 2 below title rows, 1 right of title
    // columns and 0 when there are both. Two title rows alone give x = 0, y = 2 and pane 2.
    active = x == 0 ? 2 : y == 0 ? 1 : 0;
    out.record(xls_type::pane, byte_writer{}
                                   .u16(x)
                                   .u16(y)
                                   .u16(y > 0 ? pane.rows.first - 1 : 0)
                                   .u16(x > 0 ? pane.columns.first : 0)
                                   .u16(active));
  }
  // The selection is a single cell at the cursor, in the active pane chosen above. The lower bound
  // stops a cursor row of 0 from wrapping to 0xFFFF.
  const int row = std::max(pane.cursor.row - 1, 0), col = pane.cursor.col;
  out.record(
      xls_type::selection,
      byte_writer{}.u8(active).u16(row).u16(col).u16(0).u16(1).u16(row).u16(row).u8(col).u8(col));
}

}  // namespace

// Returns true only if the file was committed and the job has no error marked as reported. A false
// result can therefore still leave a written file, for example one that lacks a refused cell.
bool xls_write_sheet(sheet_id sheet, const std::string& path) {
  file_replacement file{path};
  xls_writer out{codec_job{sheet, message::xls_file_error}, {}, file};
  codec_trace(out.job, "\nXlswrite\n");
  if (!file.is_open()) {
    codec_error(out.job, "creating " + path);
    return false;
  }
  {
    // Recalculation comes before any cell is read, because FORMULA records cache the numbers. The
    // inner block limits the foreground method to this one step.
    const scoped_value method = recalc_method_scope(sheet, recalc_method::foreground);
    recalc_force(sheet);
  }
  // The built-in rows must come first: default_xf and the STYLE records refer to them by position.
  xls_tables_preload(out.tables);
  xls_xf_builder xfs{sheet, out.tables};
  const std::vector<placed_cell> cells = place_cells(out, xfs);
  const std::vector<coloured_blank> blanks = place_coloured_blanks(out, xfs);

  out.record(xls_type::bof, byte_writer{}.u16(0).u16(0x0010).u16(0));
  out.record(xls_type::code_page, byte_writer{}.u16(latin_code_page));
  out.record(xls_type::uncalced, byte_writer{}.u16(0));
  write_tables(out);
  write_layout(out, written_extent(sheet, blanks));
  write_names(out);
  for (const coloured_blank& blank : blanks) {
    out.record(xls_type::blank,
               byte_writer{}.u16(blank.at.row - 1).u16(blank.at.col).u16(blank.xf));
  }
  write_cells(out, cells);
  write_window(out);
  out.record(xls_type::eof, byte_writer{});
  // The commit follows EOF, so that the replacement holds the complete stream.
  const bool committed = file.commit();
  if (!committed) codec_error(out.job, "closing " + path);
  codec_trace(out.job, "\nXlswrite Fini\n");
  return committed && !out.job.reported;
}

}  // namespace norvu::inline files

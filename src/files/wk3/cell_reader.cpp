/*
 * Turns one WK3 cell record into a cell of the sheet. `wk3_read_cell` reads the address that
 * starts the record, looks up the attributes in the layout and hands the rest of the body to the
 * branch for its type; the reader's position carries over, so fields must be read in record order.
 * Formulas are decoded to text, with names respelled by `name_text`, and entered with their cached
 * number where there is one. A body that ends too early is reported and stores nothing.
 */
#include "files/wk3/cell_reader.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "engine/base/escape.h"
#include "engine/sheet/cell_value.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/sheet.h"
#include "files/codec/job.h"
#include "files/codec/labels.h"
#include "files/codec/lotus_syntax.h"
#include "files/codec/names.h"
#include "files/codec/sheet_reading.h"
#include "files/wk3/formula_decode.h"
#include "files/wk3/numbers.h"
#include "files/wk3/record_names.h"

namespace norvu::inline files {

namespace {

constexpr unsigned non_numeric = 0xFFFF;

void store_label(wk3_reader& in, cell_address at, byte_reader& body, cell_attrs& attrs) {
  const char prefix = static_cast<char>(body.u8());
  const std::string_view text = body.terminated_text();
  if (!body.ok()) return codec_error(in.job, "reading record");
  // A repeated label has its own import call, and its prefix does not touch the justification.
  if (prefix == codec_repeat_prefix) {
    lotus_import(in.job.sheet).repeat_label(at, text, &attrs);
    return;
  }
  // An unknown prefix keeps the justification that came from the layout.
  attrs.justification = codec_prefix_justification(prefix).value_or(attrs.justification);
  lotus_import(in.job.sheet).label(at, text, &attrs);
}

const name_node* defined_name(sheet_id sheet, std::string_view name) {
  for (const name_node* node : range_names(sheet)) {
    // Equal lengths keep the index below within both names.
    if (node->name.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) {
      // Case does not matter. The casts are needed because `toupper` is undefined for the negative
      // values that a plain char can hold.
      same = std::toupper(static_cast<unsigned char>(node->name[i])) ==
             std::toupper(static_cast<unsigned char>(name[i]));
    }
    if (same) return node;
  }
  return nullptr;
}

/// Our spelling of a name of the sheet; the cells that it stands for where our formulas would
/// read the name as other cells.
std::optional<std::string> name_text(sheet_id sheet, std::string_view name) {
  const name_node* node = defined_name(sheet, name);
  if (node == nullptr) return std::nullopt;
  if (codec_reads_as_name(node->name)) return node->name;
  const packed_range cells = node->range;
  // Made absolute, because a name too means the same cells wherever it is used. Of the old flags
  // only the single-cell one is kept.
  return range_to_text(
      range_make(cells.first(), cells.last(),
                 (cells.flags() & range_flag::single_cell) | range_flag::all_absolute));
}

/// How the trace shows a formula's cached result.
std::string_view result_kind(bool numeric, unsigned kind_byte) {
  if (numeric) return "NBR";
  switch (kind_byte) {
    case 0xE0: return "STR";
    case 0xD0: return "NA";
    case 0xC0: return "ERR";
    default: return "BLANK";
  }
}

void store_formula(wk3_reader& in, cell_address at, byte_reader& body, const cell_attrs& attrs) {
  const byte_view result = body.bytes(10);
  const byte_view code = body.rest();
  // Must come before the result is indexed below, which relies on all ten bytes being there.
  if (!body.ok()) return codec_error(in.job, "reading record");
  byte_reader number{result};
  const double value = wk3_read_extended(number);
  // Joins the last two bytes, low byte first: 0xFE and 0x3F give 0x3FFE, a number, while 0xFF
  // twice gives the mark of a result that is none. Byte 7 then tells its kind.
  const bool numeric = (result[8] | result[9] << 8) != non_numeric;
  codec_tracef(in.job.trace_level, 0, " {}", result_kind(numeric, result[7]));
  const sheet_id sheet = in.job.sheet;
  const wk3_name_lookup names = [sheet](std::string_view name) { return name_text(sheet, name); };
  const std::optional<std::string> text = wk3_formula_text(code, names, in.job.trace_level);
  // Without a readable formula the cell gets its cached number as a constant; with a result of
  // another kind nothing is stored.
  if (!text) {
    codec_cell_error(in.job, "unsupported function reference");
    if (numeric) codec_set_lotus_number(in.job.sheet, at, value, attrs);
    return;
  }
  const std::string formula = "=" + *text;
  const cell_value cached = cell_value::of_number(value);
  // Only a finite number is passed on as the cached result; otherwise the formula goes in without
  // one.
  const bool cache = numeric && std::isfinite(value);
  lotus_import(sheet).formula_or_label(at, formula, attrs, cache ? &cached : nullptr);
}

}  // namespace

void wk3_read_cell(wk3_reader& in, unsigned type, byte_reader body) {
  const int row = body.u16();
  const unsigned sheet = body.u8();
  const int col = body.u8();
  if (!body.ok()) return codec_error(in.job, "reading record");
  // The file counts rows from 0 and the sheet from 1, while columns agree: row 0, column 2 becomes
  // {1, 2}.
  const cell_address at{row + 1, col};
  // Cells of further sheets in the file, and those beyond our own limits, are dropped without a
  // report.
  if (sheet != 0 || !at.on_sheet()) return;
  // Noted before the branches run, since `codec_cell_error` is given the job but no address.
  in.job.cell = at;
  // The layout is asked with the file's row, which counts from 0, not with the row in `at`.
  cell_attrs attrs = wk3_cell_attributes(in.layout, row, col);
  switch (type) {
    case wk3_type::error_cell:
      lotus_import(in.job.sheet).formula(at, codec_error_formula, &attrs);
      return;
    case wk3_type::na_cell:
      lotus_import(in.job.sheet).formula(at, codec_na_formula, &attrs);
      return;
    case wk3_type::label_cell: return store_label(in, at, body, attrs);
    case wk3_type::number_cell: {
      const double number = wk3_read_extended(body);
      if (!body.ok()) return codec_error(in.job, "reading record");
      return codec_set_lotus_number(in.job.sheet, at, number, attrs);
    }
    case wk3_type::small_number_cell: {
      const std::uint16_t word = body.u16();
      if (!body.ok()) return codec_error(in.job, "reading record");
      return codec_set_lotus_number(in.job.sheet, at, wk3_small_number(word), attrs);
    }
    case wk3_type::formula_cell: return store_formula(in, at, body, attrs);
    default: return;
  }
}

}  // namespace norvu::inline files

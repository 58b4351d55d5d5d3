/*
 * Turns one cell record of an Excel worksheet into a cell of the sheet. xls_read_cell reads the
 * row, column and format index, makes the attributes from the format tables, and then reads the
 * rest by type; labels and formulas go on to helpers that may still change the alignment. The
 * fields are read strictly in file order through one reader, and its ok() is asked before a cell
 * is stored, because a failed read still returns a value.
 */
#include "files/excel/cell_reader.h"

#include <bit>
#include <cmath>
#include <optional>
#include <string>

#include "engine/base/escape.h"
#include "engine/base/number_text.h"
#include "engine/sheet/cell_value.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "files/codec/lotus_syntax.h"
#include "files/excel/error_codes.h"
#include "files/excel/formula_decode.h"
#include "files/excel/record_names.h"

namespace norvu::inline files {

namespace {

constexpr unsigned align_fill = 4;

cell_justification justification_of(unsigned alignment, cell_justification otherwise) {
  switch (alignment) {
    case 1: return cell_justification::left;
    case 2: return cell_justification::centre;
    case 3: return cell_justification::right;
    default: return otherwise;
  }
}

// The lowest three bits of element 4 hold the alignment. An index past the table counts as 0,
// which leaves the justification as it was.
unsigned alignment_of(const xls_tables& tables, unsigned xf) {
  return xf < tables.xfs.size() ? tables.xfs[xf][4] & 7U : 0U;
}

bool has_lotus_prefix(const xls_tables& tables, unsigned xf) {
  return xf < tables.xfs.size() && (tables.xfs[xf][2] & xls_lotus_prefix) != 0;
}

void store_label(xls_reader& in, cell_address at, std::string_view text, unsigned xf,
                 cell_attrs& attrs) {
  const sheet_id sheet = in.job.sheet;
  const unsigned alignment = alignment_of(in.tables, xf);
  if (alignment == align_fill) {
    lotus_import(sheet).repeat_label(at, text, &attrs);
    return;
  }
  if (has_lotus_prefix(in.tables, xf)) {  // typed as a label, whatever it looks like
    lotus_import(sheet).label(at, text, &attrs);
    return;
  }
  // A label that reads as a finite number, such as 12, is stored as a number aligned left, not as
  // text.
  if (const std::optional<double> number = number_parse(text); number && std::isfinite(*number)) {
    attrs.justification = cell_justification::left;
    cell_set_number(sheet, at, *number, &attrs);
    return;
  }
  attrs.justification = justification_of(alignment, attrs.justification);
  lotus_import(sheet).label(at, text, &attrs);
}

void store_formula(xls_reader& in, cell_address at, byte_reader& body, cell_attrs& attrs) {
  const std::uint64_t result = body.u64();
  body.skip(2);
  const byte_view tokens = body.bytes(body.u16());
  if (!body.ok()) return;

  // A result whose top 16 bits are all ones is no number, and then no cached value is passed on.
  const bool numeric = (result >> 48) != 0xFFFF;
  const double value = std::bit_cast<double>(result);
  const std::optional<xls_decoded> decoded =
      xls_formula_text(tokens, in.tables.names, in.job.trace_level);
  const std::string formula = decoded ? "=" + decoded->text : std::string{};
  const cell_value cached = cell_value::of_number(value);
  bool stored = false;
  if (decoded) {
    stored = static_cast<bool>(
        lotus_import(in.job.sheet).formula(at, formula, &attrs, numeric ? &cached : nullptr));
  }
  if (stored) return;
  // Without a usable translation the cell keeps the last number that the file gives; if the result
  // was no number, nothing is stored here.
  if (!decoded || decoded->foreign) {
    codec_cell_error(in.job, "unsupported function reference");
    if (numeric) cell_set_number(in.job.sheet, at, value, &attrs);
    return;
  }
  // The text was decoded but not accepted as a formula, so it stays visible as a label.
  attrs.justification = cell_justification::left;
  lotus_import(in.job.sheet).label(at, formula, &attrs);
}

}  // namespace

double xls_rk_value(std::uint32_t word) {
  // Bit 1 marks a signed integer in the upper 30 bits; otherwise these are the top bits of a
  // double. Bit 0 divides by 100. So 4939 is 1234 with both bits set and gives 12.34, and
  // 0x3FF00000 gives 1.
  const double value = word & 2 ? static_cast<double>(static_cast<std::int32_t>(word) >> 2)
                                : std::bit_cast<double>(std::uint64_t{word & ~3U} << 32);
  return word & 1 ? value / 100 : value;
}

void xls_read_cell(xls_reader& in, unsigned type, byte_reader& body) {
  // Rows count from 0 in the record and from 1 here; columns are taken as they are.
  const int row = body.u16() + 1, col = body.u16();
  const unsigned xf = body.u16();
  if (!body.ok()) return;
  const cell_address at{row, col};
  if (!at.on_sheet()) return;
  in.job.cell = at;
  cell_attrs attrs = xls_xf_to_attributes(in.tables, xf);
  xls_trace_xf(in.tables, xf, in.job.trace_level);
  if (xf < in.tables.xfs.size() && in.tables.xfs[xf][1] < in.tables.formats.size()) {
    xls_trace_format(in.tables.formats[in.tables.xfs[xf][1]], attrs.format, attrs.places,
                     in.job.trace_level);
  }
  // This follows the traces, which therefore show the format that the table gives.
  if (xf == default_xf) {
    attrs.format = cell_format::sheet_default;
    attrs.places = 0;
  }
  const sheet_id sheet = in.job.sheet;
  switch (type) {
    case xls_kind(xls_type::blank): cell_create_blank(sheet, at, attrs); return;
    case xls_kind(xls_type::number): {
      const double number = body.f64();
      if (body.ok()) cell_set_number(sheet, at, number, &attrs);
      break;
    }
    case xls_kind(xls_type::rk): {
      const std::uint32_t word = body.u32();
      if (body.ok()) cell_set_number(sheet, at, xls_rk_value(word), &attrs);
      break;
    }
    case xls_kind(xls_type::label): {
      const std::string_view text = body.text(body.u16());
      if (body.ok()) store_label(in, at, text, xf, attrs);
      break;
    }
    case xls_kind(xls_type::bool_err): {
      const unsigned value = body.u8(), is_error = body.u8();
      const std::string_view text = is_error ? xls_error_text(value)
                                    : value  ? std::string_view{"TRUE"}
                                             : "FALSE";
      if (body.ok()) lotus_import(sheet).label(at, text, &attrs);
      break;
    }
    case xls_kind(xls_type::formula): store_formula(in, at, body, attrs); return;
  }
}

}  // namespace norvu::inline files

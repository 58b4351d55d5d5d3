/*
 * Writes cells as C records and reads them back. A record gives kind and address, then fields for
 * attributes and a formula's result, then the value, and is written in that order. nv3_write_cell
 * serves both the whole sheet and a range on its own, where names have to be replaced. On reading,
 * nv3_read_cell_at collects the fields first and then stores the value together with them;
 * nv3_read_cell_value decodes the value alone and stores nothing. Malformed content goes to
 * nv3_fail, while unknown kinds and misplaced results only warn.
 */
#include "files/native/cell_records.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/base/escape.h"
#include "engine/base/number_text.h"
#include "engine/edit/copy.h"
#include "engine/formula/parser.h"
#include "engine/formula/printer.h"
#include "engine/sheet/cell_import.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "files/io/text_cursor.h"
#include "files/native/attribute_records.h"
#include "files/native/fields.h"
#include "files/native/input.h"
#include "files/native/output.h"

namespace norvu::inline files {

namespace {

constexpr std::string_view repeat_prefix = "//r";
constexpr std::string_view graph_prefix = "//g";
constexpr char result_key = 'v';

/// A cell is written with its sheet's names and attribute lists, or has to do without them.
enum class cell_company { whole_sheet, alone };

std::string_view record_name(cell_kind kind) {
  switch (kind) {
    case cell_kind::number: return "n";
    case cell_kind::text: return "l";
    case cell_kind::formula:
    // Both formula kinds share a record name, so the name does not tell them apart.
    case cell_kind::constant_formula: return "f";
    case cell_kind::graph: return "g";
    default: return "e";
  }
}

// A value of none of these kinds adds no field, and the reader then stores the formula without a
// result.
void put_result(nv3_output& out, const cell_value& value) {
  if (value.is_number()) nv3_put_double(out, result_key, value.number());
  if (value.has_text()) nv3_put_string(out, result_key, value.text());
  if (value.is_error()) out.begin_field(result_key) += 'e';
  if (value.kind() == value_kind::na) out.begin_field(result_key) += 'n';
}

void append_label(std::string& out, const cell_value& label) {
  std::string_view text = label.text();
  out += '"';
  if (label.kind() == value_kind::repeat) {
    out += repeat_prefix;
  } else if (text.starts_with(repeat_prefix)) {
    // store_label looks for the prefix before it undoes escapes: //rate is written as \057/rate,
    // which does not match there and becomes //rate again afterwards.
    out += "\\057";  // a slash that does not make the label a repeating one
    text.remove_prefix(1);
  }
  str_append_escaped(out, text);
  out += '"';
}

void append_formula(std::string& out, sheet_id sheet, const formula_rec& formula,
                    cell_company company) {
  if (company == cell_company::alone && std::ranges::any_of(formula.nodes, &expr_node::is_name)) {
    // The names are taken out of a copy, as the cell's own formula must stay as it is. The call
    // below passes whole_sheet, so it does not enter this branch again.
    formula_rec unbound = formula;
    expr_unbind_names(unbound);
    return append_formula(out, sheet, unbound, cell_company::whole_sheet);
  }
  // A comment is not escaped, and a line end in it would end the record.
  std::string text = expr_print_formula(formula, number_digits::exact, typed_syntax);
  std::ranges::replace(text, '\n', ' ');
  out += text;
}

void nv3_write_cell(nv3_output& out, sheet_id sheet, const cell_rec& cell, cell_company company) {
  out.begin_record('C', record_name(cell.kind), cell.address());
  if (cell.formula) put_result(out, cell.value);
  // A cell written alone cannot count on the sheet's attribute lists being read with it, so
  // nothing is taken as inherited and no zeros are written to override a list.
  const cell_attrs inherited =
      company == cell_company::alone ? cell_attrs{} : attr_lists_lookup(sheet, cell.address());
  if (!cell.attrs.plain() || inherited != cell_attrs{}) {
    nv3_put_attributes(out, cell.attrs.unpack(), inherited);
  }

  std::string& value = out.begin_value();
  if (cell.formula) {
    append_formula(value, sheet, *cell.formula, company);
  } else if (cell.kind == cell_kind::number) {
    number_append_exact(value += '=', cell.value.number());
  } else if (cell.kind == cell_kind::text) {
    append_label(value, cell.value);
  } else if (cell.kind == cell_kind::graph) {
    (value += '"').append(graph_prefix).append(std::to_string(cell.value.graph())) += '"';
  }
  out.end_record();
}

cell_value get_result(std::string_view field) {
  // A field with nothing after its key yields '\0' here and fails like an unknown letter.
  switch (field.size() > 1 ? field[1] : '\0') {
    case 'd': return cell_value::of_number(nv3_get_double(field));
    case '"': return cell_value::of_text(nv3_get_string(field));
    case 'e': return cell_value::of_error({});
    case 'n': return cell_value::of_na();
    default: nv3_fail(message::nv3_bad_option, field);
  }
}

double get_number(std::string_view value) {
  text_cursor cursor{value};
  if (!cursor.skip("=")) nv3_fail(message::nv3_bad_record, value);
  cursor.skip_white_space();
  const std::string_view text = cursor.rest();
  if (const std::optional<double> number = number_parse(text)) return *number;

  // A host can store an infinity or a NaN, which are saved as words.
  double number = 0;
  const auto result = std::from_chars(text.begin(), text.end(), number);
  // Only a full match counts: -inf is taken, but -inf2 is not, since ptr stops short of the end.
  if (result.ec != std::errc{} || result.ptr != text.end()) {
    nv3_fail(message::nv3_bad_record, value);
  }
  return number;
}

/// Still with its escapes.
std::string_view get_quoted(std::string_view value) {
  if (!value.starts_with('"')) nv3_fail(message::nv3_missing_opening_quote, value);
  // The first character is left out of this test, so that a lone quote is not taken for both the
  // opening and the closing one.
  if (!value.substr(1).ends_with('"')) nv3_fail(message::nv3_missing_closing_quote, value);
  return value.substr(1, value.size() - 2);
}

int get_graph(std::string_view value) {
  text_cursor text{get_quoted(value)};
  const std::optional<int> graph = text.skip(graph_prefix) ? text.integer() : std::nullopt;
  if (!graph) nv3_fail(message::nv3_bad_record, value);
  return *graph;
}

/// What the fields of a record say.
struct cell_fields {
  std::optional<cell_attrs> attrs;  ///< none when they leave those of the address as they are
  std::optional<cell_value> result;

  // The pointer leads into this object and is good only while it lives.
  const cell_attrs* changed_attrs() const { return attrs ? &*attrs : nullptr; }
};

cell_fields read_fields(const nv3_input& in, cell_address at) {
  cell_fields read;
  for (const std::string_view field : in.record().fields()) {
    if (field.front() != result_key) {
      // The attributes of the address are fetched once, at the first such field, and later fields
      // change that copy; an attribute without a field thus keeps its value.
      if (!read.attrs) read.attrs = cell_get_attributes(in.sheet(), at);
      nv3_read_attribute(in, field, *read.attrs);
    } else if (in.record().name == "f") {
      read.result = get_result(field);
    } else {
      in.warn(message::nv3_misplaced_value_option, field);
    }
  }
  return read;
}

/// The file spells labels with escapes.
void store_label(sheet_id sheet, cell_address at, std::string_view text, const cell_attrs* attrs) {
  const cell_import cells{sheet, typed_syntax};
  if (text.starts_with(repeat_prefix)) {
    cells.repeat_label(at, str_unescape(text.substr(repeat_prefix.size())), attrs);
  } else {
    cells.label(at, str_unescape(text), attrs);
  }
}

void store_formula(const nv3_input& in, cell_address at, cell_offset moved,
                   const cell_fields& fields) {
  const std::string_view text = in.record().value;
  formula_rec formula;
  if (!expr_parse(in.sheet(), text, formula, typed_syntax)) nv3_fail(message::nv3_bad_record, text);
  if (moved != cell_offset{}) {
    // Names become ranges first, so that the shift moves those references as well. An unmoved
    // formula keeps its names.
    expr_unbind_names(formula);
    expr_shift_references(formula, moved);
  }
  cell_set_formula(in.sheet(), at, std::move(formula), fields.changed_attrs(),
                   fields.result ? &*fields.result : nullptr);
}

}  // namespace

void nv3_write_cells(nv3_output& out, sheet_id sheet) {
  for (const pool_mask pool :
       {pool_mask::constants, pool_mask::formulas, pool_mask::graphs, pool_mask::blanks}) {
    for (const cell_rec& cell : cell_iter_pool(sheet, pool)) {
      if (cell.in_table) nv3_write_cell(out, sheet, cell, cell_company::whole_sheet);
    }
  }
}

void nv3_write_range_cells(nv3_output& out, sheet_id sheet, packed_range range) {
  for (const cell_rec& cell : cell_iter_range(sheet, range, pool_mask::values)) {
    nv3_write_cell(out, sheet, cell, cell_company::alone);
  }
}

void nv3_read_cell_at(const nv3_input& in, cell_offset offset) {
  const nv3_record& record = in.record();
  const sheet_id sheet = in.sheet();
  const cell_address at = nv3_get_address(record.address) + offset;
  // This comes before the fields are read, so a cell moved off the sheet brings neither warnings
  // nor failures from its fields or value. The address itself must still parse.
  if (!at.on_sheet()) return;

  const cell_fields fields = read_fields(in, at);
  const cell_attrs* const attrs = fields.changed_attrs();
  // A name that is empty or longer than one letter becomes '\0' and ends in the warning.
  switch (record.name.size() == 1 ? record.name.front() : '\0') {
    case 'n': cell_set_number(sheet, at, get_number(record.value), attrs); break;
    case 'l': store_label(sheet, at, get_quoted(record.value), attrs); break;
    case 'f': store_formula(in, at, offset, fields); break;
    case 'g': cell_set_graph(sheet, at, get_graph(record.value), attrs); break;
    // A blank is created with a full set of attributes, so without attribute fields it gets those
    // of the address.
    case 'e': cell_create_blank(sheet, at, attrs ? *attrs : cell_get_attributes(sheet, at)); break;
    default: in.warn(message::nv3_unknown_subtype, record.name);
  }
}

cell_value nv3_read_cell_value(const nv3_input& in) {
  const nv3_record& record = in.record();
  if (record.name == "n") return cell_value::of_number(get_number(record.value));
  if (record.name == "l") return cell_value::of_text(str_unescape(get_quoted(record.value)));
  // The formula is not parsed; its first saved result is taken, and without one the value is of
  // kind none.
  if (record.name == "f") {
    for (const std::string_view field : record.fields()) {
      if (field.front() == result_key) return get_result(field);
    }
  }
  return {};
}

}  // namespace norvu::inline files

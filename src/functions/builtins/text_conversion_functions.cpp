// Numbers to text and back, and the functions that read cells as they are shown.

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/latin1.h"
#include "engine/base/number.h"
#include "engine/base/number_text.h"
#include "engine/base/text.h"
#include "engine/display/cell_text.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/settings.h"
#include "functions/builtins/families.h"
#include "functions/builtins/range_reading.h"

namespace norvu::inline functions {

namespace {

// Eight digits of four bits fill the 32 bits that fn_hextonum collects.
constexpr std::size_t max_hex_digits = 8;
constexpr int annotation_digits = 6;

struct format_name {
  std::string_view name;
  cell_format format;
};

constexpr format_name format_names[] = {
    {"DEFAULT", cell_format::sheet_default},
    {"HIDDEN", cell_format::hidden},
    {"SCIENTIFIC", cell_format::scientific},
    {"FIXED", cell_format::fixed},
    {"GENERAL", cell_format::general},
    {"DOLLARS", cell_format::dollars},
    {"COMMA", cell_format::comma},
    {"DD-MMM-YY", cell_format::dd_mmm_yy},
    {"MMM-YY", cell_format::mmm_yy},
    {"DD-MMM", cell_format::dd_mmm},
    {"YY-MM-DD", cell_format::yy_mm_dd},
    {"DD.MM.YY", cell_format::dd_mm_yy},
    {"HH:MM:SS", cell_format::hh_mm_ss},
    {"HEX", cell_format::hex},
    {"LOGIC", cell_format::logic},
    {"PERCENT", cell_format::percent},
    {"TEXT", cell_format::text},
    {"MM/DD/YY", cell_format::mm_dd_yy},
};

// The result is a view into the argument, so the text behind it must stay alive while the view is
// used.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && char_is_blank(text.front())) text.remove_prefix(1);
  return str_trim_trailing_space(text);
}

// Reads the number at the front of the text and gives 0 if there is none.
double leading_number(std::string_view text) {
  text = trimmed(text);
  return number_take(text).value_or(0);
}

int arg_places(eval_value& arg) {
  const int places = arg_int(arg);
  func_require(places >= 0 && places <= max_places, message::places_out_of_range);
  return places;
}

// Gives the text that the cell displays, or an empty string for a missing or empty cell. The cell
// is settled first, so the text shows its current value.
std::string shown_text(cell_address at) {
  cell_rec* cell = cell_lookup(eval_get_sheet(), at);
  if (cell == nullptr || !cell->has_content()) return "";
  // The cell pointer was found before the settling and is used after it, so the lock is held
  // across both until the text is made.
  const cell_pools_lock lock{eval_get_sheet()};
  recalc_settle_cell(eval_get_sheet(), *cell);
  return cell_display_text(eval_get_sheet(), *cell);
}

/// A cell outside the sheet that shows what the one at that address does.
cell_rec cell_copy(cell_address at) {
  cell_rec copy;
  copy.value = cell_get_value(eval_get_sheet(), at);
  copy.set_address(at);
  // The value is already filled in, so the copy is marked as needing no recalculation.
  copy.recalc.state = freshness::up_to_date;
  const cell_rec* cell = cell_lookup(eval_get_sheet(), at);
  if (cell != nullptr && cell->has_content()) {
    copy.kind = cell->kind;
    copy.attrs = cell->attrs;
    // The copy owns its own formula record, so it shares no ownership with the cell on the sheet.
    if (cell->formula) copy.formula = std::make_unique<formula_rec>(*cell->formula);
  }
  return copy;
}

// Wraps an argument in a temporary cell so that the display code can format it. A reference brings
// its attributes and formula along; a plain number or string is given the address of the cell
// being evaluated.
cell_rec cell_holding(const eval_value& value) {
  arg_reraise_error(value);
  if (value.is_cell()) return cell_copy(value.address());
  func_require(value.is_number() || value.is_string(), message::improper_argument_type);

  cell_rec cell;
  cell.set_address(eval_get_current_cell());
  cell.kind = value.is_number() ? cell_kind::number : cell_kind::text;
  cell.value = value.is_number() ? cell_value::of_number(value.number())
                                 : cell_value::of_text(func_copy_bounded(value.text()));
  return cell;
}

// The cell comes in by value, so the new format and places do not reach the sheet.
std::string shown_as(cell_rec cell, cell_format format, int places) {
  cell_attrs attrs = cell.attrs.unpack();
  attrs.format = format;
  attrs.places = places;
  cell.attrs = packed_attrs{attrs};
  return cell_display_text(eval_get_sheet(), cell);
}

eval_value fn_format(eval_args args) {
  // Names match without regard to case or surrounding blanks, because the table is in upper case.
  const std::string name = str_to_upper(trimmed(arg_string(args[0])));
  // The value is wrapped before the name is looked up, so an error in it is raised ahead of an
  // unknown format.
  cell_rec cell = cell_holding(args[2]);
  const format_name* named = std::ranges::find(format_names, name, &format_name::name);
  func_require(named != std::end(format_names), message::unknown_format);

  std::string text = shown_as(std::move(cell), named->format, arg_places(args[1]));
  // One trailing space at most is removed; a text that ends in two keeps one.
  if (text.ends_with(' ')) text.pop_back();
  return text;
}

/// The number that a cell is seen to hold; currency signs and commas do not cut it short.
double shown_number(cell_rec& cell) {
  // Settling comes before the error test, which would otherwise judge an outdated value.
  recalc_settle_cell(eval_get_sheet(), cell);
  func_require(!cell.value.is_error(), message::cell_operand_error);
  // A cell without a format of its own is shown with the sheet's defaults, so those decide both
  // the format and the places.
  const cell_attrs attrs = cell.attrs.format() == cell_format::sheet_default
                               ? sheet_get_cell_defaults(eval_get_sheet())
                               : cell.attrs.unpack();
  if (attrs.format == cell_format::dollars || attrs.format == cell_format::comma) {
    // Read directly, "1,234.50" would stop at the comma and give 1. The copy is shown again as
    // fixed with the same places, so the rounding stays as displayed.
    return leading_number(shown_as(cell_copy(cell.address()), cell_format::fixed, attrs.places));
  }
  return leading_number(cell_display_text(eval_get_sheet(), cell));
}

// Adds what is seen, not what is stored: two cells holding 1.4 and shown with 0 places add up to
// 2, where SUM gives 2.8. Plain number arguments are added unrounded.
eval_value fn_vsum(eval_args args) {
  double sum = 0;
  for (const eval_value& arg : args) {
    arg_reraise_error(arg);
    if (arg.is_number()) {
      sum += arg.number();
    } else if (arg.is_range() || arg.is_cell()) {
      for (cell_rec& cell : range_values(arg_reference(arg))) sum += shown_number(cell);
    }
  }
  return sum;
}

eval_value fn_strcat(eval_args args) {
  std::string result;
  for (const eval_value& arg : args) {
    if (arg.is_number()) {
      func_append_bounded(result, number_text(arg.number()));
    } else if (arg.is_string()) {
      func_append_bounded(result, arg.text());
    } else {
      // Holds addresses instead of cells, because shown_text may recalculate while the loop runs;
      // it looks each cell up again.
      for (const cell_address at : range_addresses_by_rows(arg_reference(arg))) {
        func_append_bounded(result, shown_text(at));
      }
    }
  }
  return result;
}

eval_value fn_strlen(eval_args args) {
  std::size_t length = 0;
  for (eval_value& arg : args) {
    // A cell counts by the length of its displayed text, so its format affects the result; other
    // arguments are read as strings.
    length += arg.is_cell() ? shown_text(arg.address()).size() : arg_string(arg).size();
  }
  return static_cast<double>(length);
}

// Gives the text of a string or of the first cell of a reference. Numbers and cells without text
// give an empty string instead of raising.
eval_value fn_s(eval_args args) {
  if (args[0].is_string()) return func_copy_bounded(args[0].text());
  if (args[0].is_number()) return std::string{};
  const cell_value& value = cell_get_value(eval_get_sheet(), arg_reference(args[0]).first());
  return std::string{value.has_text() ? value.text() : ""};
}

// The counterpart of fn_s for numbers: text and cells without a number give 0, and a range stands
// for its first cell.
eval_value fn_n(eval_args args) {
  if (args[0].is_number()) return args[0];
  if (args[0].is_string()) return 0.0;
  return func_cell_number(arg_reference(args[0]).first()).value_or(0);
}

eval_value fn_value(eval_args args) {
  return leading_number(arg_string(args[0]));
}

eval_value fn_string(eval_args args) {
  const double number = arg_number(args[0], anything_as_zero);
  std::string text;
  number_append_fixed(text, number, arg_places(args[1]));
  return text;
}

eval_value fn_hextonum(eval_args args) {
  std::string_view digits = trimmed(arg_string(args[0]));
  while (digits.starts_with('0')) digits.remove_prefix(1);
  func_require(std::ranges::all_of(digits, char_is_hex_digit), message::non_hex_digits);
  func_require(digits.size() <= max_hex_digits, message::hex_too_large);

  std::uint32_t bits = 0;
  for (const char digit : digits) bits = bits * 16 + static_cast<unsigned>(hex_digit_value(digit));
  // The bits are read as a signed 32-bit number, so "FFFFFFFF" gives -1 and "7FFFFFFF" gives
  // 2147483647.
  return static_cast<double>(static_cast<std::int32_t>(bits));
}

eval_value fn_numtohex(eval_args args) {
  using limits = std::numeric_limits<std::int32_t>;
  const double number = arg_number(args[0]);
  // Numbers outside the signed 32-bit range raise, since their low 32 bits alone would stand for a
  // different number. This is the same range that fn_hextonum returns.
  func_require(number >= limits::min() && number <= limits::max(), message::magnitude_too_large);
  return fmt::format("{:x}", num_low_32_bits(number));
}

eval_value fn_annotate(eval_args args) {
  const std::string& label = arg_string(args[0]);
  std::string text;
  for (eval_value& coordinate : args.subspan(1)) {
    // The empty text marks the first coordinate, which gets the opening bracket; later ones get a
    // comma. The label "peak" with 1.5 and 2 becomes "(1.5,2)peak".
    text += text.empty() ? '(' : ',';
    number_append_general(text, arg_number(coordinate), annotation_digits);
  }
  return result_bounded(text + ')' + label);
}

using namespace row_terms;

// Two coordinates are required and two more are optional. fn_annotate relies on having at least
// one, since the opening bracket is written with the first.
constexpr fn_signature point_label{reference_text, number, number, optional(number),
                                   optional(number)};

constexpr fn_entry rows[] = {
    {"ANNOTATE", fn_annotate, gives::annotation, point_label},
    {"FORMAT", fn_format, gives::string, {string, number, number}},
    {"HEXTONUM", fn_hextonum, gives::number, {string}},
    {"N", fn_n, gives::number, {range}},
    {"NUMTOHEX", fn_numtohex, gives::string, {number}},
    {"S", fn_s, gives::string, {range}},
    {"STRCAT", fn_strcat, gives::string, {repeated(any)}},
    {"STRING", fn_string, gives::string, {number, number}},
    {"STRLEN", fn_strlen, gives::number, {repeated(any)}},
    {"VALUE", fn_value, gives::number, {string}},
    {"VSUM", fn_vsum, gives::number, {repeated(list)}},
};

}  // namespace

// The table has static storage, so it stays valid for as long as the program runs.
fn_family text_conversion_functions() {
  return rows;
}

}  // namespace norvu::inline functions

// Functions that build or inspect references, and the one that reads another file.

#include <string>

#include "engine/formula/evaluator.h"
#include "functions/builtins/arguments.h"
#include "functions/builtins/families.h"
#include "functions/linked_files.h"

namespace norvu::inline functions {

namespace {

// The text is parsed at evaluation time. A reference to one cell is returned as a cell and not as
// a range, because other functions treat the two differently, as fn_xvalue does.
eval_value fn_indirect(eval_args args) {
  const packed_range named =
      func_value_or_raise(range_parse(arg_string(args[0])), message::argument_not_reference);
  return named.single_cell() ? eval_value::of_cell(named) : eval_value::of_range(named);
}

// Without an argument the result is the position of the cell being evaluated; with one, it is that
// of the first cell of the reference.
template <sheet_axis Axis>
eval_value fn_coordinate(eval_args args) {
  const cell_address at = args.empty() ? eval_get_current_cell() : arg_reference(args[0]).first();
  return static_cast<double>(at.along(Axis));
}

template <sheet_axis Axis>
eval_value fn_extent(eval_args args) {
  // The entry for COLS marks its argument as optional, so a call without one can get this far and
  // has to be stopped before args[0] is read.
  func_require(!args.empty(), message::wrong_argument_count);
  return static_cast<double>(arg_range(args[0]).length(Axis));
}

/// The address that a column and a row, in that order, give.
cell_address arg_address(eval_args args, message off_sheet) {
  // The column is read in its own statement because cell_address takes the row first. Arguments 2
  // and 5 give the address {5, 2}, and a bad column is reported before a bad row.
  const int col = arg_int(args[0]);
  const cell_address at{arg_int(args[1]), col};
  // Each caller passes its own message, so a bad corner of a range is told apart from a bad cell.
  func_require(at.on_sheet(), off_sheet);
  return at;
}

eval_value fn_cellref(eval_args args) {
  return eval_value::of_cell(arg_address(args, message::invalid_cell_reference));
}

eval_value fn_rangeref(eval_args args) {
  // Arguments 0 and 1 give one corner; the subspan shifts arguments 2 and 3 to the front for the
  // other.
  const cell_address corner = arg_address(args, message::invalid_range_reference);
  return eval_value::of_range(
      range_make(corner, arg_address(args.subspan(2), message::invalid_range_reference)));
}

eval_value fn_xvalue(eval_args args) {
  const std::string& path = arg_string(args[0]);
  // The second argument stays a reference: its address is looked up in the other file, so the cell
  // at that address on this sheet does not supply the result.
  arg_reraise_error(args[1]);
  func_require(args[1].is_cell(), message::improper_argument_type);

  const cell_value value =
      func_value_or_raise(file_link_get_value(eval_get_sheet(), path, args[1].address()),
                          message::cannot_open_external_file);
  // An error value in the other file raises here; otherwise it would fall through to the last line
  // and come out as 0.
  func_require(!value.is_error(), message::cell_operand_error);
  if (value.has_text()) return std::string{value.text()};
  // A linked cell with neither text nor number counts as 0.
  return value.is_number() ? value.number() : 0;
}

using namespace row_terms;

constexpr fn_entry rows[] = {
    {"@", fn_indirect, gives::cell, {reference_text}},
    {"CELLREF", fn_cellref, gives::cell, {number, number}},
    {"COL", fn_coordinate<sheet_axis::column>, gives::number, {optional(range)}},
    {"COLS", fn_extent<sheet_axis::column>, gives::number, {optional(range)}},
    {"RANGEREF", fn_rangeref, gives::range, {number, number, number, number}},
    {"ROW", fn_coordinate<sheet_axis::row>, gives::number, {optional(range)}},
    {"ROWS", fn_extent<sheet_axis::row>, gives::number, {matrix}},
    {"XVALUE", fn_xvalue, gives::any, {string, linked_reference}},
};

}  // namespace

fn_family reference_functions() {
  return rows;
}

}  // namespace norvu::inline functions

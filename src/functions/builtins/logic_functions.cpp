// Three-valued logic, tests of values, and the functions that evaluate only a chosen argument.

#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "engine/recalc/recalc.h"
#include "engine/sheet/cells.h"
#include "functions/builtins/families.h"
#include "functions/builtins/range_reading.h"

namespace norvu::inline functions {

namespace {

// The values are the very numbers that a sheet sees, since as_number casts them: -1 for
// undetermined, 0 and 1 for the rest.
enum class truth { undetermined = -1, no = 0, yes = 1 };

truth truth_of(bool holds) {
  return holds ? truth::yes : truth::no;
}

eval_value as_number(truth value) {
  return static_cast<double>(value);
}
eval_value as_number(bool holds) {
  return as_number(truth_of(holds));
}

/// An operand is false or true when it truncates to 0 or 1. Any other number, and any address
/// without a number, is undetermined.
struct operand_tally {
  // Counts addresses, so an empty cell within a range is included although it adds to neither of
  // the other two counts.
  long long all = 0;
  long long falses = 0;
  long long trues = 0;

  bool determined() const { return falses + trues == all; }
};

// A number counts as one operand and a reference as its whole area, while only numbers reach the
// visitor. Three addresses holding 1, 1 and nothing give all = 3 and trues = 2, and that shortfall
// is what makes the tally undetermined. Truncation makes 1.9 true and -0.5 false.
operand_tally tally_operands(eval_args args) {
  operand_tally tally;
  for (const eval_value& arg : args) {
    tally.all += arg.is_number() ? 1 : arg_reference(arg).area();
    arg_visit_numbers(arg, [&tally](double number) {
      tally.falses += std::trunc(number) == 0;
      tally.trues += std::trunc(number) == 1;
    });
  }
  return tally;
}

// One false operand settles the result whatever the others are, so it must be tested before
// determined(): 0 with an empty cell gives no, but 1 with an empty cell stays undetermined.
truth all_true(const operand_tally& tally) {
  if (tally.falses > 0) return truth::no;
  return tally.determined() ? truth::yes : truth::undetermined;
}

// The mirror image of all_true: one true operand settles it, and only a full tally without one
// gives no.
truth any_true(const operand_tally& tally) {
  if (tally.trues > 0) return truth::yes;
  return tally.determined() ? truth::no : truth::undetermined;
}

// No single operand can settle parity, since one unknown operand could still flip it.
truth odd_true(const operand_tally& tally) {
  return tally.determined() ? truth_of(tally.trues % 2 == 1) : truth::undetermined;
}

template <truth (*Connective)(const operand_tally&)>
eval_value fn_connective(eval_args args) {
  return as_number(Connective(tally_operands(args)));
}

template <truth (*Connective)(const operand_tally&)>
eval_value fn_negated(eval_args args) {
  const truth value = Connective(tally_operands(args));
  // Undetermined has to pass through unchanged. Comparing it with no would turn it into a plain 0.
  return as_number(value == truth::undetermined ? value : truth_of(value == truth::no));
}

// With a single operand, all_true is just the truth of that operand: 0.5 truncates to 0 and gives
// 1, while 2 is neither 0 nor 1 and gives -1.
eval_value fn_not(eval_args args) {
  func_require(!args[0].is_range(), message::improper_argument_type);
  return fn_negated<all_true>(args);
}

eval_value fn_true(eval_args) {
  return as_number(truth::yes);
}
eval_value fn_false(eval_args) {
  return as_number(truth::no);
}

template <eval_type Type>
eval_value fn_has_type(eval_args args) {
  func_require(!args[0].is_range(), message::improper_argument_type);
  // The argument is replaced in place by what it refers to. The returned flag is ignored, so a
  // reference that yields no value does not raise here.
  func_arg_deref(args[0]);
  return as_number(args[0].type() == Type);
}

// The argument arrives unevaluated, so that an error in it can be caught as a value instead of
// ending this call. An address is judged by the cell it names, and one without a cell record gives
// 0.
eval_value fn_iserror(eval_args args) {
  const eval_value value = eval_node_catch(args[0].expr());
  func_require(!value.is_range(), message::improper_argument_type);
  if (!value.is_cell()) return as_number(value.is_error());
  const cell_rec* cell = cell_lookup(eval_get_sheet(), value.address());
  return as_number(cell != nullptr && cell->value.is_error());
}

// Tests whether the path can be opened for reading, so a file that exists but may not be read
// gives 0, and a readable directory gives 1.
eval_value fn_fileexists(eval_args args) {
  // Opening a pipe would otherwise wait for a writer.
  const int file = open(arg_string(args[0]).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file >= 0) close(file);
  return as_number(file >= 0);
}

// Evaluates just the argument that was picked. The callers leave the others unevaluated, so an
// error in a branch not taken does not surface.
eval_value chosen(const eval_value& unevaluated) {
  return result_bounded(eval_node(unevaluated.expr()));
}

eval_value fn_if(eval_args args) {
  return chosen(arg_number(args[0]) != 0 ? args[1] : args[2]);
}

// The index counts from 0 among the arguments after it: with two choices, 0 and 1 are accepted and
// 2 raises. The check must come before the cast, which would turn a negative index into a huge
// one.
eval_value fn_choose(eval_args args) {
  const int index = arg_int(args[0], refused_with(message::first_argument_not_numeric));
  const eval_args choices = args.subspan(1);
  func_require(index >= 0 && index < std::ssize(choices), message::selector_out_of_range);
  return chosen(choices[static_cast<std::size_t>(index)]);
}

eval_value fn_init(eval_args args) {
  return chosen(recalc_get_state(eval_get_sheet()).later_pass ? args[1] : args[0]);
}

using namespace row_terms;

// An argument is marked lazy exactly where its function reads expr() and evaluates it itself. The
// marking and the function body have to change together.
constexpr fn_entry rows[] = {
    {"AND", fn_connective<all_true>, gives::number, {repeated(list)}},
    {"CHOOSE", fn_choose, gives::any, {number, repeated(lazy(any))}},
    {"FALSE", fn_false, gives::number, {}},
    {"FILEEXISTS", fn_fileexists, gives::number, {string}},
    {"IF", fn_if, gives::any, {number, lazy(any), lazy(any)}},
    {"INIT", fn_init, gives::any, {lazy(any), lazy(any)}},
    {"ISERROR", fn_iserror, gives::number, {lazy(any)}},
    {"ISNUMBER", fn_has_type<eval_type::number>, gives::number, {any}},
    {"ISSTRING", fn_has_type<eval_type::string>, gives::number, {any}},
    {"NAND", fn_negated<all_true>, gives::number, {repeated(list)}},
    {"NOR", fn_negated<any_true>, gives::number, {repeated(list)}},
    {"NOT", fn_not, gives::number, {number}},
    {"OR", fn_connective<any_true>, gives::number, {repeated(list)}},
    {"TRUE", fn_true, gives::number, {}},
    {"XOR", fn_connective<odd_true>, gives::number, {repeated(list)}},
};

}  // namespace

fn_family logic_functions() {
  return rows;
}

}  // namespace norvu::inline functions

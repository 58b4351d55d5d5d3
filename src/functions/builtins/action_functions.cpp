// Functions that act on the user interface while they are evaluated.

#include "engine/formula/evaluator.h"
#include "engine/sheet/view_port.h"
#include "functions/builtins/arguments.h"
#include "functions/builtins/families.h"
#include "functions/builtins/notices.h"

namespace norvu::inline functions {

namespace {

/// The value of an action; one that gives a string names a formula to evaluate in its place.
eval_value perform(const eval_value& action) {
  eval_value value = eval_node(action.expr());
  if (!value.is_string()) return value;
  return result_bounded(
      func_value_or_raise(expr_eval_text(eval_get_sheet(), value.text(), eval_get_current_cell()),
                          message::cannot_parse_condition));
}

eval_value fn_salarm(eval_args args) {
  return arg_number(args[0]) != 0 ? perform(args[1]) : 0.0;
}

eval_value fn_alarm(eval_args args) {
  if (arg_number(args[0]) != 0) sheet_view().ring_bell(eval_get_sheet());
  return fn_salarm(args);
}

eval_value fn_message(eval_args args) {
  const double condition = arg_number(args[0]);
  const std::string& text = arg_string(args[1]);
  if (condition != 0) notice_once(text);
  return condition;
}

using namespace row_terms;

constexpr fn_entry rows[] = {
    {"ALARM", fn_alarm, gives::any, {number, lazy(any)}},
    {"MESSAGE", fn_message, gives::number, {number, string}},
    {"SALARM", fn_salarm, gives::any, {number, lazy(any)}},
};

}  // namespace

fn_family action_functions() {
  return rows;
}

}  // namespace norvu::inline functions

#pragma once

// Errors are raised as `eval_error` and caught by the guards here, which turn them into error
// values. Guards nest: each one saves and restores the context.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/base/spelling.h"
#include "engine/formula/eval_value.h"
#include "engine/sheet/cell_value.h"

namespace norvu::inline engine {

/// Whether a matrix result may be written into the cells beside the evaluated one.
enum class spill_policy { forbidden, allowed };

/// Evaluates as if the expression stood at `at`, under the active collation order.
eval_value eval_guarded(sheet_id sheet, cell_address at, expr_ref expr,
                        spill_policy spill = spill_policy::forbidden);

/// The same under the sheet's own collation order.
eval_value eval_formula(sheet_id sheet, cell_address at, expr_ref expr,
                        spill_policy spill = spill_policy::forbidden);

/// Parses the text, with or without its "=", and evaluates it; nothing when it does not parse.
std::optional<eval_value> expr_eval_text(sheet_id sheet, std::string_view text, cell_address at,
                                         formula_syntax syntax = typed_syntax);

struct condition_result {
  bool holds = false;
  std::optional<message> error;
};

/// Whether the expression gives a number other than 0, under the active collation order.
condition_result eval_condition(sheet_id sheet, cell_address at, expr_ref expr);

/// What a cell stores for the final value of its formula. Never raises.
cell_value eval_value_to_cell_value(sheet_id sheet, const eval_value& value);

bool eval_in_progress();

// The rest is for use inside an evaluation.

sheet_id eval_get_sheet();

/// The cell being evaluated; A1 outside an evaluation.
cell_address eval_get_current_cell();

/// Whether this evaluation is the recalculation of the current cell, rather than a condition or
/// a text evaluated at its address.
bool eval_may_spill();

eval_value eval_node(expr_ref expr);

/// The same, but a raised error comes back as an error value.
eval_value eval_node_catch(expr_ref expr);

/// An operand as a number: a label or an empty cell counts as 0, but a string is an error.
double eval_to_number(const eval_value& value);
std::int32_t eval_to_int32(const eval_value& value);

/// Replaces a cell reference by the cell's value; false when the result is no usable operand.
bool eval_deref_cell(eval_value& value);

}  // namespace norvu::inline engine

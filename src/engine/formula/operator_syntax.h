#pragma once

// How the operators are written and how tightly they bind.

#include <optional>
#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/formula/scanner.h"
#include "engine/sheet/formula_rec.h"

namespace norvu::inline engine {

inline constexpr int loosest_binding = 1;

struct binary_operator {
  expr_op op = {};
  /// The higher, the tighter; below `loosest_binding` for a token that is no such operator.
  int binding = 0;
};

/// The left-associative operators that bind more loosely than a prefix; that leaves out the power.
binary_operator binary_operator_of(expr_token_code token);

std::optional<expr_op> prefix_operator_of(expr_token_code token);

/// Whether an operand without a prefix can begin with the token.
bool begins_operand(expr_token_code token);

std::string_view operator_text(expr_op op, formula_dialect dialect);

}  // namespace norvu::inline engine

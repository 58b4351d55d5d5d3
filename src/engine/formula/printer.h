#pragma once

#include <string>
#include <string_view>

#include "engine/base/spelling.h"
#include "engine/sheet/formula_rec.h"

namespace norvu::inline engine {

enum class number_digits {
  shown,  ///< 15 significant digits.
  exact,  ///< The first of 15, 16 and 17 that reads back as the same number.
};

/// Appends a number as a formula has it.
void expr_append_number(std::string& out, double number, number_digits digits);

/// The whole text, spelled as `syntax` says. In our own dialect it parses again.
std::string expr_print_formula(const formula_rec& formula,
                               number_digits digits = number_digits::shown,
                               formula_syntax syntax = typed_syntax);

/// "@SUM", or as the notation has it; without the at sign, "()" is added on request.
std::string expr_print_function_name(std::string_view name, bool with_parentheses);

}  // namespace norvu::inline engine

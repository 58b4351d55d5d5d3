#pragma once

// Excel's numbering of its built-in functions, and the functions that it reaches only through an
// add-in.

#include <span>
#include <string_view>

namespace norvu::inline files {

enum class xls_arity { fixed, variable };

struct xls_fn_entry {
  /// In upper case, as our formulas spell it where the meaning is the same.
  std::string_view name;
  int arguments = 0;  ///< The count of a fixed function.
  xls_arity arity = xls_arity::variable;
};

/// The function whose number that is; null beyond the table.
const xls_fn_entry* xls_function(int number);

/// The number of the first row with that name, or -1.
int xls_fn_number(std::string_view name);

/// The 1-based index of an add-in function among the external names a file declares, or 0.
int xls_addin_index(std::string_view name);

std::span<const std::string_view> xls_addin_names();

// Where a name means one thing here and another in Excel, each side's name for the other's
// function. Any other name is the same on both sides.
std::string_view xls_our_name(std::string_view excel);
std::string_view xls_excel_name(std::string_view ours);

/// Excel's number for a call of an add-in function.
inline constexpr int xls_addin_call = 255;

// The numbers of the functions that stand for our operators, and of the one in our MOD.
inline constexpr int xls_if_function = 1;
inline constexpr int xls_and_function = 36;
inline constexpr int xls_or_function = 37;
inline constexpr int xls_not_function = 38;
inline constexpr int xls_trunc_function = 197;

}  // namespace norvu::inline files

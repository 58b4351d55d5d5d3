#pragma once

// Each family of built-in functions keeps its rows beside their bodies, in a file of its name. The
// parser has checked the number of arguments against the row before a body runs.

#include <span>

#include "engine/formula/function_row.h"

namespace norvu::inline functions {

using fn_family = std::span<const fn_entry>;

fn_family action_functions();
fn_family annuity_functions();
fn_family bond_functions();
fn_family cash_flow_functions();
fn_family conditional_functions();
fn_family date_functions();
fn_family depreciation_functions();
fn_family discount_functions();
fn_family distribution_functions();
fn_family fit_functions();
fn_family interpolation_functions();
fn_family logic_functions();
fn_family lookup_functions();
fn_family math_functions();
fn_family matrix_functions();
fn_family order_functions();
fn_family reference_functions();
fn_family string_functions();
fn_family summary_functions();
fn_family text_conversion_functions();

/// The words in which rows are written.
namespace row_terms {

using gives = fn_result_class;

inline constexpr fn_arg_desc number{fn_arg_kind::number};
inline constexpr fn_arg_desc list{fn_arg_kind::list};
inline constexpr fn_arg_desc reference_text{fn_arg_kind::reference_text};
inline constexpr fn_arg_desc string{fn_arg_kind::string};
inline constexpr fn_arg_desc linked_reference{fn_arg_kind::linked_reference};
inline constexpr fn_arg_desc range{fn_arg_kind::range};
inline constexpr fn_arg_desc matrix{fn_arg_kind::matrix};
inline constexpr fn_arg_desc any{fn_arg_kind::any};

constexpr fn_arg_desc lazy(fn_arg_desc argument) {
  argument.unevaluated = true;
  return argument;
}

constexpr fn_arg_desc optional(fn_arg_desc argument) {
  argument.optional = true;
  return argument;
}

constexpr fn_arg_desc repeated(fn_arg_desc argument) {
  argument.repeating = true;
  return argument;
}

}  // namespace row_terms

}  // namespace norvu::inline functions

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "engine/base/eval_error.h"
#include "engine/sheet/formula_rec.h"

namespace norvu::inline engine {

enum class eval_type : std::uint8_t { number, string, range, cell, unevaluated, na, error };

/// An expression that has not been evaluated yet.
struct expr_ref {
  const formula_rec* formula;
  node_index node;
};

/// The value of an expression, an argument or a function.
class eval_value {
 public:
  eval_value() : eval_value{0.0} {}
  // Implicit, so that a function can simply return its number or its text.
  eval_value(double number) : type_{eval_type::number} { payload_.number = number; }
  eval_value(std::string text) : type_{eval_type::string}, text_{std::move(text)} {}

  static eval_value of_range(packed_range range) { return {eval_type::range, {.range = range}}; }
  static eval_value of_cell(packed_range cell) { return {eval_type::cell, {.range = cell}}; }
  static eval_value of_cell(cell_address at) { return of_cell(range_make_cell(at)); }
  static eval_value of_expr(expr_ref expr) { return {eval_type::unevaluated, {.expr = expr}}; }
  static eval_value of_error(eval_error error) { return {eval_type::error, {.error = error}}; }
  static eval_value of_na() { return {eval_type::na, {}}; }

  eval_type type() const { return type_; }
  bool is_number() const { return type_ == eval_type::number; }
  bool is_string() const { return type_ == eval_type::string; }
  bool is_range() const { return type_ == eval_type::range; }
  bool is_cell() const { return type_ == eval_type::cell; }
  bool is_error() const { return type_ == eval_type::error; }

  // Each of these is for its own type only; `range` serves a cell reference too.
  double number() const { return payload_.number; }
  const std::string& text() const { return text_; }
  packed_range range() const { return payload_.range; }
  cell_address address() const { return payload_.range.first(); }
  expr_ref expr() const { return payload_.expr; }
  eval_error error() const { return payload_.error; }

 private:
  union payload {
    double number = 0;
    packed_range range;
    expr_ref expr;
    eval_error error;
  };

  eval_value(eval_type type, payload content) : type_{type}, payload_{content} {}

  eval_type type_;
  payload payload_{};
  std::string text_;
};

/// The arguments of a call, in written order. The function may change them in place.
using eval_args = std::span<eval_value>;

}  // namespace norvu::inline engine

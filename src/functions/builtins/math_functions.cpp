// Elementary functions, remainders, random numbers, polynomials and the dot product.

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <numbers>

#include "functions/builtins/families.h"
#include "functions/builtins/range_reading.h"
#include "functions/numerics/arithmetic.h"
#include "functions/numerics/special_functions.h"

namespace norvu::inline functions {

namespace {

constexpr double degrees_per_radian = 180 / std::numbers::pi;
constexpr double radians_per_degree = std::numbers::pi / 180;
// 170! is about 7.3e306 and still fits a double, while 171! would overflow to infinity.
constexpr double max_factorial_argument = 170;
constexpr int max_rounding_places = 15;

// Each distinct Function makes its own instance, named in the table below. The result is returned
// as it comes, without a check of domain or range.
template <double (*Function)(double)>
eval_value fn_of_number(eval_args args) {
  return Function(arg_number(args[0], text_as_zero));
}

// For functions with no finite real value at 0. The comparison is also false for a NaN, which is
// therefore refused too.
template <double (*Function)(double)>
eval_value fn_of_positive(eval_args args) {
  const double x = arg_number(args[0], text_as_zero);
  func_require(x > 0, message::domain_positive);
  return Function(x);
}

// Outside -1 to 1 the inverse sine and cosine would return NaN, so the argument is refused before
// the call.
template <double (*Function)(double)>
eval_value fn_of_unit_interval(eval_args args) {
  const double x = arg_number(args[0], text_as_zero);
  func_require(std::abs(x) <= 1, message::domain_closed_unit);
  return Function(x);
}

template <double (*Function)(double)>
eval_value fn_without_overflow(eval_args args) {
  // The result is tested rather than the argument, which spares a limit for each function. The
  // hyperbolic cosine, for one, leaves the range of a double a little past 710.
  const double result = Function(arg_number(args[0], text_as_zero));
  func_require(std::isfinite(result), message::floating_exception);
  return result;
}

/// Adding 0 turns a negative zero, which would be shown with its sign, into a plain one.
template <double (*Rounding)(double)>
eval_value fn_whole(eval_args args) {
  // Rounding -0.5 up gives -0.0, and the sum -0.0 + 0.0 is 0.0.
  return Rounding(arg_number(args[0], text_as_zero)) + 0.0;
}

double to_degrees(double radians) {
  return radians * degrees_per_radian;
}
double to_radians(double degrees) {
  return degrees * radians_per_degree;
}
// The fraction keeps the sign of x: -2.75 gives -0.75, not 0.25.
double fraction_of(double x) {
  return x - std::trunc(x);
}
double sigmoid(double x) {
  return 1 / (1 + std::exp(x));
}
// Relies on fn_of_positive to keep x above 0, as a logarithm cannot carry the sign that gamma has
// for some negative x. Going through the exponential can leave a whole result slightly off.
double gamma_of(double x) {
  return std::exp(log_gamma(x));
}

eval_value fn_acosh(eval_args args) {
  const double x = arg_number(args[0], text_as_zero);
  func_require(x >= 1, message::domain_at_least_1);
  return std::acosh(x);
}

// The bounds are excluded, unlike in fn_of_unit_interval, because the function is infinite at -1
// and 1.
eval_value fn_atanh(eval_args args) {
  const double x = arg_number(args[0], text_as_zero);
  func_require(std::abs(x) < 1, message::domain_open_unit);
  return std::atanh(x);
}

eval_value fn_sqrt(eval_args args) {
  const double x = arg_number(args[0], text_as_zero);
  func_require(x >= 0, message::argument_negative);
  return std::sqrt(x);
}

// The factorial is the falling product with as many factors as n, such as 4 * 3 * 2 * 1 = 24. The
// range is checked first, so 170.5 is reported as out of range and 2.5 as not an integer.
eval_value fn_fact(eval_args args) {
  const double n = arg_number(args[0], text_as_zero);
  func_require(n >= 0 && n <= max_factorial_argument, message::domain_0_to_170);
  func_require(n == std::trunc(n), message::argument_not_integer);
  return falling_factorial(n, n);
}

// The order is checked before truncation, which cannot reverse it: k <= n still holds for the
// whole parts. Arguments 5.9 and 2.2 become 5 and 2, giving 5 * 4 = 20.
eval_value fn_permut(eval_args args) {
  const auto [n, k] = arg_numbers<2>(args);
  func_require(n > 0 && k >= 0 && k <= n, message::n_k_order);
  return falling_factorial(std::trunc(n), std::trunc(k));
}

eval_value fn_pi(eval_args) {
  return std::numbers::pi;
}

// The static initializer seeds the generator once, on the first draw. RAND and GRAND share the one
// sequence, so a call to either shifts what the other gets next. The clock counts whole seconds,
// so two processes that first draw within the same second get the same sequence.
double uniform_draw() {
  [[maybe_unused]] static const bool seeded = (srand48(std::time(nullptr)), true);
  return drand48();
}

eval_value fn_rand(eval_args) {
  return uniform_draw();
}

// Approximates a standard normal draw. A uniform draw from 0 to 1 has mean 1/2 and variance 1/12,
// so twelve of them sum to mean 6 and variance 1, and subtracting 6 centres the sum. No result can
// lie outside -6 to 6.
eval_value fn_grand(eval_args) {
  constexpr int draws_for_unit_variance = 12;
  double sum = 0;
  for (int draw = 0; draw < draws_for_unit_variance; ++draw) sum += uniform_draw();
  return sum - draws_for_unit_variance / 2.0;
}

// The sheet passes x first, but std::atan2 takes y first, hence the swap: arguments 0 and 1 give a
// quarter turn, pi / 2. The origin has no direction and is refused.
eval_value fn_atan2(eval_args args) {
  const auto [x, y] = arg_numbers<2>(args);
  func_require(x != 0 || y != 0, message::all_arguments_zero);
  return std::atan2(y, x);
}

// Both kinds of remainder share this check, so a Remainder function is never called with a zero
// divisor.
template <double (*Remainder)(double, double)>
eval_value fn_remainder(eval_args args) {
  const auto [dividend, divisor] = arg_numbers<2>(args);
  func_require(divisor != 0, message::divide_by_zero);
  return Remainder(dividend, divisor);
}

eval_value fn_round(eval_args args) {
  const double x = arg_number(args[0]);
  const int places = arg_int(args[1]);
  // Negative places are accepted as well, down to -15.
  func_require(places >= -max_rounding_places && places <= max_rounding_places,
               message::places_beyond_15);
  return round_to_places(x, places);
}

// An error is raised again before the type checks, or it would be reported as an improper
// coefficient. A number becomes a list of one, and a cell or range supplies its numbers in the
// order they are read.
std::vector<double> coefficients_of(const eval_value& arg) {
  arg_reraise_error(arg);
  if (arg.is_number()) return {arg.number()};
  func_require(arg.is_cell() || arg.is_range(), message::improper_coefficient_type);
  return range_all_numbers(arg_reference(arg), message::improper_coefficient_type);
}

// Horner's scheme, with the highest power first and all the lists joined into one polynomial. For
// x = 2 and coefficients 3, 0, 1 the sum runs 3, 6, 13, which is 3 * 4 + 0 * 2 + 1. A text given
// directly as x is refused before arg_number could accept it.
eval_value fn_poly(eval_args args) {
  func_require(!args.front().is_string(), message::improper_argument_type);
  const double x = arg_number(args[0], text_as_zero);
  double sum = 0;
  for (const eval_value& arg : args.subspan(1)) {
    for (const double coefficient : coefficients_of(arg)) sum = sum * x + coefficient;
  }
  return sum;
}

eval_value fn_dot(eval_args args) {
  const packed_range first = arg_range(args[0]);
  const packed_range second = arg_range(args[1]);
  // Lets a row be paired with a column of the same length, although their shapes differ.
  const bool equal_lines =
      range_is_line(first) && range_is_line(second) && first.area() == second.area();
  func_require(range_same_shape(first, second) || equal_lines,
               message::incompatible_range_dimensions);

  // Cells without a number are absent from both lists, so pairs are matched by place and not by
  // index. This is a merge that never steps back, and it needs both lists in ascending order of
  // place. With 2, empty, 4 against 5, 6, 7 the sum is 2 * 5 + 4 * 7 = 38.
  const std::vector<placed_number> factors = range_numbers_by_rows(first);
  auto factor = factors.begin();
  double sum = 0;
  for (const placed_number& other : range_numbers_by_rows(second)) {
    while (factor != factors.end() && factor->place < other.place) ++factor;
    // A place found in just one of the lists adds nothing. The matched factor is left for the loop
    // above to skip on the next round.
    if (factor != factors.end() && factor->place == other.place) sum += factor->value * other.value;
  }
  return sum;
}

using namespace row_terms;

// LOG is the decimal logarithm, the same as LOG10, and LN is the natural one. DOT and SUMPRODUCT
// are likewise two names for one function.
constexpr fn_entry rows[] = {
    {"ABS", fn_of_number<std::fabs>, gives::number, {number}},
    {"ACOS", fn_of_unit_interval<std::acos>, gives::number, {number}},
    {"ACOSH", fn_acosh, gives::number, {number}},
    {"ASIN", fn_of_unit_interval<std::asin>, gives::number, {number}},
    {"ASINH", fn_of_number<std::asinh>, gives::number, {number}},
    {"ATAN", fn_of_number<std::atan>, gives::number, {number}},
    {"ATAN2", fn_atan2, gives::number, {number, number}},
    {"ATANH", fn_atanh, gives::number, {number}},
    {"CEIL", fn_whole<std::ceil>, gives::number, {number}},
    {"COS", fn_of_number<std::cos>, gives::number, {number}},
    {"COSH", fn_without_overflow<std::cosh>, gives::number, {number}},
    {"DEGREES", fn_of_number<to_degrees>, gives::number, {number}},
    {"DOT", fn_dot, gives::number, {range, range}},
    {"EXP", fn_of_number<std::exp>, gives::number, {number}},
    {"FACT", fn_fact, gives::number, {number}},
    {"FLOOR", fn_whole<std::floor>, gives::number, {number}},
    {"FRAC", fn_of_number<fraction_of>, gives::number, {number}},
    {"GAMMA", fn_of_positive<gamma_of>, gives::number, {number}},
    {"GRAND", fn_grand, gives::number, {}},
    {"INT", fn_whole<std::trunc>, gives::number, {number}},
    {"LN", fn_of_positive<std::log>, gives::number, {number}},
    {"LNGAMMA", fn_of_positive<log_gamma>, gives::number, {number}},
    {"LOG", fn_of_positive<std::log10>, gives::number, {number}},
    {"LOG10", fn_of_positive<std::log10>, gives::number, {number}},
    {"LOG2", fn_of_positive<std::log2>, gives::number, {number}},
    {"MOD", fn_remainder<truncated_remainder>, gives::number, {number, number}},
    {"MODULUS", fn_remainder<floored_remainder>, gives::number, {number, number}},
    {"PERMUT", fn_permut, gives::number, {number, number}},
    {"PI", fn_pi, gives::number, {}},
    {"POLY", fn_poly, gives::number, {number, repeated(list)}},
    {"RADIANS", fn_of_number<to_radians>, gives::number, {number}},
    {"RAND", fn_rand, gives::number, {}},
    {"ROUND", fn_round, gives::number, {number, number}},
    {"SIGMOID", fn_of_number<sigmoid>, gives::number, {number}},
    {"SIN", fn_of_number<std::sin>, gives::number, {number}},
    {"SINH", fn_without_overflow<std::sinh>, gives::number, {number}},
    {"SQRT", fn_sqrt, gives::number, {number}},
    {"SUMPRODUCT", fn_dot, gives::number, {range, range}},
    {"TAN", fn_of_number<std::tan>, gives::number, {number}},
    {"TANH", fn_of_number<std::tanh>, gives::number, {number}},
};

}  // namespace

fn_family math_functions() {
  return rows;
}

}  // namespace norvu::inline functions

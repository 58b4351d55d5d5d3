// Distributions, tests of significance and correlation.

#include <optional>

#include "functions/builtins/families.h"
#include "functions/builtins/range_reading.h"
#include "functions/numerics/significance_tests.h"
#include "functions/numerics/special_functions.h"

namespace norvu::inline functions {

namespace {

// Gives probabilities from the t and F distributions, runs tests of significance on ranges, and
// computes the error function and the correlation. The tests gather moments from their ranges
// first, so the numerical routines see summaries and not cells. Those routines return an optional,
// and `probability` turns an empty one into a floating exception. Paired functions go through
// `visit_pairs`, which keeps the two ranges in step.
double probability(std::optional<double> tail) {
  return func_value_or_raise(tail, message::floating_exception);
}

eval_value fn_t(eval_args args) {
  const auto [degrees, t] = arg_numbers<2>(args);
  func_require(degrees > 0, message::degrees_of_freedom_not_positive);
  // Halving takes the result as the weight of both tails together. With 0.1 for both, a t of -2
  // gives 0.05 and a t of 2 gives 0.95.
  const double one_tail = probability(t_tail_prob(degrees, t)) / 2;
  return t <= 0 ? one_tail : 1 - one_tail;
}

eval_value fn_f(eval_args args) {
  const auto [numerator_degrees, denominator_degrees, ratio] = arg_numbers<3>(args);
  func_require(numerator_degrees > 0 && denominator_degrees > 0,
               message::degrees_of_freedom_not_positive);
  func_require(ratio >= 0, message::f_negative);
  // The complement turns the upper tail into the probability of a ratio up to the given one.
  return 1 - probability(f_tail_prob(numerator_degrees, denominator_degrees, ratio));
}

eval_value fn_erf(eval_args args) {
  const auto [lower, upper] = arg_numbers<2>(args, refused_with(message::arguments_not_numeric));
  func_require(lower >= 0, message::lower_limit_negative);
  func_require(upper >= 0, message::upper_limit_negative);
  // The count of arguments decides, not the value read for an absent upper limit. With two limits,
  // the result is negative when the upper one is the smaller.
  return args.size() == 1 ? error_function(lower) : error_function(upper) - error_function(lower);
}

eval_value fn_erfc(eval_args args) {
  // The row for this function allows one argument, so `fn_erf` takes its single-limit branch and
  // applies its check for a negative limit.
  return 1 - fn_erf(args).number();
}

sample_moments range_moments(packed_range range) {
  sample_moments moments;
  range_visit_numbers(range, [&moments](double number) { moments.add(number); });
  return moments;
}

// A sample variance divides by the count less one, so a single number has none.
sample_moments with_spread(sample_moments sample) {
  func_require(sample.count >= 2, message::sample_below_2);
  return sample;
}

/// Visits the numbers at the same places of two ranges, led by the cells that the first one has.
template <class Visit>
void visit_pairs(eval_args args, Visit&& visit) {
  const packed_range first = arg_range(args[0]);
  const packed_range second = arg_range(args[1]);
  func_require(range_same_shape(first, second), message::range_dimensions_differ);
  for (const cell_rec& cell : range_values(first)) {
    // The offset from the first cell carries over: with A1:A5 and B1:B5, A3 is paired with B3.
    // Equal shapes keep the partner inside the second range.
    const auto partner = func_cell_number(second.first() + (cell.address() - first.first()));
    // A number facing a non-number is an error, while two non-numbers are passed over together.
    func_require(cell_is_number(cell) == partner.has_value(), message::sample_missing_from_pair);
    if (partner) visit(cell.value.number(), *partner);
  }
}

eval_value fn_ttest(eval_args args) {
  const double mean = arg_number(args[1]);
  return probability(t_test_one_sample(with_spread(range_moments(arg_range(args[0]))), mean));
}

// A paired test is a one-sample test of the differences against a mean of 0: the pairs (5, 3) and
// (6, 5) give the sample 2, 1.
eval_value fn_pttest(eval_args args) {
  sample_moments differences;
  visit_pairs(args, [&differences](double x, double y) { differences.add(x - y); });
  return probability(t_test_one_sample(with_spread(differences), 0));
}

eval_value fn_ttest2ev(eval_args args) {
  const sample_moments first = range_moments(arg_range(args[0]));
  const sample_moments second = range_moments(arg_range(args[1]));
  // Pooling leaves the total count less two as degrees of freedom, so three numbers are the least.
  // One sample may then hold a single number, which is why `with_spread` is not used.
  func_require(first.count + second.count >= 3, message::pooled_sample_below_3);
  return probability(t_test_pooled(first, second));
}

template <auto Test>
eval_value fn_two_sample_test(eval_args args) {
  const packed_range first = arg_range(args[0]);
  const packed_range second = arg_range(args[1]);
  // Kept as a separate step because C++ leaves the order of evaluating a call's arguments open;
  // this way a short first sample is reported before the second is read.
  const sample_moments first_sample = with_spread(range_moments(first));
  return probability(Test(first_sample, with_spread(range_moments(second))));
}

eval_value fn_corr(eval_args args) {
  paired_moments pairs;
  visit_pairs(args, [&pairs](double x, double y) { pairs.add(x, y); });
  return pairs.correlation();
}

using namespace row_terms;

constexpr fn_entry rows[] = {
    {"CORR", fn_corr, gives::number, {range, range}},
    {"ERF", fn_erf, gives::number, {number, optional(number)}},
    {"ERFC", fn_erfc, gives::number, {number}},
    {"F", fn_f, gives::number, {number, number, number}},
    {"FTEST", fn_two_sample_test<f_test>, gives::number, {matrix, matrix}},
    {"PTTEST", fn_pttest, gives::number, {matrix, matrix}},
    {"T", fn_t, gives::number, {number, number}},
    {"TTEST", fn_ttest, gives::number, {matrix, number}},
    {"TTEST2EV", fn_ttest2ev, gives::number, {matrix, matrix}},
    {"TTEST2UV", fn_two_sample_test<t_test_unequal_variances>, gives::number, {matrix, matrix}},
};

}  // namespace

fn_family distribution_functions() {
  return rows;
}

}  // namespace norvu::inline functions

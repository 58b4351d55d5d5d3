// The depreciation of an asset.

#include <cmath>

#include "functions/builtins/arguments.h"
#include "functions/builtins/families.h"
#include "functions/finance/depreciation.h"

namespace norvu::inline functions {

namespace {

// Turns the arguments of five depreciation functions into an asset's cost, salvage and life, and
// refuses values that are out of order. Each body reads its numbers, tests the life or the
// periods, passes the asset through `checked` and hands it to a formula from the finance headers.
// The table at the end ties each name to its body and to the arguments it takes.
constexpr number_reading numeric = refused_with(message::arguments_not_numeric);

double whole_part(double number) {
  return static_cast<double>(func_to_int(number));
}

// Passes equal cost and salvage, and a salvage of 0. Giving the asset back lets a caller check it
// inside the call to the formula.
asset_terms checked(const asset_terms& asset) {
  func_require(asset.cost >= asset.salvage && asset.salvage >= 0, message::cost_salvage_order);
  return asset;
}

eval_value fn_sln(eval_args args) {
  const auto [cost, salvage, life] = arg_numbers<3>(args, numeric);
  func_require(life > 0, message::life_not_positive);
  return straight_line_depreciation(checked({cost, salvage, life}));
}

eval_value fn_syd(eval_args args) {
  const auto [cost, salvage, life, period] = arg_numbers<4>(args, numeric);
  func_require(life > 0, message::life_not_positive);
  func_require(period >= 0, message::period_negative);
  return sum_of_digits_depreciation(checked({cost, salvage, life}), period);
}

eval_value fn_ddb(eval_args args) {
  const auto [cost, salvage, life, period] = arg_numbers<4>(args, numeric);
  // A number equals its whole part only when it has no fraction: a life of 5 passes, 5.5 is
  // refused.
  func_require(whole_part(life) == life && whole_part(period) == period,
               message::life_period_not_integers);
  func_require(life >= period && period >= 1, message::life_period_order);
  // The formula takes a span of time, so period 3 is asked for as the span from 2 to 3.
  return double_declining_depreciation(checked({cost, salvage, life}), period - 1, period);
}

eval_value fn_vdb(eval_args args) {
  auto [cost, salvage, life, start, end] = arg_amounts<5>(args);
  // Written back before the comparisons, so that the checks and the formula see the same whole
  // periods.
  for (double* periods : {&life, &start, &end}) *periods = whole_part(*periods);
  func_require(life >= start && life >= end, message::life_period_order);
  func_require(end >= start, message::end_period_before_start);
  return double_declining_depreciation(checked({cost, salvage, life}), start, end);
}

eval_value fn_db(eval_args args) {
  const auto [cost, salvage, life, period, months] = arg_amounts<5>(args, numbers_only);
  const asset_terms asset{cost, salvage, life};
  // A fraction of a period is dropped both here and in the formula: 3.7 counts as period 3. This
  // check comes before `checked`, so its message wins when both would fail.
  func_require(period >= 1 && std::floor(period) <= fixed_declining_periods(asset, months),
               message::life_period_order);
  return fixed_declining_depreciation(checked(asset), std::floor(period), months);
}

using namespace row_terms;

constexpr fn_entry rows[] = {
    {"DB", fn_db, gives::number, {number, number, number, number, optional(number)}},
    {"DDB", fn_ddb, gives::number, {number, number, number, number}},
    {"SLN", fn_sln, gives::number, {number, number, number}},
    {"SYD", fn_syd, gives::number, {number, number, number, number}},
    {"VDB", fn_vdb, gives::number, {number, number, number, number, number}},
};

}  // namespace

fn_family depreciation_functions() {
  return rows;
}

}  // namespace norvu::inline functions

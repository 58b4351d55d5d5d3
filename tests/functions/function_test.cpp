/*
 * Enters each tried formula in a scratch area, compares the result with the expected value, and
 * clears the area before the next formula. A single result is read from the scratch cell, a block
 * by walking the whole area. Outcomes wanted as text are evaluated without being entered.
 */
#include "functions/function_test.h"

#include <cmath>
#include <utility>

#include "engine/base/number_text.h"
#include "engine/formula/evaluator.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"

namespace norvu::test {

namespace {

// This must be the top left corner of the scratch area. Blocks spill to the right and down, so
// they stay where they are checked and cleared.
constexpr std::string_view scratch_cell = "ZZ1000";
constexpr std::string_view scratch_area = "ZZ1000..FAN32767";

std::string describe(const cell_value& value) {
  if (value.is_number()) return number_text_exact(value.number());
  if (value.has_text()) return '"' + std::string{value.text()} + '"';
  return value.is_error() ? std::string{message_text(value.error().code)} : "no value";
}

void check(const cell_value& value, const formula_case& wanted) {
  if (value.is_number() && wanted.expected.is_number()) {
    // The tolerance is scaled by the expected number: 1e-13 allows about 1.2e-11 around 119.1.
    // Scaling by 0 would demand an exact match, so 0 takes the tolerance as it is.
    const double expected = wanted.expected.number();
    EXPECT_NEAR(value.number(), expected,
                wanted.tolerance * (expected == 0 ? 1 : std::abs(expected)))
        << wanted.formula;
  } else {
    // A result of the wrong kind also lands here, and the descriptions show both, such as a number
    // against an error's text.
    EXPECT_EQ(describe(value), describe(wanted.expected)) << wanted.formula;
  }
}

}  // namespace

formula_case::formula_case(std::string text, double number, double allowed)
    : formula{std::move(text)}, expected{cell_value::of_number(number)}, tolerance{allowed} {}

formula_case::formula_case(std::string text, std::string_view label)
    : formula{std::move(text)}, expected{cell_value::of_text(label)} {}

formula_case::formula_case(std::string text, message error)
    : formula{std::move(text)}, expected{cell_value::of_error({error})} {}

void function_test::fill(std::string_view corner, const number_rows& rows) {
  cell_address row_start = at(corner);
  for (const std::vector<double>& row : rows) {
    // Each row works on a copy, so that the next one starts again in the first column.
    cell_address cell = row_start;
    for (const double number : row) {
      cell_set_number(sheet, cell, number);
      ++cell.col;
    }
    ++row_start.row;
  }
}

void function_test::fill_column(std::string_view top, const std::vector<double>& numbers) {
  number_rows rows;
  for (const double number : numbers) rows.push_back({number});
  fill(top, rows);
}

void function_test::recalculate_all() {
  recalc_clear_changes(sheet);
  recalc_force(sheet);
  for (const cell_rec& cell : cell_iter_range(sheet, whole_sheet, pool_mask::formulas)) {
    cell_get_value(sheet, cell.address());
  }
}

const cell_value& function_test::value_of(const std::string& formula) {
  // A block left by the previous formula would otherwise be counted as part of the next one.
  for (const cell_rec& cell : cell_iter_range(sheet, range(scratch_area))) {
    cell_remove(sheet, cell.address());
  }
  enter(scratch_cell, "=" + formula);
  return cell_get_value(sheet, at(scratch_cell));
}

std::string function_test::outcome(const std::string& formula) {
  return describe(
      eval_value_to_cell_value(sheet, expr_eval_text(sheet, formula, at(scratch_cell)).value()));
}

void function_test::expect(std::initializer_list<formula_case> cases) {
  for (const formula_case& wanted : cases) check(value_of(wanted.formula), wanted);
}

void function_test::expect_block(const std::string& formula, const number_rows& rows,
                                 double tolerance) {
  value_of(formula);
  std::size_t written = 0;
  for (const cell_rec& cell : cell_iter_range(sheet, range(scratch_area))) {
    const cell_offset place = cell.address() - at(scratch_cell);
    const std::string element = formula + " in " + cell_name(cell.address());
    // This check must come before the indexing below, which a cell outside the expected block
    // would take out of bounds. The rows must not be empty and should have equal lengths, as the
    // first one sets the width.
    ASSERT_TRUE(place.rows < std::ssize(rows) && place.cols < std::ssize(rows.front())) << element;
    check(cell.value, {element, rows[place.rows][place.cols], tolerance});
    ++written;
  }
  // The loop sees only cells that exist, so the count is what reveals a missing element. Four rows
  // of two must give 8.
  EXPECT_EQ(written, rows.size() * rows.front().size()) << formula;
}

}  // namespace norvu::test

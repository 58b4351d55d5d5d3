#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sheet/cells.h"
#include "support/sheet_fixture.h"

namespace norvu::test {

using number_rows = std::vector<std::vector<double>>;

/// Tolerances are relative to the expected number, and absolute where that is 0.
inline constexpr double rounding_tolerance = 1e-13;

/// A formula without its "=", and the number, text or error that it must give.
struct formula_case {
  formula_case(std::string text, double number, double allowed = rounding_tolerance);
  formula_case(std::string text, std::string_view label);
  formula_case(std::string text, message error);

  std::string formula;
  cell_value expected;
  double tolerance = 0;
};

/// Formulas are tried far to the right of column Y, so ranges up to there may be of any size.
class function_test : public sheet_fixture {
 protected:
  static constexpr double exactly = 0;

  void fill(std::string_view corner, const number_rows& rows);
  void fill_column(std::string_view top, const std::vector<double>& numbers);
  void recalculate_all();

  /// The formula's number in full, its text in quotes, or the text of its error. The formula is
  /// not entered, and so the cells that it reads must be up to date.
  std::string outcome(const std::string& formula);

  void expect(std::initializer_list<formula_case> cases);

  /// Checks the block that a formula spills, and that nothing is written around it.
  void expect_block(const std::string& formula, const number_rows& rows,
                    double tolerance = rounding_tolerance);

 private:
  const cell_value& value_of(const std::string& formula);
};

}  // namespace norvu::test

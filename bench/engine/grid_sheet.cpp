/*
 * Fills a sheet in two separate halves, numbers and then formulas, so that a benchmark can time
 * either alone. The constructor connects the functions and sets the recalculation method before
 * any cell is filled, and the destructor destroys the sheet.
 */
#include "engine/grid_sheet.h"

#include <fmt/core.h>

#include <random>

#include "engine/sheet/cells.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "functions/function_table.h"

using namespace norvu;

grid_sheet::grid_sheet(int row_count) : id{sheet_create()}, rows{row_count} {
  functions_connect();
  sheet_set_recalc_method(id, recalc_method::foreground);
}

grid_sheet::~grid_sheet() {
  sheet_destroy(id);
}

void grid_sheet::fill_numbers() const {
  // The default seed gives the same numbers in every run.
  std::mt19937 random;
  std::uniform_real_distribution<double> number{0, 1000};
  for (int row = min_row; row <= rows; ++row) {
    for (int col = 0; col < number_cols; ++col) cell_set_number(id, {row, col}, number(random));
  }
}

void grid_sheet::fill_formulas() const {
  constexpr std::string_view formulas[] = {"=A{0}*B{0}+C{0}", "=@SUM(A{0}..E{0})",
                                           "=@IF(A{0}>B{0},C{0},D{0})", "=@MAX(A{0}..E{0})",
                                           "=F{0}/(G{0}+1)"};
  for (int row = min_row; row <= rows; ++row) {
    int col = number_cols;
    for (const std::string_view formula : formulas) {
      // The row number replaces each {0}: row 7 begins with =A7*B7+C7 in column F.
      cell_set_formula(id, {row, col++}, fmt::format(fmt::runtime(formula), row));
    }
  }
  // The totals come last, as a file that holds the sheet row by row gives them.
  for (int col = 0; col < cols; ++col) {
    // One letter is enough, as ten columns end at J.
    const char letter = static_cast<char>('A' + col);
    cell_set_formula(id, {rows + 1, col},
                     fmt::format("=@SUM({0}{1}..{0}{2})", letter, min_row, rows));
  }
}

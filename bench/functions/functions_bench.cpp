// The argument of each benchmark is the number of rows.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <random>
#include <string>

#include "engine/formula/evaluator.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "functions/function_table.h"

using namespace norvu;

namespace {

// Column F, counting from 0, which lies to the right of the data in A to C, so the formulas
// overwrite none of their input.
constexpr int formula_col = 5;

/// Ascending keys in column A, numbers in no order in B, and distinct labels in C.
class data_sheet {
 public:
  explicit data_sheet(const benchmark::State& state) : rows{static_cast<int>(state.range(0))} {
    functions_connect();
    sheet_set_recalc_method(id, recalc_method::foreground);
    // A default-constructed generator has a fixed seed, so every run fills column B with the same
    // numbers.
    std::mt19937 random;
    std::uniform_real_distribution<double> number{0, 1000};
    for (int row = min_row; row <= rows; ++row) {
      cell_set_number(id, {row, 0}, row);
      cell_set_number(id, {row, 1}, number(random));
      cell_set_text(id, {row, 2}, fmt::format("item {}", row), text_form::final);
    }
  }
  ~data_sheet() { sheet_destroy(id); }

  /// Rewrites the top of each column, so that nothing known about it can be used again.
  void touch() const {
    // A1 and C1 get the values they were filled with, so the keys stay ascending and the labels
    // distinct. B1 loses its random number to 1 at the first call, and later calls write the same
    // again.
    cell_set_number(id, {min_row, 0}, 1);
    cell_set_number(id, {min_row, 1}, 1);
    cell_set_text(id, {min_row, 2}, "item 1", text_form::final);
  }

  // Created by its initializer, before the constructor's body fills it; the destructor destroys
  // it.
  const sheet_id id = sheet_create();
  const int rows;
};

/// One formula, in which {0} is the last row.
void one_formula(benchmark::State& state, const char* pattern) {
  const data_sheet sheet{state};
  const std::string formula = fmt::format(fmt::runtime(pattern), sheet.rows);
  for (auto _ : state) {
    // Inside the timed loop, so these three writes are part of each measurement.
    sheet.touch();
    const auto value = expr_eval_text(sheet.id, formula, {min_row, formula_col});
    if (!value || value->is_error()) state.SkipWithError("the formula has no value");
  }
  // Counting rows rather than formulas makes the two sizes comparable: a cost that grows in step
  // with the rows gives the same rate at both.
  state.SetItemsProcessed(state.iterations() * sheet.rows);
}

/// A formula in every row, in which {0} is the last row and {1} its own.
void formula_column(benchmark::State& state, const char* pattern) {
  const data_sheet sheet{state};
  for (int row = min_row; row <= sheet.rows; ++row) {
    // With 3000 rows, the pattern of label_lookup gives "=@VLOOKUP(C7,$C$1..$C$3000,0)" in row 7.
    // A pattern may leave out {0}, as running_sum does, since fmt ignores unused arguments.
    cell_set_formula(sheet.id, {row, formula_col},
                     fmt::format(fmt::runtime(pattern), sheet.rows, row));
  }
  for (auto _ : state) {
    sheet.touch();
    recalc_force(sheet.id);
  }
  state.SetItemsProcessed(state.iterations() * sheet.rows);
}

void sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(one_formula, sum, "@SUM(B1..B{0})")->Apply(sizes);
BENCHMARK_CAPTURE(one_formula, sum_of_whole_sheet, "@SUM(A1..FAN32767)")->Apply(sizes);
BENCHMARK_CAPTURE(one_formula, deviation, "@STDS(B1..B{0})")->Apply(sizes);
BENCHMARK_CAPTURE(one_formula, dot_product, "@DOT(A1..A{0},B1..B{0})")->Apply(sizes);
BENCHMARK_CAPTURE(one_formula, lookup, "@VLOOKUP({0},A1..B{0},1)")->Apply(sizes);
// With 3000 rows the pattern is "*m 3000", which only the last label, "item 3000", ends with.
BENCHMARK_CAPTURE(one_formula, match, "@MATCH(\"*m {0}\",C1..C{0})")->Apply(sizes);
BENCHMARK_CAPTURE(one_formula, conditional, "@CSUM(B1..B{0},#>500)")->Apply(sizes);
// The same condition as the one above, given as a string instead of an expression.
BENCHMARK_CAPTURE(one_formula, conditional_text, "@CSUM(B1..B{0},\"#>500\")")->Apply(sizes);
BENCHMARK_CAPTURE(one_formula, median, "@MEDIAN(B1..B{0})")->Apply(sizes);
BENCHMARK_CAPTURE(one_formula, mode, "@MODE(B1..B{0},1)")->Apply(sizes);
BENCHMARK_CAPTURE(one_formula, frequency, "@FREQUENCY(B1..B{0},A1..A{0})")->Apply(sizes);
BENCHMARK_CAPTURE(one_formula, transform, "@DFT(B1..B{0})")->Apply(sizes);

// The ranges grow down the column: 3000 rows name 3000 * 3001 / 2 = 4,501,500 cells in all, and
// ten times the rows about a hundred times as many.
BENCHMARK_CAPTURE(formula_column, running_sum, "=@SUM($B$1..B{1})")->Apply(sizes);
BENCHMARK_CAPTURE(formula_column, lookup, "=@VLOOKUP(A{1},$A$1..$B${0},1)")->Apply(sizes);
BENCHMARK_CAPTURE(formula_column, label_lookup, "=@VLOOKUP(C{1},$C$1..$C${0},0)")->Apply(sizes);

}  // namespace

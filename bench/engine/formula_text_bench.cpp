/*
 * Times three text steps by themselves: parsing a formula into a record, printing such a record
 * back as text, and formatting an amount in dollars. The formula benchmarks make their sheet
 * before the timed loop and destroy it after.
 */
#include <benchmark/benchmark.h>

#include "engine/display/number_format.h"
#include "engine/formula/parser.h"
#include "engine/formula/printer.h"
#include "engine/sheet/sheet.h"

using namespace norvu;

namespace {

constexpr std::string_view typical_formula = "=(A12345+$B$2)*1.075-C12344/12";

void parse_formula(benchmark::State& state) {
  const sheet_id sheet = sheet_create();
  formula_rec formula;
  for (auto _ : state) benchmark::DoNotOptimize(expr_parse(sheet, typical_formula, formula));
  sheet_destroy(sheet);
}
BENCHMARK(parse_formula);

void print_formula(benchmark::State& state) {
  const sheet_id sheet = sheet_create();
  formula_rec formula;
  // Parsed once outside the loop, so that only printing is timed.
  expr_parse(sheet, typical_formula, formula);
  for (auto _ : state) {
    benchmark::DoNotOptimize(expr_print_formula(formula, number_digits::exact));
  }
  sheet_destroy(sheet);
}
BENCHMARK(print_formula);

void format_amount(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(number_format(-1234567.891, cell_format::dollars, 2));
}
BENCHMARK(format_amount);

}  // namespace

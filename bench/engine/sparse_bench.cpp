// A long column of labels and one cell far to its right, or a whole row of them out to there, at
// 3,000 and at 30,000 rows: a command over the whole sheet should cost about ten times as much on
// the second, however much empty room lies between the cells.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/edit/find.h"
#include "engine/edit/undo.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "functions/function_table.h"

using namespace norvu;

namespace {

/// The column of the far cell; a hundred columns, as printing reaches them too.
constexpr int far_col = 99;

class sparse_sheet {
 public:
  /// With a heading, the top row is filled out to the far column.
  explicit sparse_sheet(const benchmark::State& state, bool heading = false)
      : rows{static_cast<int>(state.range())} {
    functions_connect();
    sheet_set_recalc_method(id, recalc_method::foreground);
    for (int row = min_row; row <= rows; ++row) {
      cell_set_text(id, {row, 0}, fmt::format("item {}", row), text_form::final);
    }
    for (int col = heading ? 1 : far_col; col <= far_col; ++col) {
      cell_set_text(id, {min_row, col}, "far", text_form::final);
    }
  }
  ~sparse_sheet() { sheet_destroy(id); }
  sparse_sheet(const sparse_sheet&) = delete;
  sparse_sheet& operator=(const sparse_sheet&) = delete;

  const sheet_id id = sheet_create();
  const int rows;
};

void sizes(benchmark::internal::Benchmark* bench) {
  bench->ArgName("rows")->Arg(3'000)->Arg(30'000)->Unit(benchmark::kMillisecond);
}

/// Each search goes all the way round to where it started.
void find_in_sparse(benchmark::State& state, bool heading) {
  const sparse_sheet sheet{state, heading};
  for (auto _ : state) {
    find_state search{.range = whole_sheet, .pattern = "no.*where"};
    benchmark::DoNotOptimize(find_next(sheet.id, search));
  }
  state.SetItemsProcessed(state.iterations() * sheet.rows);
}

/// Copies every row, as wide as the used area, to the right of it, and takes it back.
void extract_from_sparse(benchmark::State& state) {
  const sparse_sheet sheet{state};
  for (auto _ : state) {
    range_extract(sheet.id, {.source = range_make({min_row, 0}, {sheet.rows, far_col}),
                             .destination = {min_row, far_col + 1},
                             .pattern = "^item"});
    state.PauseTiming();
    undo_perform(sheet.id);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * sheet.rows);
}

}  // namespace

BENCHMARK_CAPTURE(find_in_sparse, far_cell, false)->Apply(sizes);
BENCHMARK_CAPTURE(find_in_sparse, heading, true)->Apply(sizes);
BENCHMARK(extract_from_sparse)->Apply(sizes);

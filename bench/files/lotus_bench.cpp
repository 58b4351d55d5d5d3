// Opening and saving WK1 sheets of ten columns, at a tenth of the size too: the cells per second
// should not fall. Half of the columns are formulas. The content test of Open should not grow with
// the file.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "files/file_type.h"
#include "files/lotus/wks.h"
#include "functions/function_table.h"
#include "support/test_files.h"

using namespace norvu;

namespace {

constexpr int columns = 10;

/// A filled sheet and the path of its WK1 file.
struct lotus_workload {
  explicit lotus_workload(benchmark::State& state) : state{state} {
    functions_connect();
    for (int row = 1; row <= state.range(0); ++row) {
      for (int col = 0; col < columns; ++col) {
        const std::string left = cell_name({row, col - 1});
        if (col < columns / 2) {
          cell_set_number(sheet, {row, col}, (row * 7919 + col * 104729) % 1000000 / 100.0);
        } else {
          cell_set_formula(sheet, {row, col},
                           "=" + left + "*1.5+@SUM(" + cell_name({row, 0}) + ".." + left + ")");
        }
      }
    }
  }
  ~lotus_workload() {
    state.SetItemsProcessed(state.iterations() * state.range(0) * columns);
    sheet_destroy(sheet);
  }

  benchmark::State& state;
  const test::scratch_folder folder;
  const std::string path = folder.path("sheet.wk1");
  const sheet_id sheet = sheet_create();
};

void save_wk1(benchmark::State& state) {
  lotus_workload work{state};
  for (auto _ : state) {
    if (!wks_write_sheet(work.sheet, work.path)) state.SkipWithError("cannot write");
  }
}

void open_wk1(benchmark::State& state) {
  lotus_workload work{state};
  wks_write_sheet(work.sheet, work.path);
  for (auto _ : state) {
    const sheet_id filled = sheet_create();
    if (!wks_read_sheet(filled, work.path)) state.SkipWithError("cannot read");
    state.PauseTiming();
    sheet_destroy(filled);
    state.ResumeTiming();
  }
}

/// The content test of Open, which comes before every read.
void check_wk1(benchmark::State& state) {
  lotus_workload work{state};
  wks_write_sheet(work.sheet, work.path);
  for (auto _ : state) {
    if (!file_check_type(work.sheet, work.path, file_type::wk1)) state.SkipWithError("refused");
  }
}

BENCHMARK(save_wk1)->Arg(800)->Arg(8'000)->Unit(benchmark::kMillisecond);
BENCHMARK(open_wk1)->Arg(800)->Arg(8'000)->Unit(benchmark::kMillisecond);
BENCHMARK(check_wk1)->Arg(800)->Arg(8'000)->Unit(benchmark::kMicrosecond);

}  // namespace

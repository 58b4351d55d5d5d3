// Saving and opening sheets of ten columns as BIFF4 and WK3, whose sheets end at row 8192. Each
// runs at a tenth of the size too: the cells per second should not fall, though every row has
// its own format records.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "files/excel/xls.h"
#include "files/wk3/wk3.h"
#include "functions/function_table.h"
#include "support/test_files.h"

using namespace norvu;

namespace {

constexpr int columns = 10;

struct format {
  std::string_view extension;
  bool (*write)(sheet_id, const std::string&);
  bool (*read)(sheet_id, const std::string&);
};

constexpr format xls{"a.xls", xls_write_sheet, xls_read_sheet};
constexpr format wk3{"a.wk3", wk3_write_sheet, wk3_read_sheet};

void fill(sheet_id sheet, int rows) {
  for (int row = 1; row <= rows; ++row) {
    for (int col = 0; col < columns; ++col) {
      const cell_address at{row, col};
      if (col >= columns / 2) {
        const std::string left = cell_name({row, col - 1});
        cell_set_formula(sheet, at,
                         "=" + left + "*1.5+@SUM(" + cell_name({row, 0}) + ".." + left + ")");
      } else {
        cell_set_number(sheet, at, (row * 7919 + col * 104729) % 1000000 / 100.0);
      }
    }
    // A colour and a format on every row, so that both files hold a record of them per row.
    cell_prop_set(sheet, range_make({row, row % columns}, {row, row % columns}), attr_kind::colors,
                  {3, 4});
    cell_prop_set(sheet, range_make({row, 0}, {row, 0}), attr_kind::format,
                  {static_cast<int>(cell_format::fixed), row % 4});
  }
}

void save(benchmark::State& state, format form) {
  functions_connect();
  const test::scratch_folder folder;
  const std::string path = folder.path(form.extension);
  const sheet_id sheet = sheet_create();
  fill(sheet, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!form.write(sheet, path)) state.SkipWithError("cannot write");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * columns);
  sheet_destroy(sheet);
}

void open(benchmark::State& state, format form) {
  functions_connect();
  const test::scratch_folder folder;
  const std::string path = folder.path(form.extension);
  const sheet_id source = sheet_create();
  fill(source, static_cast<int>(state.range(0)));
  form.write(source, path);
  sheet_destroy(source);
  for (auto _ : state) {
    const sheet_id sheet = sheet_create();
    if (!form.read(sheet, path)) state.SkipWithError("cannot read");
    state.PauseTiming();
    sheet_destroy(sheet);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * columns);
}

void rows(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(800)->Arg(8'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(save, xls, xls)->Apply(rows);
BENCHMARK_CAPTURE(open, xls, xls)->Apply(rows);
BENCHMARK_CAPTURE(save, wk3, wk3)->Apply(rows);
BENCHMARK_CAPTURE(open, wk3, wk3)->Apply(rows);

}  // namespace

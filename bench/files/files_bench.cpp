// Opening, saving, importing, exporting and printing sheets of ten columns, and printing a sheet
// that is mostly empty room. Each runs at a tenth of the size too: the cells per second should not
// fall.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>
#include <string>

#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "files/native/nv3.h"
#include "files/print/print.h"
#include "files/text/export.h"
#include "files/text/import.h"
#include "functions/function_table.h"
#include "support/test_files.h"

using namespace norvu;

namespace {

constexpr int columns = 10;

enum class content { numbers, labels, formulas };

void fill_cell(sheet_id sheet, cell_address at, content kind) {
  // Scattered but repeatable: row 1, column 0 gives 7919, stored as 79.19 or as "item no. 919".
  // Even row 30,000 stays near 238 million before the remainder, well within an int.
  const int hundredths = (at.row * 7919 + at.col * 104729) % 1000000;
  if (kind == content::labels) {
    cell_set_text(sheet, at, "item no. " + std::to_string(hundredths % 1000), text_form::final);
  } else if (kind == content::formulas && at.col >= columns / 2) {
    // Each formula builds on the cell to its left: F3 becomes =E3*1.5+@SUM(A3..E3), and G3 then
    // refers to F3.
    const std::string left = cell_name({at.row, at.col - 1});
    cell_set_formula(sheet, at,
                     "=" + left + "*1.5+@SUM(" + cell_name({at.row, 0}) + ".." + left + ")");
  } else {
    cell_set_number(sheet, at, hundredths / 100.0);
  }
}

/// A filled sheet, and a place for a file of it.
class workload {
 public:
  // The sheet and the path exist before this body runs, as they are initialized where they are
  // declared.
  workload(benchmark::State& state, content kind) : state_{state} {
    functions_connect();
    for (int row = 1; row <= state.range(0); ++row) {
      for (int col = 0; col < columns; ++col) fill_cell(sheet, {row, col}, kind);
    }
  }
  ~workload() {
    // Counted here for all benchmarks that use this class, since the loop is over by the time the
    // object goes. 3000 rows are 30,000 cells a pass.
    state_.SetItemsProcessed(state_.iterations() * state_.range(0) * columns);
    sheet_destroy(sheet);
  }

  template <class Write>
  void time_writing(Write write) {
    // Each pass writes to the same path, so from the second on a file is already there.
    for (auto _ : state_) {
      if (!write()) state_.SkipWithError("cannot write");
    }
  }

  /// `read` fills a new sheet.
  template <class Read>
  void time_reading(Read read) {
    for (auto _ : state_) {
      // Making the sheet is part of the time; destroying it is not.
      const sheet_id filled = sheet_create();
      if (!read(filled)) state_.SkipWithError("cannot read");
      state_.PauseTiming();
      sheet_destroy(filled);
      state_.ResumeTiming();
    }
  }

  const test::scratch_folder folder;
  // Needs the folder, so it must stay declared after it.
  const std::string path = folder.path("file");
  const sheet_id sheet = sheet_create();

 private:
  benchmark::State& state_;
};

void save(benchmark::State& state, content kind) {
  workload work{state, kind};
  work.time_writing([&] { return nv3_write_sheet(work.sheet, work.path); });
}

void open(benchmark::State& state, content kind) {
  workload work{state, kind};
  // Written once before timing; every pass then reads this same file.
  nv3_write_sheet(work.sheet, work.path);
  work.time_reading([&](sheet_id sheet) { return nv3_read_sheet(sheet, work.path); });
}

// Captures that name no content export numbers.
void export_as(benchmark::State& state, export_kind form, content kind = content::numbers) {
  workload work{state, kind};
  work.time_writing([&] { return export_file(work.sheet, work.path, whole_sheet, form); });
}

void import_from(benchmark::State& state, export_kind written, import_kind read) {
  workload work{state, content::numbers};
  // The file to import comes from the exporter, so the two kinds given must stand for the same
  // format.
  export_file(work.sheet, work.path, whole_sheet, written);
  work.time_reading(
      [&](sheet_id sheet) { return import_file(sheet, work.path, whole_sheet, read); });
}

void print(benchmark::State& state, printer_type type) {
  workload work{state, content::numbers};
  print_options options;
  options.destination = print_destination::file;
  options.type = type;
  // The printed output goes to the workload's file, and each pass prints the whole sheet again.
  options.sheet_file = work.path;
  work.time_writing([&] { return print_range(work.sheet, whole_sheet, options, ""); });
}

/// A column of labels and one cell a hundred columns to its right: most pages hold no cell.
void print_sparse(benchmark::State& state) {
  functions_connect();
  const sheet_id sheet = sheet_create();
  const auto rows = static_cast<int>(state.range(0));
  for (int row = 1; row <= rows; ++row)
    cell_set_text(sheet, {row, 0}, fmt::format("item {}", row), text_form::final);
  // Column 99 is the hundredth. This single cell stretches the used area from one column to a
  // hundred.
  cell_set_text(sheet, {1, 99}, "far", text_form::final);
  const test::scratch_folder folder;
  print_options options;
  options.destination = print_destination::file;
  options.sheet_file = folder.path("file");
  for (auto _ : state) {
    if (!print_range(sheet, whole_sheet, options, "")) state.SkipWithError("cannot write");
  }
  // Read after the loop, when the file holds the output of the last pass. It shows how large the
  // output gets for so few cells.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(options.sheet_file));
  // Counts rows rather than ten cells to a row, as nearly every row here holds just one.
  state.SetItemsProcessed(state.iterations() * rows);
  sheet_destroy(sheet);
}

void rows(benchmark::internal::Benchmark* benchmark) {
  // The tenfold step lets the rates of the two sizes be compared directly.
  benchmark->Arg(3'000)->Arg(30'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(save, numbers, content::numbers)->Apply(rows);
BENCHMARK_CAPTURE(save, labels, content::labels)->Apply(rows);
BENCHMARK_CAPTURE(save, formulas, content::formulas)->Apply(rows);
BENCHMARK_CAPTURE(open, numbers, content::numbers)->Apply(rows);
BENCHMARK_CAPTURE(open, labels, content::labels)->Apply(rows);
BENCHMARK_CAPTURE(open, formulas, content::formulas)->Apply(rows);
BENCHMARK_CAPTURE(export_as, csv, export_kind::csv)->Apply(rows);
// The same export with labels, to set text cells beside the numbers above.
BENCHMARK_CAPTURE(export_as, csv_labels, export_kind::csv, content::labels)->Apply(rows);
BENCHMARK_CAPTURE(export_as, text, export_kind::text)->Apply(rows);
BENCHMARK_CAPTURE(export_as, html, export_kind::html)->Apply(rows);
BENCHMARK_CAPTURE(export_as, latex, export_kind::latex)->Apply(rows);
BENCHMARK_CAPTURE(import_from, csv, export_kind::csv, import_kind::csv)->Apply(rows);
BENCHMARK_CAPTURE(import_from, text, export_kind::text, import_kind::text)->Apply(rows);
BENCHMARK_CAPTURE(print, postscript, printer_type::postscript)->Apply(rows);
BENCHMARK_CAPTURE(print, text, printer_type::text)->Apply(rows);
BENCHMARK(print_sparse)->Apply(rows);

}  // namespace

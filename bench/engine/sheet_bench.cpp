// Every operation on 30,000 and on 300,000 cells: the second should cost about ten times the first.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <optional>

#include "engine/edit/commands.h"
#include "engine/edit/entry.h"
#include "engine/edit/find.h"
#include "engine/edit/sort.h"
#include "engine/edit/undo.h"
#include "engine/grid_sheet.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/settings.h"

using namespace norvu;

namespace {

using command = void (*)(const grid_sheet&);

// With ten columns to a row, these are the 30,000 and 300,000 cells.
void two_sizes(benchmark::internal::Benchmark* bench) {
  bench->ArgName("rows")->Arg(3'000)->Arg(30'000)->Unit(benchmark::kMillisecond);
}

// A full sheet that is already calculated, so that the first timed step does not pay for the first
// calculation.
struct computed_sheet : grid_sheet {
  explicit computed_sheet(const benchmark::State& state)
      : grid_sheet{static_cast<int>(state.range())} {
    fill_numbers();
    fill_formulas();
    recalc_force(id);
  }
};

// Does a step with the clock stopped, for the half of a pass that is not being measured.
void untimed(benchmark::State& state, command step, const grid_sheet& sheet) {
  state.PauseTiming();
  step(sheet);
  state.ResumeTiming();
}

void take_back(const grid_sheet& sheet) {
  undo_perform(sheet.id);
}

void recalculate(const grid_sheet& sheet) {
  recalc_force(sheet.id);
}

// Changes column A in the middle row, row 1500 of 3000. The formulas of that row and the total
// under the column depend on it.
void edit(const grid_sheet& sheet) {
  cell_enter(sheet.id, {sheet.rows / 2, 0}, "=17");
  cell_entry_finish(sheet.id, {sheet.rows / 2, 0});
}

void edit_as_needed(const grid_sheet& sheet) {
  // The object needs its name although nothing reads it: an unnamed one would be destroyed at the
  // end of this line, before the edit runs.
  const auto method = recalc_method_scope(sheet.id, recalc_method::as_needed);
  edit(sheet);
}

void insert_row(const grid_sheet& sheet) {
  op_insert_lines(sheet.id, sheet_axis::row, 2, 1);
}

void delete_row(const grid_sheet& sheet) {
  op_delete_lines(sheet.id, sheet_axis::row, 2, 1);
}

void copy(const grid_sheet& sheet) {
  // The copy goes just right of the block, so source and destination do not overlap.
  op_copy_formulas(sheet.id, sheet.block(), range_make_cell({min_row, grid_sheet::cols}));
}

void clear(const grid_sheet& sheet) {
  op_clear(sheet.id, sheet.block());
}

void sort(const grid_sheet& sheet) {
  // Column 0 holds random numbers, so the sort finds its rows in no order.
  sort_range(sheet.id, {.block = sheet.block(), .keys = {{0}}});
}

void sort_updating(const grid_sheet& sheet) {
  sort_range(sheet.id, {.block = sheet.block(), .keys = {{0}}, .update_references = true});
}

// No cell holds such text, so no early hit cuts the search short.
void find_pattern(const grid_sheet& sheet) {
  find_state state{.range = sheet.block(), .pattern = "no.*where"};
  benchmark::DoNotOptimize(find_next(sheet.id, state));
}

void find_condition(const grid_sheet& sheet) {
  // Nothing matches here either: the numbers run from 0 to 1000, and the formulas only add,
  // multiply, divide or choose among them, so none falls below 0.
  find_state state{.range = sheet.block(), .mode = match_mode::condition, .pattern = "#<0"};
  benchmark::DoNotOptimize(find_next(sheet.id, state));
}

// About half of the random numbers lie below 500, so the condition meets both outcomes many times.
void extract(const grid_sheet& sheet) {
  range_extract(sheet.id, {.source = sheet.block(),
                           .destination = {min_row, grid_sheet::cols},
                           .mode = match_mode::condition,
                           .pattern = "#<500"});
}

// All passes share one sheet. The untimed undo after each step keeps changes from piling up, so
// that a later pass does not work on a longer or already sorted sheet.
void run(benchmark::State& state, command step) {
  const computed_sheet sheet{state};
  for (auto _ : state) {
    step(sheet);
    untimed(state, take_back, sheet);
  }
}

// The mirror of `run`: the step is done off the clock and only taking it back is timed.
void undo(benchmark::State& state, command step) {
  const computed_sheet sheet{state};
  for (auto _ : state) {
    untimed(state, step, sheet);
    take_back(sheet);
  }
}

double heap_bytes() {
  const struct mallinfo2 heap = mallinfo2();
  // The first figure is what is in use in the ordinary heap, the second what was mapped
  // separately. Large blocks are mapped, so the first alone would miss them.
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void fill(benchmark::State& state, void (grid_sheet::*fill_half)() const) {
  std::optional<grid_sheet> sheet;
  for (auto _ : state) {
    state.PauseTiming();
    // This destroys the sheet of the pass before, so its memory is gone before the baseline is
    // taken.
    sheet.emplace(static_cast<int>(state.range()));
    const double empty = heap_bytes();
    state.ResumeTiming();

    (*sheet.*fill_half)();

    state.PauseTiming();
    // Both halves fill five cells in a row, so 3000 rows divide by 15000. The ten totals of the
    // formula half are not counted in that.
    state.counters["bytes_per_cell"] =
        (heap_bytes() - empty) / (sheet->rows * grid_sheet::number_cols);
    state.ResumeTiming();
  }
}

BENCHMARK_CAPTURE(fill, numbers, &grid_sheet::fill_numbers)->Apply(two_sizes);
// The formulas go into a sheet without numbers, so they refer to empty cells.
BENCHMARK_CAPTURE(fill, formulas, &grid_sheet::fill_formulas)->Apply(two_sizes);
BENCHMARK_CAPTURE(run, recalculate, recalculate)->Apply(two_sizes);
BENCHMARK_CAPTURE(run, edit, edit)->Apply(two_sizes);
BENCHMARK_CAPTURE(run, edit_as_needed, edit_as_needed)->Apply(two_sizes);
BENCHMARK_CAPTURE(run, insert_row, insert_row)->Apply(two_sizes);
BENCHMARK_CAPTURE(run, delete_row, delete_row)->Apply(two_sizes);
BENCHMARK_CAPTURE(run, copy, copy)->Apply(two_sizes);
BENCHMARK_CAPTURE(run, clear, clear)->Apply(two_sizes);
BENCHMARK_CAPTURE(run, sort, sort)->Apply(two_sizes);
BENCHMARK_CAPTURE(run, sort_updating, sort_updating)->Apply(two_sizes);
BENCHMARK_CAPTURE(run, find_pattern, find_pattern)->Apply(two_sizes);
BENCHMARK_CAPTURE(run, find_condition, find_condition)->Apply(two_sizes);
BENCHMARK_CAPTURE(run, extract, extract)->Apply(two_sizes);
BENCHMARK_CAPTURE(undo, insert_row, insert_row)->Apply(two_sizes);
BENCHMARK_CAPTURE(undo, copy, copy)->Apply(two_sizes);
BENCHMARK_CAPTURE(undo, clear, clear)->Apply(two_sizes);
BENCHMARK_CAPTURE(undo, sort, sort)->Apply(two_sizes);

}  // namespace

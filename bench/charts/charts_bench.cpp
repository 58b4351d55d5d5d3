/*
 * Times how long charts take to draw on a recording surface at several point counts, and
 * separately how long a line chart takes to come out as PostScript. Each benchmark builds one
 * sheet with one graph before its timed loop, and the surface is made from that graph once it
 * exists. The PostScript benchmark draws the graph once beforehand, then prints it into a fresh
 * context on each pass.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "charts/build/quick_graph.h"
#include "charts/render/graph_print.h"
#include "charts/render/graph_render.h"
#include "engine/graphs/graph_table.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "files/print/postscript.h"
#include "support/recording_surface.h"

using namespace norvu;

namespace {

/// Graph 1 of a sheet whose first column descends and whose others wave.
class charted_sheet {
 public:
  charted_sheet(graph_type type, int rows, int cols) {
    for (int row = 1; row <= rows; ++row) {
      cell_set_number(id, {row, 0}, rows - row);
      for (int col = 1; col < cols; ++col) {
        // Row 1 takes the column numbers 1, 2, 3 and so on in place of the wave.
        cell_set_number(id, {row, col},
                        row == 1 ? col : std::sin(row / 20.0) * std::cos(col / 20.0));
      }
    }
    qgraph_build(id, graph_new(id), range_make_block({}, rows, cols), type);
    surface = std::make_shared<test::recording_surface>(*graph_lookup(id, 1));
  }
  ~charted_sheet() { sheet_destroy(id); }

  const sheet_id id = sheet_create();
  std::shared_ptr<test::recording_surface> surface;
};

void render(benchmark::State& state, graph_type type, int cols) {
  // The argument counts points, not rows: 30000 points are 30000 rows with 2 columns, but 300 rows
  // with 101.
  const charted_sheet sheet{type, static_cast<int>(state.range(0)) / (cols - 1), cols};
  for (auto _ : state) graph_render(sheet.id, 1, sheet.surface);
  // Drawing nothing would look very fast, so an empty surface turns the result into an error.
  if (sheet.surface->blank()) state.SkipWithError("nothing was drawn");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void print_line(benchmark::State& state) {
  const charted_sheet sheet{graph_type::xy, static_cast<int>(state.range(0)), 2};
  graph_render(sheet.id, 1, sheet.surface);
  for (auto _ : state) {
    ps_ctx ps;
    graph_ps_render(ps, sheet.id, 1, graph_placement::own_page);
    benchmark::DoNotOptimize(ps.text);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void by_points(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(render, line, graph_type::xy, 2)->Apply(by_points);
BENCHMARK_CAPTURE(render, bars, graph_type::bar, 2)->Apply(by_points);
BENCHMARK_CAPTURE(render, histogram, graph_type::histogram, 2)->Apply(by_points);
BENCHMARK_CAPTURE(render, surface, graph_type::surface, 101)->Apply(by_points);
BENCHMARK_CAPTURE(render, contour, graph_type::contour, 101)->Apply(by_points);
BENCHMARK(print_line)->Apply(by_points);

}  // namespace

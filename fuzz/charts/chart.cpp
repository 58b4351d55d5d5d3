// The input is an NV3 file. Its first graphs are rendered, picked and printed.

#include "charts/render/graph_print.h"
#include "charts/render/graph_render.h"
#include "engine/graphs/graph_table.h"
#include "files/fuzzed_sheet.h"
#include "files/print/postscript.h"
#include "support/recording_surface.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int graphs_tried = 3;
  const fuzzed_sheet sheet;
  nv3_read_sheet(sheet.id, fuzz_file(data, size));
  for (int number = 1; number <= graphs_tried; ++number) {
    const graph_def* graph = graph_lookup(sheet.id, number);
    // The input need not define every number, so a missing graph is passed over and the next one
    // tried.
    if (!graph) continue;
    graph_render(sheet.id, number, std::make_shared<test::recording_surface>(*graph));

    const auto cells = graph_pick(sheet.id, number, 150, 150);
    if (cells && !(cells->first.on_sheet() && cells->second.on_sheet())) std::abort();

    ps_ctx ps;
    graph_ps_render(ps, sheet.id, number, graph_placement::own_page);
    for (const char* word : {"nan ", "inf "}) {
      const std::size_t found = ps.text.find(word);
      // A label may rightly contain the word, so a line that starts with a parenthesis, as a
      // PostScript string does, is let through. On the first line rfind gives npos, and adding 1
      // wraps it to 0, the start of the text.
      const bool in_string =
          found != std::string::npos && ps.text[ps.text.rfind('\n', found) + 1] == '(';
      if (found != std::string::npos && !in_string) std::abort();
    }
  }
  return 0;
}

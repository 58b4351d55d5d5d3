#pragma once

#include "charts/build/quick_graph.h"
#include "charts/render/graph_render.h"
#include "engine/graphs/graph_table.h"
#include "support/recording_surface.h"
#include "support/sheet_fixture.h"

namespace norvu::test {

/// A sheet with graph 1, and the picture of its last rendering.
class chart_fixture : public sheet_fixture {
 protected:
  /// Types the blank-separated words of each text across a row, from A1 on; "." is left blank.
  void fill_rows(std::initializer_list<std::string_view> rows);

  /// Makes graph 1 anew, as the Graph menu does of a selection.
  graph_def& quick(graph_type type, std::string_view selection);
  graph_def& graph() { return *graph_lookup(sheet, 1); }

  /// Gives the last report of the rendering, if there was any.
  std::string render();

  /// The texts drawn, in order, with a blank between each two.
  std::string texts() const;
  device_point start_of(std::string_view text) const;

  /// The names of the two cells that a click finds.
  std::string pick(device_point at);

  std::shared_ptr<recording_surface> picture;
};

/// The mean of the shape's points.
device_point centre_of(const recording_surface::shape& shape);

}  // namespace norvu::test

/*
 * Makes graphs from a selection of cells and checks which ranges and styles the datasets receive.
 * The filled cells A1 and Z40 fix the used area, to which selections are cut before they are
 * divided among the datasets.
 */
#include "charts/chart_fixture.h"
#include "engine/sheet/settings.h"

using namespace norvu;

namespace {

using QuickGraph = test::chart_fixture;

/// The set ranges in the order x, y, z, min, max, med, varlo, varhi; datasets are parted by "; ".
std::string ranges_of(const graph_def& graph) {
  std::string all;
  for (const graph_dataset& dataset : graph.datasets) {
    std::string own;
    for (const graph_range_member range : graph_dataset_ranges) {
      if (!(dataset.*range).empty()) own += (own.empty() ? "" : " ") + dataset.*range;
    }
    if (!own.empty()) all += (all.empty() ? "" : "; ") + own;
  }
  return all;
}

// A tall selection is cut into columns and a wide one into rows: A1..J2 gives two rows. A99
// shrinks to A40, and AA50 lies outside the used area and gives nothing. The histogram keeps its
// text with the dollar signs. In a hi_lo graph column C lands in an earlier member than B, and the
// second dataset has only E left beside the shared A.
TEST_F(QuickGraph, CutsTheSelectionAsTheKindExpects) {
  enter({{"A1", "1"}, {"Z40", "1"}});
  const struct {
    graph_type type;
    const char* selection;
    const char* expected;
  } cases[] = {
      {graph_type::xy, "$A$1..C10", "A1..A10 B1..B10; A1..A10 C1..C10"},
      {graph_type::xy, "A1..J2", "A1..J1 A2..J2"},
      {graph_type::bar, "A1..A99", "A1..A40"},
      {graph_type::pie, "A1..A2", "A1..A1 A2..A2"},
      {graph_type::pie, "A1..B1", "A1..A1 B1..B1"},
      {graph_type::hi_lo, "A1..E9", "A1..A9 C1..C9 B1..B9 D1..D9; A1..A9 E1..E9"},
      {graph_type::box, "A1..G2", "A1..A2 C1..C2 B1..B2 D1..D2 F1..F2 E1..E2 G1..G2"},
      {graph_type::control, "A1..C2", "A1..A2 B1..B2 C1..C2"},
      {graph_type::histogram, "$A$1..C4", "$A$1..C4"},
      {graph_type::surface, "A1..D5", "B1..D1 A2..A5 B2..D5"},
      {graph_type::contour, "A1..A5", "A2..A5"},
      {graph_type::polar, "AA50..AB60", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ranges_of(quick(c.type, c.selection)), c.expected) << c.selection;
    EXPECT_EQ(graph().type, c.type);
  }
  // Column A is x, so dataset 0 has B and dataset 19 has U, the 21st letter.
  EXPECT_EQ(quick(graph_type::xy, "A1..Z40").datasets[19].y_range, "U1..U40");
}

TEST_F(QuickGraph, StylesVaryAsTheOptionsSayAndTheKindAllows) {
  enter("A1", "1");
  sheet_set_new_graph_options(sheet, {true, false, true, true, false});
  // Taken as a copy, so that it does not depend on what the next call of quick does to the graph.
  // Dataset 6 has no data, yet it gets its styles.
  const graph_dataset line = quick(graph_type::xy, "A1").datasets[6];
  EXPECT_EQ((std::array{line.marker, line.line_color, line.line_style, line.fill_style}),
            (std::array{3, 0, 3, 2}));
  EXPECT_EQ(quick(graph_type::scatter, "A1").datasets[6].line_style, graph_line::none);

  const graph_def& bars = quick(graph_type::bar, "A1");
  EXPECT_TRUE(bars.skew);
  EXPECT_EQ(bars.datasets[6].segment_type, graph_segment::bar);
  EXPECT_EQ(bars.datasets[6].marker, graph_marker::none);
}

}  // namespace

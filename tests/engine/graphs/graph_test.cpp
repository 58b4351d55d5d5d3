/*
 * Checks the graph records of a sheet: their fields, numbered slots, copies, and the ranges that
 * tie them to cells. Positive numbers are ordinary graphs and negative ones temporary, and both
 * are reached through the same lookup. Later tests edit the sheet and watch how the ranges and
 * live graphs respond.
 */
#include "engine/edit/commands.h"
#include "engine/edit/undo.h"
#include "engine/graphs/graph_fields.h"
#include "engine/graphs/graph_ranges.h"
#include "engine/graphs/graph_size.h"
#include "engine/graphs/graph_table.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/view_port.h"
#include "support/sheet_fixture.h"

using namespace norvu;

namespace {

using test::at;
using test::range;

class Graphs : public test::sheet_fixture {
 protected:
  ~Graphs() override {
    // graph_delete_all spares temporary graphs, so they are deleted one by one.
    for (int number = 1; number <= graph_temp_count; ++number) graph_delete(sheet, -number);
  }
  // The graph must exist, since lookup gives null for an empty slot.
  graph_def& graph(int number) { return *graph_lookup(sheet, number); }
};

TEST_F(Graphs, FieldsKeepTheirLowBitsHoweverTheyAreReached) {
  graph_def record;
  // Only the low eight bits remain, 300 - 256 = 44, by plain assignment as well as through a
  // field's setter.
  record.x.ticks = 300;
  graph_field_find(graph_general_fields(), 't')->set(record, {.integer = 17});
  graph_field_find(graph_axis_fields(), 'u')->set(record.yaux, {.integer = 35});
  graph_field_find(graph_dataset_fields(), 'f')->set(record.datasets[0], {.integer = 65535});
  EXPECT_EQ(record.x.ticks, 44);
  EXPECT_EQ(record.type, graph_type::surface);
  EXPECT_EQ(record.yaux.label_font.family, 3);
  EXPECT_EQ(record.y.label_font.family, 0);
  EXPECT_EQ(record.datasets[0].segment_type, 65535);
  EXPECT_EQ(graph_field_find(graph_rotation_fields(), 'x'), nullptr);
}

TEST_F(Graphs, OnlyADatasetOfZerosIsEmpty) {
  graph_dataset dataset;
  EXPECT_FALSE(graph_dataset_is_empty(dataset));
  // A new dataset has defaults that are not zero, so it counts as empty only once these are
  // cleared.
  dataset.marker = dataset.line_style = dataset.line_width = dataset.fill_style = 0;
  EXPECT_TRUE(graph_dataset_is_empty(dataset));
  dataset.legend = "a";
  EXPECT_FALSE(graph_dataset_is_empty(dataset));
}

TEST_F(Graphs, ANewGraphTakesTheFirstFreeSlotUntilNoneIsLeft) {
  for (int number = 1; number <= 100; ++number) ASSERT_EQ(graph_new(sheet), number);
  for (int number = 1; number <= 25; ++number) ASSERT_EQ(graph_new_temp(sheet), -number);
  // With every slot taken the result is 0, which is never a graph's number.
  EXPECT_EQ(graph_new(sheet), 0);
  EXPECT_EQ(graph_new_temp(sheet), 0);
  for (const int number : {0, 101, -26}) EXPECT_EQ(graph_lookup(sheet, number), nullptr);

  graph_delete(sheet, 2);
  EXPECT_EQ(graph_new(sheet), 2);
  graph_delete_all(sheet);
  EXPECT_EQ(graph_lookup(sheet, 100), nullptr);
  // Deleting all graphs leaves the temporary ones.
  EXPECT_NE(graph_lookup(sheet, -25), nullptr);
}

TEST_F(Graphs, ACopyIsIndependentAndMayReplaceItsOwnSource) {
  graph(graph_new(sheet)).title = "Sales";
  // Copying a graph onto itself must not clear the record before it is read.
  graph_copy(sheet, 1, sheet, 1);
  graph_copy(sheet, 1, sheet, -3);
  graph_delete(sheet, 1);
  EXPECT_EQ(graph(-3).title, "Sales");
  // A copy takes the number of its new slot, not that of its source.
  EXPECT_EQ(graph(-3).number, -3);
}

TEST_F(Graphs, AGraphIsInACellUntilThatIsOverwritten) {
  cell_set_graph(sheet, at("B2"), 7);
  EXPECT_TRUE(graph_in_cell(sheet, 7));
  EXPECT_FALSE(graph_in_cell(sheet, 1));
  enter("B2", "5");
  EXPECT_FALSE(graph_in_cell(sheet, 7));
}

TEST_F(Graphs, RangesFollowAMoveCornerByCornerAndComeBackOnUndo) {
  enter("C1", "1");
  graph_dataset& dataset = graph(graph_new(sheet)).datasets[19];
  dataset.x_range = "C1..C10";
  dataset.y_range = "A1..$C$5";
  dataset.z_range = "A1..B5";
  // The legend holds the same text as a range but is not one, so it must still read C1 after the
  // move.
  dataset.anno_range = dataset.legend = "C1";
  graph_copy(sheet, 1, sheet, -1);
  const auto texts = [](const graph_dataset& d) {
    return d.x_range + " " + d.y_range + " " + d.z_range + " " + d.anno_range + " " + d.legend;
  };

  op_move(sheet, range("C1..C10"), at("E1"));
  // Each corner moves only if it lay in the moved block: A1..$C$5 becomes A1..$E$5, keeping its
  // dollar signs, and A1..B5 stays.
  EXPECT_EQ(texts(dataset), "E1..E10 A1..$E$5 A1..B5 E1 C1");
  undo_perform(sheet);
  EXPECT_EQ(texts(dataset), texts(graph(-1).datasets[19]));
}

TEST_F(Graphs, ALiveGraphIsRedrawnWhenItsDataChange) {
  struct : view_port {
    void graph_changed(sheet_id, int graph) override { redrawn.push_back(graph); }
    std::vector<int> redrawn;
  } view;
  enter({{"A1", "1"}, {"B1", "=A1*2"}, {"C1", "5"}});
  range_name_define(sheet, "doubled", range("B1..B9"));
  graph(graph_new(sheet)).datasets[0].y_range = "A1..A9";
  // Graph 1 has the data but is not live, 3 is live but reads the unchanged C1, and -1 depends on
  // A1 only through the name and the formula in B1.
  for (const auto& [number, text] : {std::pair{2, "A1..A9"}, {3, "C1"}, {-1, "doubled"}}) {
    graph_copy(sheet, 1, sheet, number);
    graph(number).live_redraw = 1;
    graph(number).datasets[0].y_range = text;
  }

  // Connected only now, so that nothing from the setup is recorded.
  view.connect();
  enter("A1", "2");
  EXPECT_EQ(view.redrawn, (std::vector{2, -1}));
}

TEST(GraphSize, GivesBackThePixelsItWasTakenFromAndIsAlwaysUsable) {
  for (int pixels = 300; pixels < 900; ++pixels) {
    // The quotient is rarely exact in a float, so cutting off the fraction could lose a pixel.
    ASSERT_EQ(graph_pixel_length(static_cast<float>(pixels) / 7, 7), pixels);
  }
  EXPECT_EQ(graph_pixel_length(-5, 7), 1);
  // NaN fails every ordered comparison, so a simple range check could let it through; it must give
  // the minimum, 1.
  EXPECT_EQ(graph_pixel_length(std::numeric_limits<float>::quiet_NaN(), 7), 1);
  EXPECT_EQ(graph_pixel_length(1e30F, 7), 8000);
}

}  // namespace

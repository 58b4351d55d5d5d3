// Faulty graphs, awkward data, and hosts that interfere with a rendering.

#include <functional>
#include <limits>

#include "charts/chart_fixture.h"
#include "charts/geometry/vec3.h"
#include "charts/render/compass.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "functions/external_functions.h"

using namespace norvu;

namespace {

using Render = test::chart_fixture;
using enum graph_type;

TEST_F(Render, AFaultIsReportedAndLeavesThePictureBlank) {
  // Each string is a row and each word a cell, so the first row fills A1 to H1. The columns hold
  // the faults: F has an error and a number too large, D a negative value, E equal values, H
  // zeros, and B3 is 0 for the logarithmic case.
  fill_rows({"1 4 a 5 1 =1/0 7 0", "2 2 b -1 1 1 . 0", "3 0 c 1 1 1e300 8 0", "4 1 (1)x"});
  const struct {
    graph_type type;
    graph_dataset dataset;
    void (*adjust)(graph_def&);
    const char* expected;
  } cases[] = {
      {xy, {.y_range = "A1..B3"}, {}, "XY graph dataset 1 X - range should not be a block"},
      {scatter, {"A1..A3", "nowhere"}, {}, "SCATTER graph dataset 1 Y - unspecified or invalid"},
      {polar,
       {"A1..A3", "B1..B2"},
       {},
       "polar graph dataset 1 - X and Y data ranges have different sizes"},
      {box, {"A1..A3", "B1..B3"}, {}, "BOX graph dataset 1 YHI VARIANCE - unspecified or invalid"},
      {control, {"A1..A3", "B1..B3"}, {}, "Corvanel graph dataset 1 Y - unspecified or invalid"},
      {xy, {"A1..A2", "F1..F2"}, {}, "Cell F1  - contains an error indicator"},
      {xy, {"A1..A3", "F1..F3"}, {}, "Cell F3  - number is too large"},
      {xy,
       {"A1..A3", "B1..B3"},
       [](graph_def& g) { g.y.log = 1; },
       "Cell B3  - zero or negative coordinate in logarithmic plot"},
      {bar,
       {.x_range = "E1..E3", .y_range = "A1..A3", .segment_type = 2},
       {},
       "data set 2 - bars with the same X coordinate"},
      {stacked_xy,
       {"A1..A3", "G1..G3"},
       [](graph_def& g) { g.datasets[0].y_range = "A1..A3"; },
       "stacked graph data set - stacking different types of data"},
      {pie, {"C1..C3", "D1..D3"}, {}, "negative data in pie chart"},
      {pie, {"C1..C3", "H1..H3"}, {}, "sum of piechart data is zero"},
      {pie, {"", "A1..A3"}, {}, "piechart dataset 1 label - unspecified or invalid"},
      {histogram, {"K1..M9"}, {}, "histogram dataset 1 - histogram data max and min are the same"},
      {histogram,
       {"A1..B3"},
       [](graph_def& g) { g.x.ticks = 0; },
       "histogram dataset 1 - # of histogram bins not specified; using 10"},
      {surface,
       {"A1..D1", "A1..A3", "A1..C4"},
       {},
       "surface graph dataset 0 - X, Y, and Z data ranges have different sizes"},
      {surface,
       {"A1..B1", "A1", "A1..B2"},
       {},
       "surface graph dataset 0 Y - range should not be a row"},
      {contour, {.z_range = "A1..FAN32767"}, {}, "contour graph dataset 0 - number is too large"},
      {surface,
       {.z_range = "A1..B3"},
       [](graph_def& g) { g.z = {.auto_scale = 0, .scale_min = 1}; },
       "Z axis minimum set too high"},
      {contour,
       {.z_range = "A1..B3"},
       [](graph_def& g) { g.z = {.auto_tick = 0, .ticks = 0}; },
       "too few contour levels were requested"},
      {xy, {.anno_range = "C4"}, {}, "Cell C4  - annotation lacks (x,y) position"},
      {xy, {.anno_range = "C4..FAN32767"}, {}, "Cell FAN32767  - non-string in annotation field"},
      {xy,
       {},
       [](graph_def& g) { g.x = {.auto_tick = 0, .ticks = 1, .grid_lines = 1}; },
       "X axis - too few tick marks specified"},
      {xy,
       {},
       [](graph_def& g) { g.y = {.log = 1, .auto_scale = 0}; },
       "Y - negative min specified for logarithmic axis"},
      {xy,
       {},
       [](graph_def& g) {
         // NaN compares false with everything, so a mere test of minimum against maximum need not
         // catch it. The limit must be checked for being a finite number.
         g.x = {.auto_scale = 0, .scale_max = std::numeric_limits<float>::quiet_NaN()};
       },
       "X - number is too large"},
      {control,
       {},
       [](graph_def& g) {
         g.yaux = {.auto_scale = 0, .scale_max = std::numeric_limits<float>::infinity()};
       },
       "Y Aux - number is too large"},
      {xy, {}, [](graph_def& g) { g.title = std::string(200, 'W'); }, "graph window is too small"},
      {control_lower, {}, {}, "requested unknown type of graph"},
  };
  for (const auto& c : cases) {
    // Z99 lies outside the filled cells, so the graph starts without data and the only fault is
    // the one the case adds.
    graph_def& graph = quick(c.type, "Z99");
    // Set again after quick, so that the rendering meets exactly the type of the case, even one
    // that is no kind of its own, such as control_lower.
    graph.type = c.type;
    // Surface and contour cases use dataset 0. The others use dataset 1, which also shows that the
    // message names the right one; most messages count from 0, but the one on equal bars counts
    // from 1 and says 2.
    graph.datasets[c.type == surface || c.type == contour ? 0 : 1] = c.dataset;
    // Runs after the dataset is in place, so a case can change both the axes and dataset 0, as the
    // stacked one does. An empty entry is a null pointer and is skipped.
    if (c.adjust) c.adjust(graph);
    EXPECT_EQ(render(), std::string{"ERROR: "} + c.expected + " ");
    // A fault found halfway must leave nothing drawn, but the picture still has to be finished,
    // and exactly once.
    EXPECT_TRUE(picture->blank() && picture->finished == 1) << c.expected;
  }
}

TEST_F(Render, TheSkewWarningsStillGiveAChart) {
  fill_rows({"1", "2", "3"});
  // A bar graph is skewed whatever the setting and a stacked one never is. The contrary setting
  // only brings a warning, and the three values still give three bars.
  quick(bar, "A1..A3").skew = 0;
  EXPECT_EQ(render(), "ERROR: BAR graph - skewing is always enforced ");
  EXPECT_EQ(picture->polygons.size(), 3U);
  quick(stacked_bar, "A1..A3").skew = 1;
  EXPECT_EQ(render(), "ERROR: STACKED BAR graph - skewing is always ignored ");
  EXPECT_EQ(picture->polygons.size(), 3U);
}

TEST_F(Render, EveryKindDrawsWithoutDataAndWithAnyStoredCodes) {
  // Not each code below 15 is a kind that can be drawn; the gaps are passed over. The text
  // returned by render must be empty, so a graph without data is not an error.
  for (int code = 0; code < 15; ++code) {
    if (!graph_type_is_kind(graph_type{code})) continue;
    quick(graph_type{code}, "A1");
    EXPECT_EQ(render(), "") << code;
    EXPECT_NE(texts().find("Untitled"), std::string::npos) << code;
  }

  // Three equal large values leave the data with no spread, so the axis has to find a range by
  // itself.
  fill_rows({"1e7", "1e7", "1e7"});
  graph_def& graph = quick(xy, "A1..A3");
  graph.legend = 1;
  // Foreground and background get the same code, yet the lines must come out in a colour of their
  // own, index 2.
  graph.foreground_color = graph.background_color = 32;
  graph.font = {31, 1, 0};
  // These codes lie outside their tables or below zero, as a stored sheet may hold them. They have
  // to be brought into range before they serve as an index. Both odd fonts end up as {3, 1, 4}.
  graph.datasets[0] = {.y_range = "A1..A3",
                       .legend_font = {99, -1, 65535},
                       .marker = -1,
                       .line_style = 99,
                       .line_color = -4,
                       .fill_style = 99,
                       .fill_color = 999,
                       .shade_type = 7};
  ASSERT_EQ(render(), "");
  for (const auto& label : picture->labels) EXPECT_EQ(label.font, (chart_font{3, 1, 4}));
  for (const auto& line : picture->lines) EXPECT_EQ(line.color.index, 2);
}

TEST_F(Render, APictureThatIsMissingOrTinyIsLeftAlone) {
  // Here rendering gives up before it starts, so finished stays 0, unlike the faults in the graph
  // itself, where it reaches 1.
  quick(xy, "A1").width = 2;
  EXPECT_EQ(render(), "ERROR: graph window is too small ");
  EXPECT_EQ(picture->finished, 0);
  // The compass gets the same tiny picture and reports the problem in its own words.
  compass_render(sheet, *picture, 1, -1);
  EXPECT_EQ(screen.dialogs.back(), "ERROR: compass window is too small ");

  // With no pixmap there is no size to check, so this must be noticed before the picture is
  // measured or drawn on.
  picture->picture.reset();
  graph_render(sheet, 1, picture);
  EXPECT_EQ(screen.dialogs.back(), "ERROR: NULL graphics pixmap ");
}

TEST_F(Render, TheCompassFillsItsPreviewAndTurns) {
  picture = std::make_shared<test::recording_surface>(device_size{200, 200});
  compass_render(sheet, *picture, chart_pi / 4, -chart_pi / 4);
  EXPECT_EQ(texts(), "X Y Z");
  // One corner comes within a pixel of y = 20, a tenth of the height, which shows that the compass
  // is scaled to the picture.
  EXPECT_NEAR(picture->polygons.at(1).points[1].y, 20, 1);
  EXPECT_NEAR(start_of("Z").x, 174, 2);
  // Kept before the second rendering, because start_of reads the current labels. Raising the first
  // angle from 0.785 to 1.4 moves X to the left.
  const device_point x_label = start_of("X");
  compass_render(sheet, *picture, 1.4, -chart_pi / 4);
  EXPECT_LT(start_of("X").x, x_label.x);
}

/// Serves @HOST, and does something else before it answers.
class interfering_host : public host_call_port {
 public:
  static constexpr int channel = 1;

  // The port is connected before the function is registered on its channel, so a formula with
  // @HOST finds someone to answer it.
  interfering_host() {
    connect();
    ext_function_register("HOST", {1, 0, channel});
  }
  // Takes the binding away with the host, so that a later test cannot reach an object that no
  // longer exists.
  ~interfering_host() override { ext_function_unbind_channel(channel); }

  // Runs the test's action before it returns 5, so the action takes place while the caller is
  // still waiting for the value.
  host_answer call_ext_function(std::string_view, ext_function_binding, eval_args) override {
    meanwhile();
    return {5.0, {}};
  }

  // Must be set before the first call, since calling an empty function throws
  // std::bad_function_call.
  std::function<void()> meanwhile;
};

class WaitingRender : public test::chart_fixture {
 protected:
  // The members exist before this body runs, so @HOST is already registered when C2 gets its
  // formula. The action is still empty here, so the host must not be called until a test has set
  // it and renders. C2 belongs to the graph's data, which makes the rendering depend on the
  // answer.
  WaitingRender() {
    fill_rows({"1 1 1", "2 2 2", "3 3 3"});
    quick(control, "A1..C3");
    cell_set_formula(sheet, test::at("C2"), "=@HOST(A1)");
    recalc_force(sheet);
  }

  interfering_host host;
};

// The second request arrives inside the first. It has to be queued, not run at once, as the first
// is still collecting its data.
TEST_F(WaitingRender, ARenderingAskedForMeanwhileComesAfterwards) {
  const auto second = std::make_shared<test::recording_surface>(graph());
  host.meanwhile = [&] {
    // The stored graph must keep its type while its rendering is under way.
    EXPECT_EQ(graph().type, control);
    graph().title = "Changed";
    graph_render(sheet, 1, second);
    EXPECT_EQ(second->finished, 0);
  };
  render();
  // The first picture keeps the title it started with, although the graph was changed before it
  // was drawn. The second, begun later, shows the new one.
  EXPECT_TRUE(texts().ends_with("Untitled"));
  ASSERT_EQ(second->finished, 1);
  EXPECT_EQ(second->labels.back().text, "Changed");
}

TEST_F(WaitingRender, NothingIsDrawnOfAGraphThatWasDeletedMeanwhile) {
  // The rendering resumes after the answer and must look the graph up again instead of using what
  // it found earlier. It ends without a message and without finishing the picture.
  host.meanwhile = [&] { graph_delete(sheet, 1); };
  EXPECT_EQ(render(), "");
  EXPECT_EQ(picture->finished, 0);
}

TEST_F(WaitingRender, NorOfOneWhoseSheetWasReplaced) {
  // The new sheet is created and stored first, and exchange then hands the old one to
  // sheet_destroy. The fixture thus holds a valid sheet throughout, while the rendering still has
  // the number of the destroyed one.
  host.meanwhile = [&] { sheet_destroy(std::exchange(sheet, sheet_create())); };
  EXPECT_EQ(render(), "");
  EXPECT_EQ(picture->finished, 0);
}

}  // namespace

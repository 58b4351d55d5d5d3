// What each kind of chart shows of its data.

#include "charts/chart_fixture.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"

using namespace norvu;

namespace {

using test::centre_of;
using test::range;

class Kinds : public test::chart_fixture {
 protected:
  /// The pixels from the bottom to the top of each bar, in the order drawn.
  std::vector<int> bar_heights() const {
    std::vector<int> heights;
    // Device y grows downwards, so bottom minus top is positive.
    for (const auto& bar : picture->polygons) heights.push_back(bar.points[0].y - bar.points[2].y);
    return heights;
  }

  /// The markers of that style.
  std::vector<device_point> marks(int style) const {
    std::vector<device_point> points;
    for (const auto& marker : picture->markers) {
      if (marker.style == style) points.push_back(marker.points[0]);
    }
    return points;
  }
};

TEST_F(Kinds, ALineGraphHasAxesTitlesAndALegendInTheirPlaces) {
  fill_rows({"10 0 1", "20 7.3 2", "30 4 3"});
  graph_def& graph = quick(graph_type::xy, "A1..C3");
  graph.legend = 1;
  graph.datasets[0].legend = "one";
  graph.datasets[1].legend = "two";
  graph.x.label = "across";
  graph.y.label = "up";
  ASSERT_EQ(render(), "");
  EXPECT_EQ(texts(), "10 20 30 across 0 2 4 6 8 up Untitled one two");

  // Squares in the legend are found too, so the data start at index 1 and points[2] is the second
  // value.
  const std::vector<device_point> points = marks(graph_marker::square);
  ASSERT_EQ(points.size(), 4U) << "one in the legend, then the three values";
  EXPECT_EQ(pick(points[2]), "A2 B2");
  // A smaller y is higher up: the title stands above the data, and the axis label below its
  // numbers.
  EXPECT_LT(start_of("Untitled").y, points[2].y);
  EXPECT_GT(start_of("across").y, start_of("20").y);
  EXPECT_LT(start_of("up").x, start_of("4").x);
  // Legend texts are drawn with a leading blank, which start_of() needs and texts() cuts off.
  EXPECT_GT(start_of(" one").x, points[3].x);
  EXPECT_GT(start_of(" two").y, start_of(" one").y);
}

TEST_F(Kinds, ABlankBreaksALineAndItsArea) {
  // The blanks leave three runs: 1 2, then 4 alone, then 6 5. Each run has its area, but the lone
  // 4 has no line, hence three polygons and two lines.
  fill_rows({"1", "2", ".", "4", ".", "6", "5"});
  graph_dataset& dataset = quick(graph_type::stacked_xy, "A1..A7").datasets[0];
  dataset.segment_type = graph_segment::smoothed;
  ASSERT_EQ(render(), "");
  EXPECT_EQ(picture->polygons.size(), 3U);
  // Axes are lines too, so the data's lines are told apart by their colour.
  EXPECT_EQ(std::count_if(picture->lines.begin(), picture->lines.end(),
                          [&](const auto& line) { return line.color.index == dataset.line_color; }),
            2);
}

TEST_F(Kinds, BarsOverCategoriesStandSideBySide) {
  fill_rows({"a 1 2", "b 3 4", "c 5 6"});
  quick(graph_type::bar, "A1..C3").width = 200;
  ASSERT_EQ(render(), "");
  const std::vector<device_point> ticks = marks(axis_marker::long_vertical);
  ASSERT_EQ(ticks.size(), 5U) << "an empty slot at each end";
  // Taken over four slots, so that the rounding of a single tick to whole pixels matters less.
  const double unit = (ticks[4].x - ticks[0].x) / 4.0;
  // The second dataset is drawn first: polygons 0 to 2 are its bars and 3 to 5 those of the first.
  // Numbers 4 and 1 are thus the two bars over category b.
  const auto &first = picture->polygons.at(4), &second = picture->polygons.at(1);
  // Two bars share a category, each with a place 0.35 of a slot wide, and fill 0.7 of it: 0.35 *
  // 0.7 = 0.245.
  EXPECT_NEAR(first.points[1].x - first.points[0].x, 2 * 0.1225 * unit, 1.5);
  EXPECT_NEAR(centre_of(second).x - centre_of(first).x, 2 * 0.175 * unit, 1.5);
  EXPECT_EQ(pick(centre_of(first)), "A2 B2");
  EXPECT_EQ(pick(centre_of(second)), "A2 C2");
}

TEST_F(Kinds, StackedBarsAddUpAndABarWithoutXIsLeftOut) {
  // The first row is x, and its blank takes out the middle bar of both datasets, which leaves four
  // bars.
  fill_rows({"10 . 30", "1 5 2", "3 5 2"});
  graph_def& graph = quick(graph_type::stacked_bar, "A1..C3");
  graph.datasets[0] = {
      .x_range = "A1..C1", .y_range = "A2..C2", .segment_type = 2, .fill_style = 2};
  graph.datasets[1] = {
      .x_range = "A1..C1", .y_range = "A3..C3", .segment_type = 2, .fill_style = 2};
  ASSERT_EQ(render(), "");
  const std::vector<int> heights = bar_heights();
  ASSERT_EQ(heights.size(), 4U);
  // The upper dataset comes first and its bars reach from the axis to the full sum: 1 + 3 and 2 +
  // 2, both 4. The lower bars, 1 and 2 high, follow, hence the factors 4 and 2. The tolerances
  // grow with the factor, as it multiplies the rounding of a pixel.
  EXPECT_EQ(heights[0], heights[1]);
  EXPECT_NEAR(heights[0], 4 * heights[2], 4);
  EXPECT_NEAR(heights[0], 2 * heights[3], 2);
}

TEST_F(Kinds, CrowdedCategoryLabelsStandUpright) {
  fill_rows({"January 1", "February 2", "September 3"});
  quick(graph_type::bar, "A1..B3").width = 120;
  render();
  EXPECT_FALSE(picture->labels.at(0).vertical);
  // Only the width changes between the two renderings, so the turn of the labels comes from the
  // lack of room.
  graph().width = 55;
  render();
  EXPECT_TRUE(picture->labels.at(0).vertical);
}

TEST_F(Kinds, APieRunsCounterClockwiseAndBlanksPullSlicesOut) {
  fill_rows({"a 1", "b 1", "c 2"});
  quick(graph_type::pie, "A1..B3");
  ASSERT_EQ(render(), "");
  EXPECT_EQ(texts(), "a (25.0%) b (25.0%) c (50.0%) Untitled");
  const auto slices = picture->polygons;
  // Point 0 of a slice is its tip. The first slice starts level with the centre and lies to the
  // right and above, so the angles begin at the right and run counter-clockwise.
  const device_point centre = slices.at(0).points[0];
  EXPECT_EQ(slices[0].points[1].y, centre.y);
  EXPECT_TRUE(centre_of(slices[0]).x > centre.x && centre_of(slices[0]).y < centre.y);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(slices.at(i).color.index, 3 + i);
  EXPECT_EQ(pick(centre_of(slices[2])), "A3 B3");

  // fill_rows() leaves the cell of a "." untouched, so the old value in B2 must be removed by hand
  // to become a blank.
  cell_remove(sheet, test::at("B2"));
  fill_rows({"a 1", ".", "b 2", "c 3", ".", "d 4"});
  quick(graph_type::pie, "A1..B6");
  ASSERT_EQ(render(), "");
  const auto apex = [&](int slice) { return picture->polygons.at(slice).points[0]; };
  // Blanks switch the pulling out on and off: the slices 2 and 3 between them move, 1 and 4 stay.
  // Of a total of 10 the moved pair covers 36 to 216 degrees. Its middle, 126 degrees, points up
  // and to the left, and both slices share the shifted tip.
  EXPECT_EQ(apex(0), apex(3));
  EXPECT_EQ(apex(1), apex(2));
  EXPECT_TRUE(apex(1).x < apex(0).x && apex(1).y < apex(0).y);
}

TEST_F(Kinds, FivePiesStandInRowsOfThreeAndTwo) {
  fill_rows({"a 1 1 1 1 1", "b 1 1 1 1 1", ".", ".", ".", ". ."});
  enter("A6", "z");
  quick(graph_type::pie, "A1..F6").width = 150;
  ASSERT_EQ(render(), "");
  // Each pie has two slices, so pie number p starts at polygon 2 * p.
  const auto centre = [&](int pie) { return picture->polygons.at(2 * pie).points[0]; };
  EXPECT_EQ(centre(0).y, centre(2).y);
  EXPECT_EQ(centre(3).y, centre(4).y);
  EXPECT_GT(centre(3).y, centre(0).y);
  // The shorter second row is centred: its first pie stands between the first two above it.
  EXPECT_TRUE(centre(0).x < centre(3).x && centre(3).x < centre(1).x);
}

TEST_F(Kinds, AHistogramCountsABlockOfAnySizeIntoItsBins) {
  fill_rows({"0 1 2", "3 . 9", "-50 50 1"});
  graph_def& graph = quick(graph_type::histogram, "A1");
  // The range is the whole sheet, far more than the cells in use.
  graph.datasets[0].x_range = "A1..FAN32767";
  graph.x = {.ticks = 2, .auto_scale = 0, .scale_max = 10};
  ASSERT_EQ(render(), "");
  ASSERT_EQ(picture->polygons.size(), 2U);
  // The bins are 0 to 5 and 5 to 10, and values off the scale count in the nearest end bin. The
  // first gets 0, 1, 2, 3, 1 and -50, the second 9 and 50: 6 to 2, or three to one. The blank is
  // not counted.
  EXPECT_NEAR(bar_heights()[0], 3 * bar_heights()[1], 3);
  EXPECT_EQ(picture->polygons[0].points[1].x, picture->polygons[1].points[0].x);

  graph.y.log = 1;
  render();
  EXPECT_EQ(texts(), "0 5 10 1 2 5 10 Untitled");
}

TEST_F(Kinds, HiLoAndBoxValuesCanEachBePicked) {
  fill_rows({"a 1 5 9 3 4 7", "b 2 5 8 3 4 6"});
  quick(graph_type::box, "A1..G2");
  ASSERT_EQ(render(), "");
  const std::vector<device_point> ends = marks(graph_marker::wall_street);
  ASSERT_EQ(ends.size(), 4U);
  // Each row gives its low mark and then its high one, so ends[0] is the low of row 1 and ends[3]
  // the high of row 2.
  EXPECT_EQ(pick(ends[0]), "A1 B1");
  EXPECT_EQ(pick(ends[3]), "A2 D2");
  EXPECT_EQ(pick(marks(marker_filled(marker_get(graph_marker::square)).index).at(1)), "A2 F2");

  graph_def& hi_lo = quick(graph_type::hi_lo, "A1..D4");
  hi_lo.datasets[0] = {.y_range = "C1..C2", .min_range = "B1..B2", .max_range = "D1..D2"};
  // The lows are 1 and 2 and the highs 9 and 8; within 2 to 6 lies just the low of 2, on the very
  // edge.
  hi_lo.y = {.auto_scale = 0, .scale_min = 2, .scale_max = 6};
  ASSERT_EQ(render(), "");
  EXPECT_EQ(marks(graph_marker::wall_street).size(), 1U) << "only the second low is in sight";
}

TEST_F(Kinds, APolarGraphPlotsRadiiAtAngles) {
  fill_rows({"0 2", "=@PI/2 1", "=@PI 2"});
  graph_def& graph = quick(graph_type::polar, "A1..B3");
  graph.x.grid_lines = graph.y.grid_lines = 1;
  ASSERT_EQ(render(), "");
  EXPECT_EQ(texts(), "Untitled 0 1 2");
  const std::vector<device_point> points = marks(graph_marker::square);
  ASSERT_EQ(points.size(), 3U);
  // The angles 0 and pi with equal radii lie on opposite sides, so their middle is the centre of
  // the plot. The point at pi / 2 stands straight above it.
  EXPECT_NEAR(points[1].x, (points[0].x + points[2].x) / 2, 1);
  EXPECT_LT(points[1].y, points[0].y);
  EXPECT_EQ(picture->lines.size(), 2U + 11 + 1 + 4) << "circles, spokes, the data and the radii";
}

TEST_F(Kinds, AControlChartHasTwoEqualHalvesWithTheirOwnAxes) {
  // The upper data lie within the ticks; they, not the ticks, stand as tall as the lower chart.
  fill_rows({"1 5100 1", "2 6900 1000", "3 6000 10"});
  graph_def& graph = quick(graph_type::control, "A1..C3");
  graph.yaux = {.log = 1, .auto_scale = 0, .scale_min = 1, .scale_max = 1000};
  ASSERT_EQ(render(), "");
  EXPECT_EQ(texts(), "1 2 3 1 10 100 1000 5000 6000 7000 Untitled");
  // The lower chart's three points come first, from column C, then the upper chart's from column
  // B.
  const std::vector<device_point> points = marks(graph_marker::square);
  ASSERT_EQ(points.size(), 6U);
  // 1 to 1000 spans the lower half and 5100 to 6900 the upper one; equal distances show that the
  // halves are equally tall.
  EXPECT_NEAR(points[0].y - points[1].y, points[3].y - points[4].y, 1);
  // Even the lowest point of the upper chart is above the highest of the lower one.
  EXPECT_LT(points[3].y, points[1].y);
  EXPECT_NEAR(points[2].x, points[5].x, 1);
  EXPECT_EQ(pick(points[1]), "A2 C2");
  // Rendering must leave the stored type as it found it.
  EXPECT_EQ(graph.type, graph_type::control);
}

TEST_F(Kinds, ASurfaceKeepsEachHeightOnItsGridLinesWhenTheyAreSorted) {
  // The x values 3, 1, 2 are out of order, so column B has to move to the far end together with
  // its heights. The 9 must still be found as B3, at x 3 and y 2.
  fill_rows({". 3 1 2", "1 0 0 0", "2 9 0 0"});
  graph_def& graph = quick(graph_type::surface, "A1..D3");
  graph.datasets[0].shade_type = graph_shade::by_height;
  const auto peak = [&] {
    EXPECT_EQ(render(), "");
    // Three by two grid lines enclose two cells, each drawn as two triangles.
    EXPECT_EQ(picture->polygons.size(), 4U);
    return pick(picture->polygons.at(0).points[1]);
  };
  EXPECT_EQ(peak(), "B3 B3");
  EXPECT_NE(picture->polygons[0].color, picture->polygons[2].color);

  // With x and y exchanged the heights have to be read the other way round, and the peak is still
  // B3.
  std::swap(graph.datasets[0].x_range, graph.datasets[0].y_range);
  graph.rotate_theta = 0;
  EXPECT_EQ(peak(), "B3 B3");
}

TEST_F(Kinds, AContourMapHasALegendEntryForEachBand) {
  fill_rows({". 1 2", "1 1 1", "2 20 20"});
  graph_def& graph = quick(graph_type::contour, "A1..C3");
  graph.legend = 1;
  graph.datasets[0].shade_type = graph_shade::by_height;
  // Two ticks over 0 to 30 give the bands 0 to 15 and 15 to 30, and the heights 1 and 20 put one
  // side of the only cell in each.
  graph.z = {.auto_tick = 0, .ticks = 2, .auto_scale = 0, .scale_max = 30};
  ASSERT_EQ(render(), "");
  EXPECT_TRUE(texts().ends_with("Untitled 0-15 15-30")) << texts();
  const auto& shapes = picture->polygons;
  ASSERT_EQ(shapes.size(), 6U) << "two triangles, their parts above 15, and two samples";
  // The last two polygons are the legend's samples: the lower band's colour must match the whole
  // triangles, the upper band's the parts above 15.
  EXPECT_EQ(shapes[0].color, shapes[4].color);
  EXPECT_EQ(shapes[2].color, shapes[5].color);
  EXPECT_NE(shapes[4].color, shapes[5].color);

  // On a log scale the middle between 2 and 10 is the square root of 20, 4.47214.
  graph.z = {.log = 1, .auto_scale = 0, .scale_min = 2, .scale_max = 10};
  render();
  EXPECT_TRUE(texts().ends_with("2-4.47214 4.47214-10")) << texts();
}

TEST_F(Kinds, AnAnnotationStandsAtItsPositionByThePointItNames) {
  // The third annotation has no closing bracket; the rendering must get by without a report.
  fill_rows({"1 1", "2 100", "3 10", ".", "(2,100)high (3,10,1,1)low (1,2"});
  graph_def& graph = quick(graph_type::xy, "A1..B3");
  graph.y.log = 1;
  graph.datasets[0].anno_range = "A5..C5";
  ASSERT_EQ(render(), "");
  const std::vector<device_point> points = marks(graph_marker::square);
  EXPECT_NEAR(start_of("high").x, points.at(1).x + 3, 2);
  EXPECT_NEAR(start_of("high").y, points.at(1).y - 4, 2);
  // The two further numbers in the brackets put the text to the left of and below its point, where
  // "high" stands just right of and above its own.
  EXPECT_LT(start_of("low").x, points.at(2).x - 20);
  EXPECT_GT(start_of("low").y, points.at(2).y + 10);
}

TEST_F(Kinds, MostFormatsDecideWhetherAnAxisShowsDates) {
  fill_rows({"=@DATE(1995,1,10) 1", "=@DATE(1995,1,21) 2"});
  const attr_value date{static_cast<int>(cell_format::mm_dd_yy)};
  // A1 keeps its plain format. In A1..A2 one cell of two shows dates, which is not most, so the
  // axis has plain numbers.
  cell_prop_set(sheet, range("A2..A4"), attr_kind::format, date);
  graph_def& graph = quick(graph_type::xy, "A1..B2");
  render();
  EXPECT_TRUE(texts().starts_with("34")) << texts();

  // In A1..A5 three cells of five have the date format. The empty ones count as well, and the axis
  // changes to dates a week apart.
  graph.datasets[0] = {.x_range = "A1..A5", .y_range = "B1..B5"};
  render();
  EXPECT_TRUE(texts().starts_with("08-Jan-95 15-Jan-95 22-Jan-95")) << texts();
}

}  // namespace

/*
 * Fills the graph behind graph_defaults_get from the resources. Small readers turn a name into a
 * font, a colour index or a number, and read_axis and read_dataset use them to build whole parts.
 * One reading of the Y axis serves two axes, and one dataset is copied into every slot. Most
 * colours fall back on inherit, while the graph's own font, background and foreground have real
 * fallbacks.
 */
#include <cstdlib>

#include "engine/graphs/graph_def.h"
#include "ui/settings/resource_readers.h"

namespace norvu::inline ui {

namespace {

/// From `stem` followed by "Family", "Style" and "Size"; 0 stands for the graph's own font.
template <class Code = graph_code>
graph_font<Code> read_font(const std::string& stem, font_choice otherwise = {}) {
  // Family and style fall back on otherwise when their text is not recognised. The size does so
  // only for text that begins with d, as size_setting reads anything else as a number.
  const font_choice font = resource_font(stem, otherwise);
  return {font.family, font.style, font.size};
}

int read_color(const std::string& name) {
  // Gives an index into the sheet colours, not a Pixel. Anything outside 1 to max_color becomes
  // inherit.
  return resource_index(name, graph_color::inherit);
}

float read_real(const std::string& name) {
  // Text that does not start with a number gives 0.
  return std::strtof(resource_string(name).c_str(), nullptr);
}

graph_axis read_axis(const std::string& letter) {
  // With the letter X the names become defaultGraphXAxisLog, defaultGraphXTicks and so on.
  const std::string stem = "defaultGraph" + letter;
  graph_axis axis;
  axis.log = resource_flag(stem + "AxisLog", false);
  axis.axis_color = read_color(stem + "AxisColor");
  axis.grid_color = read_color(stem + "GridColor");
  axis.auto_tick = resource_flag(stem + "AxisAutoTick", true);
  // Not clamped: a missing number gives 0, and a negative one is kept.
  axis.ticks = resource_integer(stem + "Ticks");
  axis.minor_ticks = resource_integer(stem + "MinorTicks");
  axis.tick_color = read_color(stem + "TickColor");
  axis.tick_font = read_font(stem + "TickFont");
  axis.tick_out = resource_flag(stem + "TickOut", true);
  axis.grid_lines = resource_flag(stem + "GridLines", false);
  axis.exploded = resource_flag(stem + "Exploded", false);
  axis.auto_scale = resource_flag(stem + "AutoScale", true);
  // The limits are read even when auto_scale is on, so they are there if it is switched off.
  axis.scale_min = read_real(stem + "ScaleMin");
  axis.scale_max = read_real(stem + "ScaleMax");
  axis.label = resource_string(stem + "LabelString");
  axis.label_color = read_color(stem + "LabelColor");
  // This stem has no Graph in it: for X the names are defaultXLabelFontFamily,
  // defaultXLabelFontStyle and defaultXLabelFontSize.
  axis.label_font = read_font("default" + letter + "LabelFont");
  return axis;
}

int read_line_style() {
  using namespace graph_line;
  // Matched by word, because dashed, dotted and dot-dashed begin with the same letter.
  return resource_word<int>("defaultGraphLineStyle",
                            {{"solid", solid},
                             {"dashed", dashed},
                             {"dotted", dotted},
                             {"long dashed", long_dashed},
                             {"dot-dashed", dot_dashed}},
                            none);
}

int read_marker() {
  using namespace graph_marker;
  // The keys must stay distinct. Square has s, so short_dash goes by e, and diamond and
  // inverted_triangle are told apart as di and i.
  return resource_letter<int>("defaultGraphMarker",
                              {{"s", square},
                               {"c", circle},
                               {"t", triangle},
                               {"di", diamond},
                               {"i", inverted_triangle},
                               {"w", wall_street},
                               {"e", short_dash}},
                              none);
}

int read_fill_style() {
  using namespace graph_fill;
  // A grey is known by the first digit of its percentage: 25 is found under 2 and 100 under 1.
  return resource_letter<int>("defaultGraphFillStyle",
                              {{"s", solid},
                               {"0", grey_0},
                               {"2", grey_25},
                               {"5", grey_50},
                               {"7", grey_75},
                               {"1", grey_100}},
                              none);
}

graph_dataset read_dataset() {
  graph_dataset dataset;
  dataset.legend_color = read_color("defaultGraphLegendColor");
  // The template argument makes this a graph_font of plain int, where the axis fonts use
  // graph_code.
  dataset.legend_font = read_font<int>("defaultGraphLegendFont");
  dataset.annot_font = read_font<int>("defaultGraphAnnotFont");
  dataset.segment_type = resource_letter<int>(
      "defaultGraphSegmentType", {{"s", graph_segment::smoothed}, {"b", graph_segment::bar}},
      graph_segment::line);
  dataset.line_style = read_line_style();
  dataset.line_width =
      resource_word<int>("defaultGraphLineWidth",
                         {{"medium", graph_line_width::medium}, {"thick", graph_line_width::thick}},
                         graph_line_width::thin);
  dataset.line_color = read_color("defaultGraphLineColor");
  dataset.marker = read_marker();
  dataset.fill_style = read_fill_style();
  dataset.fill_color = read_color("defaultGraphFillColor");
  dataset.shade_type = resource_letter<int>(
      "defaultGraphShadeType", {{"d", graph_shade::light}, {"z", graph_shade::by_height}},
      graph_shade::none);
  return dataset;
}

}  // namespace

void graph_defaults_read() {
  graph_def& graph = graph_defaults_get();
  // One resource gives both the name and the title.
  graph.name = graph.title = resource_string("defaultGraphTitle");
  // Read as a whole number and then widened, so 6.5 becomes 6.
  graph.width = static_cast<float>(resource_integer("defaultGraphWidth"));
  graph.height = static_cast<float>(resource_integer("defaultGraphHeight"));
  graph.title_font = read_font("defaultGraphTitleFont");
  graph.title_color = read_color("defaultGraphTitleColor");
  graph.live_redraw = resource_flag("defaultGraphLiveRedraw", false);
  graph.legend = resource_flag("defaultGraphLegend", false);
  graph.skew = resource_flag("defaultGraphSkew", false);
  graph.three_d = resource_flag("defaultGraph3D", false);
  // Other fonts of the graph refer to this one with 0, so it gets a real family and style to fall
  // back on. The 14 points apply only when the size text begins with d.
  graph.font = read_font("defaultGraphFont", {.family = font_families::helvetica,
                                              .style = font_styles::bold,
                                              .size = font_size_of_points(14)});
  // These two fall back on real colours and not on inherit.
  graph.background_color = resource_index("defaultGraphBackgroundColor", graph_color::white);
  graph.foreground_color = resource_index("defaultGraphForegroundColor", graph_color::black);
  graph.x = read_axis("X");
  // The auxiliary axis has no resources of its own and starts as a copy of Y.
  graph.y = graph.yaux = read_axis("Y");
  graph.z = read_axis("Z");
  // Read once and copied to each slot, so the datasets all start alike.
  graph.datasets.fill(read_dataset());
}

}  // namespace norvu::inline ui

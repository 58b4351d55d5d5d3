/*
 * Stands in for a display when charts are drawn: each drawing call appends a copy of its arguments
 * to a public list, which a test reads afterwards. Lines, polygons and markers share one record
 * type, so the list that holds a shape tells its kind. Questions about size, colours and text are
 * answered from fields that a test may set and from the printer's tables. A clear empties the
 * lists, so they show what was drawn since the last one.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "charts/chart_surface.h"
#include "engine/graphs/graph_def.h"
#include "engine/graphs/graph_size.h"
#include "files/print/color_table.h"
#include "files/print/font_metrics.h"

namespace norvu::test {

/// A chart surface without a display, which notes what is drawn on it. Its fonts measure as the
/// printer's do, at one pixel to the point.
class recording_surface : public chart_surface {
 public:
  static constexpr device_size character{7, 15};

  struct shape {
    std::vector<device_point> points;
    color_cell color;
    int style;  ///< The number of the line style, fill pattern or marker.
  };
  // The colour of a text is not kept, so a test can check its place, direction and font but not
  // its colour.
  struct label {
    std::string text;
    device_point start;
    bool vertical;
    chart_font font;
  };

  explicit recording_surface(device_size size) : picture{size} {}
  // The graph's size is converted with the character cell above, so the same graph gives the same
  // pixel size on every run.
  explicit recording_surface(const graph_def& graph)
      : recording_surface{device_size{graph_pixel_length(graph.width, character.width),
                                      graph_pixel_length(graph.height, character.height)}} {}

  // Without a value here, size() reports none.
  std::optional<device_size> picture;
  std::vector<shape> lines;
  std::vector<shape> polygons;
  std::vector<shape> markers;
  std::vector<label> labels;
  std::vector<device_rect> clips;
  int finished = 0;
  /// How many more colours the display has room for.
  int free_colors = 1 << 24;

  bool blank() const { return lines.empty() && polygons.empty() && labels.empty(); }

  std::optional<device_size> size() override { return picture; }
  device_size character_size() override { return character; }
  bool monochrome() override { return false; }
  // The count drops with each request, even a refused one: starting from 2, two requests succeed,
  // the third fails and leaves -1. Setting it to 0 refuses the next request at once.
  bool allocate_color(color_rgb) override { return free_colors-- > 0; }

  text_metrics measure_text(std::string_view text, chart_font font) override {
    // The figures below come from the font that this gives back, not from the one asked for.
    const ps_font printed = ps_printable_font({font.family, font.style, font.size});
    const ps_face_measures& face = ps_metrics(printed.family, printed.style).measures;
    const int points = ps_point_size(printed.size);
    double width = 0;
    // Widths are in thousandths of the point size: 500 at 12 points adds 6 pixels. The sum stays
    // fractional and is rounded once at the end, so rounding errors do not pile up over a long
    // text. The unsigned character keeps bytes above 127 from becoming negative indexes.
    for (const unsigned char c : text) width += face.widths[c] * points / 1000.0;
    return {static_cast<int>(std::lround(width)), points * 9 / 10, points / 4};
  }

  color_rgb sheet_color(int index) override {
    // Colour parts run up to 65535 in the table and up to 1.0 on the surface.
    constexpr float full = 65535;
    const print_color color = color_table_get(index);
    return {color.red / full, color.green / full, color.blue / full};
  }

  // The counts of finished drawings and of free colours are left alone, so they run on over
  // several drawings.
  void clear(const color_cell&) override {
    lines = polygons = markers = {};
    labels.clear();
    clips.clear();
  }
  void set_clip(std::optional<device_rect> clip) override {
    // Lifting the clip leaves no entry; the list holds just the rectangles that were set.
    if (clip) clips.push_back(*clip);
  }
  void draw_lines(std::span<const device_point> points, const color_cell& color,
                  const line_style& style) override {
    // The points are copied, since a span does not own them and the caller may reuse its buffer.
    lines.push_back({{points.begin(), points.end()}, color, style.index});
  }
  void fill_polygon(std::span<const device_point> points, const color_cell& color,
                    const fill_pattern& pattern) override {
    polygons.push_back({{points.begin(), points.end()}, color, pattern.index});
  }
  void draw_marker(device_point at, const color_cell& color, const marker_style& marker) override {
    markers.push_back({{at}, color, marker.index});
  }
  void draw_text(device_point start, std::string_view text, bool vertical, const color_cell&,
                 chart_font font) override {
    labels.push_back({std::string{text}, start, vertical, font});
  }
  void finish() override { ++finished; }
};

}  // namespace norvu::test

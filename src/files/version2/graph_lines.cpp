/*
 * Rebuilds an old graph in a new graph record, one line at a time. Two letters at the front of a
 * line tell which part it describes and what it sets. The reader remembers the old kind of graph,
 * which texts it has begun and which datasets go without a line, because later lines are taken
 * according to these. So the general line has to come before the lines for ranges and markers that
 * depend on the kind.
 */
#include "files/version2/graph_lines.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/graphs/graph_fields.h"
#include "engine/graphs/graph_table.h"
#include "files/version2/line_pattern.h"
#include "files/version2/v2_codes.h"

namespace norvu::inline files {

namespace nv2 {
namespace {

std::string bounded(std::string_view text) {
  return std::string{text.substr(0, max_text_length)};
}

/// An angle of view must lie between 1 and 89 degrees; any other becomes 45.
float usable_angle(double radians) {
  return static_cast<float>(radians >= 0.017453 && radians <= 1.553317 ? radians : 0.785398);
}

graph_type type_of(graph_kind kind) {
  switch (kind) {
    case graph_kind::pie: return graph_type::pie;
    case graph_kind::surface: return graph_type::surface;
    case graph_kind::contour: return graph_type::contour;
    case graph_kind::polar: return graph_type::polar;
    // Lines, bars, histograms and hi-lo graphs share this type, and apply_kind tells them apart by
    // their datasets.
    default: return graph_type::xy;
  }
}

void read_axis(graph_axis& axis, std::string_view values) {
  int log = 0, auto_tick = 0, auto_scale = 0, style = 0, ticks = 0;
  int tick_out = 0, grid_lines = 0, exploded = 0;
  double low = 0, high = 0;
  // The numbers go into locals first, so a line that lacks one of them leaves the axis as it was.
  if (!match(values, "%:%:%:%:%:%:%:%:%:%", log, auto_tick, auto_scale, style, ticks, low, high,
             tick_out, grid_lines, exploded)) {
    return;
  }
  axis.log = log;
  axis.auto_tick = auto_tick;
  axis.auto_scale = auto_scale;
  axis.label_font.style = v2_font_style_to_v3(style);
  axis.ticks = ticks;
  axis.scale_min = graph_to_float(low);
  axis.scale_max = graph_to_float(high);
  axis.tick_out = tick_out;
  axis.grid_lines = grid_lines;
  axis.exploded = exploded;
}

/// The highs and lows of an old hi-lo graph stand on either side of its values.
void derive_high_and_low(graph_dataset& dataset) {
  const std::optional<packed_range> values = range_parse(dataset.y_range);
  if (!values) return;
  const auto moved = [&](cell_offset by) {
    return range_to_text(range_make(values->first() + by, values->last() + by, values->flags()));
  };
  // Values in B2:B10 get highs from C2:C10 and lows from A2:A10; those in a single row, such as
  // B2:F2, get them from B3:F3 and B1:F1.
  const cell_offset aside = values->rows() > 1 ? cell_offset{0, 1} : cell_offset{1, 0};
  dataset.max_range = moved(aside);
  dataset.min_range = moved(-aside);
}

}  // namespace

graph_reader::graph_reader(sheet_id sheet, std::string_view name)
    : graph_{graph_lookup(sheet, graph_new(sheet))} {
  if (graph_ != nullptr) graph_->name = bounded(name);
}

bool graph_reader::read(std::string_view line) {
  char kind = '\0';
  char item = '\0';
  const std::optional<std::string_view> values = match(line, ":%:%:", kind, item);
  // A line of another form, or one without a graph to fill, is passed over; only an unknown first
  // letter gives false. In ":g:t:Sales" the kind is g, the item t and the value Sales.
  if (!values || graph_ == nullptr) return true;

  if (kind == 'g') {
    if (item == 'g') read_general(*values);
    if (item == 't') add_line(graph_->title, *values);
  } else if (kind == 'r') {
    read_dataset_text(item, *values);
    read_dataset_codes(item, *values);
  } else if (kind == 'x' || kind == 'y' || kind == 'z') {
    graph_axis& axis = kind == 'x' ? graph_->x : kind == 'y' ? graph_->y : graph_->z;
    if (item == 'g') read_axis(axis, *values);
    if (item == 't') add_line(axis.label, *values);
  } else {
    return false;
  }
  return true;
}

void graph_reader::add_line(std::string& text, std::string_view line) {
  // The first line replaces the text and later ones are joined to it by line breaks. Texts are
  // told apart by address, so they must not move while the graph is being read.
  if (std::ranges::find(begun_texts_, &text) != begun_texts_.end()) {
    text = bounded((text + '\n').append(line));
  } else {
    text = bounded(line);
    begun_texts_.push_back(&text);
  }
}

void graph_reader::read_general(std::string_view values) {
  int kind = 0, style = 0, shade = 0, live_redraw = 0, legend = 0;
  double theta = 0, phi = 0;
  if (!match(values, "%:%:%:%:%:%:%", kind, style, shade, live_redraw, legend, theta, phi)) return;

  kind_ = static_cast<graph_kind>(kind);
  apply_kind();
  for (int i = 0; i < old_dataset_count; ++i) graph_->datasets[i].shade_type = shade;
  graph_->live_redraw = live_redraw;
  graph_->legend = legend;
  graph_->title_font.style = v2_font_style_to_v3(style);
  graph_->rotate_theta = usable_angle(theta);
  // This angle is kept negative: -0.5 stays as it is, while 0.5 is out of range and becomes
  // -0.785398.
  graph_->rotate_phi = -usable_angle(-phi);
}

void graph_reader::apply_kind() {
  graph_->type = type_of(kind_);
  if (kind_ == graph_kind::surface) graph_->three_d = 1;
  if (kind_ == graph_kind::contour) graph_->three_d = 0;
  if (graph_->type != graph_type::xy) return;

  for (int i = 0; i < old_dataset_count; ++i) {
    graph_dataset& dataset = graph_->datasets[i];
    if (kind_ == graph_kind::histogram) dataset.hist = 1;
    if (kind_ == graph_kind::hi_lo) dataset.line_style = graph_line::none;
    // The line is taken away from each old dataset of a hi-lo graph, but only the first gets a
    // segment type here and a marker below.
    if (kind_ == graph_kind::hi_lo && i > 0) continue;
    dataset.segment_type = kind_ == graph_kind::bar ? graph_segment::bar : graph_segment::line;
  }
  if (kind_ == graph_kind::hi_lo) graph_->datasets[0].marker = graph_marker::wall_street;
}

/// The lines that give one dataset a range or its legend.
void graph_reader::read_dataset_text(char item, std::string_view values) {
  std::string_view range;
  // This line has no dataset number. It gives the heights of a surface or contour graph, and the
  // `anno_range` of any other.
  if (item == 'z' && match(values, "%", range)) {
    const bool has_heights =
        graph_->type == graph_type::surface || graph_->type == graph_type::contour;
    graph_dataset& first = graph_->datasets[0];
    (has_heights ? first.z_range : first.anno_range) = bounded(range);
    return;
  }

  int index = 0;
  const std::optional<std::string_view> rest = match(values, "%", index);
  if (!rest || index < 0 || index >= graph_dataset_count) return;
  graph_dataset& dataset = graph_->datasets[index];
  // What is left starts with the colon: "0:Sales" leaves ":Sales". The test keeps `substr` from
  // throwing when nothing is left.
  if (item == 'L') dataset.legend = bounded(rest->substr(rest->empty() ? 0 : 1));

  if (!match(*rest, ":%", range)) return;
  const bool is_hi_lo = kind_ == graph_kind::hi_lo;
  if (item == 'x' && (!is_hi_lo || index == 0)) dataset.x_range = bounded(range);
  if (item == 'y') dataset.y_range = bounded(range);
  // Must follow the line above, since highs and lows are worked out from the new y range.
  if (item == 'y' && is_hi_lo && index == 0) derive_high_and_low(dataset);
}

/// The lines that give a code to each of the first five datasets.
void graph_reader::read_dataset_codes(char item, std::string_view values) {
  std::array<int, old_dataset_count> codes{};
  if (!match(values, "%:%:%:%:%", codes[0], codes[1], codes[2], codes[3], codes[4])) return;

  const bool has_markers =
      kind_ == graph_kind::line || kind_ == graph_kind::pie || kind_ == graph_kind::polar;
  for (int i = 0; i < old_dataset_count; ++i) {
    graph_dataset& dataset = graph_->datasets[i];
    if (item == 'd') dataset.disabled = codes[i];
    // Other kinds ignore these codes, so a hi-lo graph keeps the marker that apply_kind gave it.
    if (item == 'm' && has_markers) dataset.marker = v2_dataset_code_to_v3(codes[i]);
    if (item == 'l') {
      dataset.line_style = without_line_[i] ? graph_line::none : v2_line_style_to_v3(codes[i]);
    }
    if (item == 'f') {
      dataset.segment_type = v2_segment_to_v3(codes[i]);
      // Remembered for a later `l` line, which then does not give this dataset a line again.
      without_line_[i] = dataset.segment_type == v2_segment_without_line;
    }
  }
}

}  // namespace nv2

}  // namespace norvu::inline files

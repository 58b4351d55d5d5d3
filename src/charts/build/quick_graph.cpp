/*
 * Turns a selection of cells into a graph in two steps: style first, then ranges. The old ranges
 * are cleared, and every dataset gets the style of the kind, varied by its index where both the
 * kind's rule and the sheet's options allow it. The selection is then clipped to the used area and
 * written into the datasets as range texts. A histogram takes the whole block, surfaces and
 * contour maps split it into two edges and the heights, and the other kinds take it line by line.
 * Clearing comes before the kind is checked, so an unknown kind ends with cleared ranges but its
 * earlier style.
 */
#include "charts/build/quick_graph.h"

#include <algorithm>
#include <span>

#include "charts/style/color.h"
#include "engine/graphs/graph_def.h"
#include "engine/graphs/graph_table.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"

namespace norvu::inline charts {

namespace {

/// What a kind gives a style field: `plain`, unless the field may vary and the options say so.
struct style_rule {
  int plain;
  bool may_vary = true;
};

constexpr style_rule always(int value) {
  return {value, false};
}

// The defaults serve the kinds that have no case in `style_of`, and fill the fields that a case
// leaves out. Such fields may vary.
struct kind_style {
  style_rule marker{graph_marker::none};
  style_rule line_color{graph_color::inherit};
  style_rule line_style{graph_line::solid};
  style_rule fill_style{graph_fill::none};
  style_rule fill_color{graph_color::inherit};
};

kind_style style_of(graph_type type) {
  constexpr style_rule no_marker = always(graph_marker::none);
  constexpr style_rule foreground = always(graph_color::inherit);
  constexpr style_rule filled{graph_fill::solid};
  switch (type) {
    case graph_type::surface:
    case graph_type::contour:
      // Every field is fixed, so the options have no effect on these two kinds.
      return {no_marker, foreground, always(graph_line::solid), always(graph_fill::solid),
              always(graph_color::first_series)};
    case graph_type::pie:
      return {.marker = no_marker, .line_color = foreground, .fill_style = filled};
    case graph_type::bar:
    case graph_type::stacked_bar: return {.marker = no_marker, .fill_style = filled};
    case graph_type::hi_lo:
      return {.marker = always(graph_marker::wall_street), .line_style = {graph_line::none}};
    case graph_type::histogram:
      return {.marker = no_marker, .line_style = always(graph_line::solid), .fill_style = filled};
    case graph_type::scatter:
      return {.marker = {graph_marker::square},
              .line_style = always(graph_line::none),
              .fill_style = always(graph_fill::none),
              .fill_color = foreground};
    case graph_type::box:
      return {.marker = {graph_marker::wall_street}, .line_style = {graph_line::none}};
    case graph_type::stacked_xy: return {.fill_style = filled};
    default: return {};
  }
}

/// The codes from `first` to `last`, which datasets take in turn.
struct code_cycle {
  int first;
  int last;

  // Both ends belong to the cycle. If the codes ran from 2 to 5, index 5 would give 2 + 5 % 4 = 3.
  // The index must not be negative.
  constexpr int at(int index) const { return first + index % (last - first + 1); }
};

constexpr code_cycle varied_markers{graph_marker::square, graph_marker::inverted_triangle};
constexpr code_cycle varied_line_styles{graph_line::solid, graph_line::dot_dashed};
constexpr code_cycle varied_fills{graph_fill::solid, graph_fill::grey_100};

void qgraph_dataset_style(graph_dataset& dataset, int index, const kind_style& style,
                          const new_graph_options& options) {
  const auto choose = [](style_rule rule, bool vary, int varied) {
    return rule.may_vary && vary ? varied : rule.plain;
  };
  dataset.marker = choose(style.marker, options.vary_markers, varied_markers.at(index));
  dataset.line_color = choose(style.line_color, options.vary_line_colors, series_color(index));
  dataset.line_style =
      choose(style.line_style, options.vary_line_styles, varied_line_styles.at(index));
  dataset.fill_style = choose(style.fill_style, options.vary_fill_styles, varied_fills.at(index));
  dataset.fill_color = choose(style.fill_color, options.vary_fill_colors, series_color(index));
}

// The tests are not exclusive: a histogram gets bar segments and then the histogram setting as
// well. For a kind that no test names, the segment types stay as they are.
void set_segments(graph_def& graph, graph_type type) {
  if (type == graph_type::xy || type == graph_type::polar || type == graph_type::stacked_xy) {
    graph_set_all_datasets_segment_type(graph, graph_segment::line);
  }
  if (type == graph_type::bar || type == graph_type::stacked_bar || type == graph_type::histogram) {
    graph_set_all_datasets_segment_type(graph, graph_segment::bar);
  }
  if (type == graph_type::histogram) graph_set_all_datasets_hist(graph, 1);
}

constexpr graph_range_member y_only[] = {&graph_dataset::y_range};
constexpr graph_range_member control_pair[] = {&graph_dataset::y_range,
                                               &graph_dataset::varlo_range};
// The order is that of the selected lines. A box graph takes all six and a hi-lo graph the first
// three, so those three must stay in front.
constexpr graph_range_member low_to_high[] = {
    &graph_dataset::min_range,   &graph_dataset::y_range,   &graph_dataset::max_range,
    &graph_dataset::varlo_range, &graph_dataset::med_range, &graph_dataset::varhi_range};

/// The ranges that follow the X range in the selection, dataset after dataset.
std::span<const graph_range_member> series_of(graph_type type) {
  if (type == graph_type::box) return low_to_high;
  if (type == graph_type::hi_lo) return std::span{low_to_high}.first(3);
  if (type == graph_type::control) return control_pair;
  return y_only;
}

bool series_run_down_columns(packed_range cells, graph_type type) {
  // One or two cells are cut into single cells. Two side by side go by columns and two on top of
  // each other by rows, so that one becomes the X range and the other the Y range.
  if (cells.area() <= 2) return cells.rows() < cells.cols();
  const int rows = cells.rows();
  // Series normally run along the longer side, and a square block goes by columns. Kinds with
  // several series per dataset accept more columns: with 2 rows and 9 columns a box graph is cut
  // by columns, as 9 <= 11, but an XY graph by rows, as 9 > 2.
  return cells.cols() <= (type == graph_type::box       ? 6 * rows - 1
                          : type == graph_type::control ? 2 * rows - 1
                                                        : rows);
}

std::string block_text(cell_address first, cell_address last) {
  // Corners in the wrong order mean that there are no cells, as for the heights of a selection of
  // one row. The range text is then empty.
  if (first.row > last.row || first.col > last.col) return {};
  return range_to_text(range_make(first, last));
}

void cut_into_series(graph_def& graph, packed_range cells) {
  const sheet_axis axis =
      series_run_down_columns(cells, graph.type) ? sheet_axis::column : sheet_axis::row;
  const auto line_text = [&](int line) {
    cell_address first = cells.first(), last = cells.last();
    last.along(axis) = first.along(axis) += line;
    return block_text(first, last);
  };

  const auto series = series_of(graph.type);
  const int per_dataset = static_cast<int>(series.size());
  // A single line is taken as the Y range, without an X range, and the loop below does not run.
  // Kinds that need several series per dataset get no range from it.
  if (cells.length(axis) == 1 && per_dataset == 1) graph.datasets.front().y_range = line_text(0);
  // One line is set aside for X. Lines beyond what the datasets can hold are dropped.
  const int count = std::min(cells.length(axis) - 1, per_dataset * graph_dataset_count);
  for (int i = 0; i < count; ++i) {
    graph_dataset& dataset = graph.datasets[i / per_dataset];
    // Each dataset that gets a series refers to the same X line.
    dataset.x_range = line_text(0);
    dataset.*series[i % per_dataset] = line_text(i + 1);
  }
}

// The top row holds X, the left column Y and the rest the heights; the corner cell is in none of
// them. A1:D5 gives B1:D1, A2:A5 and B2:D5.
void cut_into_grid(graph_dataset& dataset, packed_range cells) {
  const cell_address corner = cells.first(), last = cells.last();
  dataset.x_range = block_text({corner.row, corner.col + 1}, {corner.row, last.col});
  dataset.y_range = block_text({corner.row + 1, corner.col}, {last.row, corner.col});
  dataset.z_range = block_text({corner.row + 1, corner.col + 1}, last);
}

}  // namespace

void qgraph_build(sheet_id sheet, int number, packed_range selection, graph_type type) {
  graph_def& graph = *graph_lookup(sheet, number);
  for (graph_dataset& dataset : graph.datasets) {
    for (const graph_range_member range : graph_dataset_ranges) {
      // `anno_range` is spared, so it outlasts the change to another selection.
      if (range != &graph_dataset::anno_range) (dataset.*range).clear();
    }
  }
  graph.skew = type == graph_type::bar;
  if (!graph_type_is_kind(type)) return;

  graph.type = type;
  set_segments(graph, type);
  for (int index = 0; index < graph_dataset_count; ++index) {
    qgraph_dataset_style(graph.datasets[index], index, style_of(type),
                         sheet_get_new_graph_options(sheet));
  }

  // The style is already set here, so it holds even when the selection has no used cells.
  const auto cells = range_clip_to_used(sheet, range_normalize(selection));
  if (!cells) return;
  if (type == graph_type::histogram) {
    graph.datasets.front().x_range = range_to_text(*cells);
  } else if (type == graph_type::surface || type == graph_type::contour) {
    cut_into_grid(graph.datasets.front(), *cells);
  } else {
    cut_into_series(graph, *cells);
  }
}

}  // namespace norvu::inline charts

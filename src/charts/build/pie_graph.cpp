/*
 * Draws a pie for each drawn dataset, lays the pies out in rows and puts the graph's title above
 * them. The slices of a dataset are summed first, and the sum turns each number into its part of
 * the circle; without a usable sum the dataset gives an empty drawing. Slices follow one another
 * by angle, in radians from 0. Each wedge goes into the list together with a second polygon that
 * carries its cells, and with its label.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "charts/build/builders.h"
#include "charts/build/frame.h"
#include "charts/build/legend.h"
#include "charts/chart_error.h"
#include "charts/objects/label.h"
#include "charts/objects/link.h"
#include "charts/objects/point.h"
#include "charts/objects/polygon.h"

namespace norvu::inline charts {

namespace {

// A pie has its centre at the origin and a radius of 1.
constexpr double explode_distance = 0.2;
// Measured from the slice's own centre, so the label of a pulled-out slice moves with it.
constexpr double label_radius = 1.2;

// A tenth of the left box's width and a tenth of the next one's make up the gap, so it grows with
// both.
constexpr alignment next_in_row{{1.1, 0.5}, {-0.1, 0.5}, false, true};
constexpr alignment next_row{{0.5, -0.1}, {0.5, 1.1}};

/// Nothing, after a report, when the slices make no pie.
std::optional<double> sum_of_slices(const data_vector& slices) {
  double sum = 0;
  for (const data_entry& slice : slices.entries) {
    // Entries that are not numbers add nothing to the sum and do not spoil the pie.
    if (slice.kind != entry_kind::number) continue;
    if (slice.number < 0) {
      graph_error(report_level::notice_once, {}, message::pie_negative_data);
      return std::nullopt;
    }
    sum += slice.number;
  }
  // Too large a sum is reported but still used; a negative slice or a sum of zero ends the pie.
  if (sum > chart_infinity) graph_error(report_level::notice_once, {}, message::pie_sum_too_large);
  if (sum != 0) return sum;
  graph_error(report_level::notice, {}, message::pie_sum_zero);
  return std::nullopt;
}

/// The sum of the slices from `first` to the next blank.
double sum_of_group(const data_vector& slices, int first) {
  double sum = 0;
  for (int i = first; i < slices.count() && !slices[i].skipped(); ++i) sum += slices[i].number;
  return sum;
}

/// The text extends away from the pie.
drawing slice_label(const chart_context& context, const std::string& name, double fraction,
                    const vec3& centre, double angle) {
  const graph_axis& settings = context.graph.x;
  // On the left half the text's right edge meets the anchor, on the right half its left edge. An
  // angle of 2 lies between 1.57 and 4.71, so that text ends at the anchor.
  const bool on_the_left = angle >= chart_pi / 2 && angle <= 3 * chart_pi / 2;
  return link_new(
      tack_func{vec3_polar(centre, label_radius, angle)},
      label_text_make(context.surface, fmt::format("{}\n^({:.1f}%)", name, fraction * 100),
                      context.style(settings.label_color, settings.label_font)),
      {{0, 0}, {on_the_left ? 1.0 : 0.0, 0.5}});
}

/// Blanks among the slices alternately pull the following ones out and put them back.
displist_func slices_of(const chart_context& context, const dataset_data& data, double sum) {
  displist_func slices;
  double start = 0;
  int slice = 0;
  bool pulled_out = false;
  vec3 centre;
  for (int i = 0; i < data.y.count(); ++i) {
    if (data.y[i].skipped()) continue;
    // Tested at the first slice after a blank, so several blanks in a row switch just once. A
    // blank at the very start pulls out the first group.
    if (i > 0 && data.y[i - 1].skipped()) {
      pulled_out = !pulled_out;
      // Half the angle that the group covers, added to its start. A group of 25 in a sum of 100
      // that starts at 0 has its middle at pi / 4, and all its slices share the centre 0.2 away in
      // that direction.
      const double middle = start + sum_of_group(data.y, i) / sum * chart_pi;
      centre = pulled_out ? vec3_polar({}, explode_distance, middle) : vec3{};
    }
    const double fraction = data.y[i].number / sum;
    const double end = start + fraction * 2 * chart_pi;
    // Counts the slices drawn, not the entries, so a blank uses up no colour.
    const color_cell color = context.color(series_color(slice++));
    const poly_func wedge =
        wedge_new(centre, 1, start, end, data.brush, {data.fill.pattern, color});
    slices.append(wedge);
    slices.append(
        selpoly_func{wedge, {data_vector_cell_of(data.x, i), data_vector_cell_of(data.y, i)}});
    slices.append(slice_label(context, data.x[i].text, fraction, centre, (start + end) / 2));
    start = end;
  }
  return slices;
}

drawing pie_dataset_draw(const chart_context& context, const dataset_data& data) {
  const auto sum = sum_of_slices(data.y);
  if (!sum) return {};
  drawing slices = slices_of(context, data, *sum);
  return link_new(std::move(slices),
                  label_text_make(context.surface, context.graph.datasets[data.index].legend,
                                  legend_style(context, data)),
                  align::below);
}

/// Each is placed by the box of all those before it.
drawing chained(std::span<drawing> parts, const alignment& where) {
  if (parts.empty()) return {};
  drawing chain = std::move(parts.front());
  for (drawing& part : parts.subspan(1)) chain = link_new(std::move(chain), std::move(part), where);
  return chain;
}

// `per_row` must be at least 1 when there are pies, since it is the step of the loop. The last row
// may be shorter than the others.
drawing pie_grid(std::span<drawing> pies, std::size_t per_row) {
  std::vector<drawing> rows;
  for (std::size_t first = 0; first < pies.size(); first += per_row) {
    rows.push_back(
        chained(pies.subspan(first, std::min(per_row, pies.size() - first)), next_in_row));
  }
  return chained(rows, next_row);
}

}  // namespace

drawing pie_graph_build(const chart_context& context) {
  std::vector<drawing> pies;
  for (int index = 0; index < graph_dataset_count; ++index) {
    const dataset_data data = dataset_new(context, index);
    if (data.drawn) pies.push_back(pie_dataset_draw(context, data));
  }
  const int active = graph_count_active(context.graph, graph_dataset_count);
  // The root, rounded up, keeps the layout close to a square: 5 pies give ceil(2.24) = 3 per row,
  // so one row of 3 and one of 2.
  const auto per_row = static_cast<std::size_t>(std::ceil(std::sqrt(active)));
  return link_new(displist_of(pie_grid(pies, per_row)), graph_title(context), align::above);
}

}  // namespace norvu::inline charts

/*
 * Turns the values in `data.x` into a histogram. The span comes from the data or from the axis, is
 * divided into equal bins, and the values are counted before `data.x` is overwritten with the left
 * edges and `data.y` with the counts.
 */
#include "charts/data/histogram.h"

#include <algorithm>
#include <cmath>

#include "charts/chart_error.h"
#include "charts/scale/axis_limits.h"
#include "engine/base/number.h"

namespace norvu::inline charts {

namespace {

constexpr int default_bin_count = 10;

/// 0..0 when there are only skips.
value_range extremes(const data_vector& values) {
  // The box serves as a running minimum and maximum, with the values as its X coordinates.
  box3d box;
  for (const data_entry& entry : values.entries) {
    if (!entry.skipped()) box = box3d_extend(box, {entry.value(), 0});
  }
  return box.valid ? box3d_range(box, &vec3::x) : value_range{0, 0};
}

/// An empty bin has no place on a logarithmic axis.
data_entry count_entry(int bin, int count, bool log) {
  if (log && count == 0) return {entry_kind::skip, bin};
  // On a logarithmic axis a count of 100 is stored as 2.
  return {entry_kind::number, bin, chart_float(log ? std::log10(count) : count)};
}

}  // namespace

void histogram_bin(const graph_def& graph, dataset_data& data, std::string_view name) {
  const value_range bounds = graph.x.auto_scale ? extremes(data.x) : gr_log_range(graph.x, "X");
  int bins = graph.x.ticks;
  if (bins == 0) {
    graph_error(report_level::notice, name, message::histogram_bins_missing);
    bins = default_bin_count;
  }
  float width = chart_float((double{bounds.max} - bounds.min) / bins);
  if (width == 0) {
    graph_error(report_level::notice, name, message::histogram_data_constant);
    // Avoids dividing by zero below; values equal to the lower bound then fall into the first bin.
    width = 1;
  }

  std::vector<int> counts(bins);
  for (const data_entry& entry : data.x.entries) {
    if (entry.skipped()) continue;
    // The greatest value would land one past the end: for 0 to 50 in 10 bins, 50 / 5 is 10, which
    // is held to bin 9.
    ++counts[std::clamp(num_to_int((double{entry.value()} - bounds.min) / width), 0, bins - 1)];
  }

  // Taken before `data.x` is replaced. Bins have no cells of their own, so both vectors refer to
  // the first source cell.
  const packed_range source = range_make_cell(data.x.range.first());
  data.x = {.range = source, .log = data.x.log, .value_kind = data.x.value_kind};
  data.y = {.range = source, .log = graph.y.log != 0};
  for (int bin = 0; bin < bins; ++bin) {
    const float left_edge = chart_float(bounds.min + bin * double{width});
    data.x.entries.push_back({entry_kind::number, bin, left_edge});
    data.y.entries.push_back(count_entry(bin, counts[bin], data.y.log));
  }
}

}  // namespace norvu::inline charts

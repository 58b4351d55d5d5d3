/*
 * Turns one dataset into a drawing in the coordinates of its own data, and afterwards adds its
 * markers. Bars and lines part ways in `xy_dataset_draw`: bars become rectangles down to 0, while
 * a `line_plotter` gathers points into runs that a skip ends. The markers come in a second call
 * because they are tested against the frame's box, which is only known once the drawings have been
 * measured. Both passes move X by the same `skew_shift`, so a marker falls on its point of the
 * line. Pick targets tie what is drawn to the cells it was read from.
 */
#include "charts/build/xy_series.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "charts/chart_error.h"
#include "charts/objects/marker.h"
#include "charts/objects/point.h"
#include "charts/objects/polygon.h"

namespace norvu::inline charts {

namespace {

// Half-widths, as parts of the least spacing of the X values.
constexpr double bar_half_width = 0.35;
constexpr double skewed_bars_half_width = 0.245;  ///< Of all datasets together.
constexpr double box_half_width = 0.1;

/// How far a skewed dataset stands beside its X values.
double skew_shift(const dataset_data& data) {
  if (!data.skew) return 0;
  // Centres the datasets around the X value. With three active ones, ordinals 0, 1 and 2 give
  // places -2, 0 and 2, so the outer two stand 2/3 of 0.35 spacings to either side. `place` is a
  // double, which keeps the division from truncating.
  const double place = 2 * data.active_ordinal - data.active_count + 1;
  return place / data.active_count * bar_half_width * min_x_spacing(data.x);
}

// The same index is used in both vectors, and callers loop over the count of one of them, so X and
// Y must have equally many entries.
bool plotted(const dataset_data& data, int i) {
  return !data.x[i].skipped() && !data.y[i].skipped();
}

// Optional vectors may be empty, so emptiness is tested before either is indexed.
bool both_present(const data_vector& low, const data_vector& high, int i) {
  return !low.empty() && !high.empty() && !low[i].skipped() && !high[i].skipped();
}

pick_info cells_of(const dataset_data& data, const data_vector& values, int i) {
  return {data_vector_cell_of(data.x, i), data_vector_cell_of(values, i)};
}

// `x` is passed in rather than read from the dataset, because it may already include the skew
// shift.
selpoint_func pick_point(const dataset_data& data, const data_vector& values, int i, double x) {
  return {{x, values[i].value()}, cells_of(data, values, i)};
}

/// Where a bar begins and ends, measured from its X value.
struct bar_extent {
  double left;
  double right;
};

bar_extent bar_extent_of(const chart_context& context, const dataset_data& data) {
  if (context.graph.type == graph_type::histogram) {
    // A histogram bar starts at its X value. This right edge only serves the last bar, which has
    // no successor and takes the width of the first interval, or 1 if it is alone.
    return {0, data.x.count() > 1 ? double{data.x[1].value()} - data.x[0].value() : 1};
  }
  const double spacing = min_x_spacing(data.x);
  // Two equal X values make the least spacing 0. All bars of the dataset then have no width, which
  // is reported rather than left unexplained.
  if (spacing <= 0) {
    graph_error(report_level::notice_once, fmt::format("data set {}", data.index + 1),
                message::bars_share_x);
  }
  // Skewed datasets share the width. With three of them and a spacing of 1, each bar is 2 * 0.245
  // / 3 = 0.163 wide while their centres are 0.233 apart, which leaves a gap between neighbours.
  const double half =
      spacing * (data.skew ? skewed_bars_half_width / data.active_count : bar_half_width);
  const double shift = skew_shift(data);
  return {shift - half, shift + half};
}

/// Shaded bars take their colour from their height.
class bar_fills {
 public:
  bar_fills(const chart_context& context, const dataset_data& data) : fill_{data.fill} {
    if (data.shade == graph_shade::none) return;
    ramp_ = gcolor_ramp_alloc(context.surface, data.shade, fill_.color.rgb);
    for (const data_entry& entry : data.y.entries) tallest_ = std::max(tallest_, entry.value());
  }

  fill_brush of(double height) const {
    if (!ramp_) return fill_;
    // Scales a height to the ramp: half the tallest value lands at half of `ramp_count`. The test
    // for 0 avoids a division by zero when the tallest bar has no height.
    const double position = tallest_ == 0 ? 0 : ramp_count / double{tallest_} * height;
    return {fill_.pattern, (*ramp_)[ramp_index(position)]};
  }

 private:
  fill_brush fill_;
  std::optional<color_ramp> ramp_;
  float tallest_ = -chart_infinity;
};

drawing xy_draw_bars(const chart_context& context, const dataset_data& data) {
  const bar_extent extent = bar_extent_of(context, data);
  const bar_fills fills{context, data};
  const bool adjoining = context.graph.type == graph_type::histogram;
  displist_func bars;
  for (int i = 0; i < data.x.count(); ++i) {
    if (!plotted(data, i)) continue;
    const double x = data.x[i].value(), y = data.y[i].value();
    // Histogram bars reach to the next X value, even if intervals differ in width, so that no gap
    // is left between them.
    const double right =
        adjoining && i + 1 < data.x.count() ? data.x[i + 1].value() : x + extent.right;
    // The bar starts at 0 in a stacked graph too. There `y` already includes the datasets below,
    // whose own bars are drawn later and cover the lower part.
    poly_func bar = rect_new({x + extent.left, 0}, {right, y}, data.brush, fills.of(y));
    // Built from `bar` before that is moved into the list.
    selpoly_func target{bar, cells_of(data, data.y, i)};
    bars.append(std::move(bar));
    bars.append(std::move(target));
  }
  return bars;
}

/// Draws a dataset point by point. A skip breaks its line, and the area under it.
class line_plotter {
 public:
  line_plotter(const chart_context& context, const dataset_data& data)
      : data_{data},
        line_brush_{data.brush},
        solid_{brush_solid(data.brush.width, data.brush.color)},
        polar_{context.graph.type == graph_type::polar},
        has_boxes_{!data.yvarlo.empty()},
        shift_{skew_shift(data)},
        box_reach_{has_boxes_ ? box_half_width * min_x_spacing(data.x) : 0} {
    // Only the line itself is smoothed. Boxes and hi-lo bars use `solid_`, which takes just width
    // and colour from the dataset's brush.
    line_brush_.spline = context.graph.datasets[data.index].segment_type == graph_segment::smoothed;
  }

  drawing plot() {
    // Several skips in a row are harmless, since ending an empty run does nothing. The call after
    // the loop draws the run that reaches the last point.
    for (int i = 0; i < data_.y.count(); ++i) plotted(data_, i) ? add_point(i) : end_run();
    end_run();
    // The order decides what covers what: areas lie at the bottom and lines on top.
    return displist_of(std::move(areas_), std::move(boxes_), std::move(hi_lo_bars_),
                       std::move(lines_));
  }

 private:
  void add_point(int i) {
    const double x = data_.x[i].value() + shift_;
    run_.emplace_back(x, data_.y[i].value());
    lines_.append(pick_point(data_, data_.y, i, x));
    if (both_present(data_.ylo, data_.yhi, i)) {
      hi_lo_bars_.append(
          line_segment({x, data_.ylo[i].value()}, {x, data_.yhi[i].value()}, solid_));
    }
    if (both_present(data_.yvarlo, data_.yvarhi, i)) {
      boxes_.append(rect_new({x - box_reach_, data_.yvarlo[i].value()},
                             {x + box_reach_, data_.yvarhi[i].value()}, solid_, data_.fill));
      boxes_.append(pick_point(data_, data_.yvarlo, i, x));
      boxes_.append(pick_point(data_, data_.yvarhi, i, x));
    }
  }

  void end_run() {
    if (run_.empty()) return;
    // A dataset with boxes spends its fill on them, so the area under its line stays empty.
    if (!has_boxes_ && !fill_pattern_is_none(*data_.fill.pattern)) {
      // Closes the run down to the base line: points (1, 3) and (2, 5) give the outline (1, 0),
      // (1, 3), (2, 5), (2, 0). The points are copied, as the line below still needs them.
      std::vector<vec3> outline{foot_of(run_.front())};
      outline.insert(outline.end(), run_.begin(), run_.end());
      outline.push_back(foot_of(run_.back()));
      areas_.append(poly_func{point_list{std::move(outline)}, {}, data_.fill});
    }
    // The exchange also leaves `run_` empty, ready for the points after the skip.
    lines_.append(line_func{point_list{std::exchange(run_, {})}, line_brush_});
  }

  // The area of a polar graph closes at the origin instead of at Y = 0.
  vec3 foot_of(const vec3& point) const { return polar_ ? vec3{} : vec3{point.x, 0}; }

  // A reference, so a plotter must not outlive the dataset it was made for.
  const dataset_data& data_;
  line_brush line_brush_;
  line_brush solid_;
  bool polar_;
  bool has_boxes_;
  double shift_;
  double box_reach_;
  std::vector<vec3> run_;
  displist_func areas_;
  displist_func boxes_;
  displist_func hi_lo_bars_;
  displist_func lines_;
};

/// With a tolerance of a thousandth of the range.
bool within(double value, value_range range) {
  // For a range of 0 to 50 this is 0.05, so a point that rounding puts at 50.01 still counts as
  // inside.
  const double tolerance = 0.001 * (double{range.max} - range.min);
  return value >= range.min - tolerance && value <= range.max + tolerance;
}

}  // namespace

drawing xy_dataset_draw(const chart_context& context, const dataset_data& data) {
  return data.bars ? xy_draw_bars(context, data) : line_plotter{context, data}.plot();
}

void xy_point_marks(const dataset_data& data, const box3d& box, displist_func& marks) {
  if (data.bars) return;
  const double shift = skew_shift(data);
  const bool hi_lo = !data.ylo.empty() && !data.yhi.empty();
  for (int i = 0; i < data.y.count(); ++i) {
    const double x = data.x[i].value() + shift;
    if (!plotted(data, i) || !within(x, box3d_range(box, &vec3::x))) continue;
    const auto visible = [&](const data_vector& values) {
      return !values.empty() && !values[i].skipped() &&
             within(values[i].value(), box3d_range(box, &vec3::y));
    };
    const auto mark = [&](const data_vector& values, const marker_style& marker) {
      if (!visible(values)) return;
      marks.append(mark_func{{x, values[i].value()}, marker, data.brush.color});
      // The points of `data.y` got their pick targets when the line was drawn. The test compares
      // addresses, so `values` must be the dataset's own vector and not a copy.
      if (&values != &data.y) marks.append(pick_point(data, values, i, x));
    };

    if (hi_lo) {
      // In a hi-lo dataset a point without both ends gets no marker at all, not even for its Y
      // value. The same holds when both ends lie outside the box.
      if (!both_present(data.ylo, data.yhi, i)) continue;
      if (!visible(data.ylo) && !visible(data.yhi)) continue;
      mark(data.ylo, marker_get(graph_marker::wall_street));
      mark(data.yhi, marker_get(graph_marker::wall_street));
    }
    mark(data.ymed, marker_filled(*data.marker));
    mark(data.y, *data.marker);
  }
}

}  // namespace norvu::inline charts

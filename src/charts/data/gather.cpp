/*
 * Reads a dataset's ranges into the vectors that its kind of graph needs. `dataset_gather` first
 * checks that there is something to read, then a `gatherer` picks the routine for the kind. The
 * routines parse their ranges, compare the sizes, and read cells only if `failed_` is still unset,
 * so a fault leaves the vectors empty. Most kinds share `series_over_x`, which takes a table of Y
 * series; pies, histograms and grids have routines of their own.
 */
#include "charts/data/gather.h"

#include <fmt/core.h>

#include <algorithm>

#include "charts/data/cell_reader.h"
#include "charts/data/histogram.h"

namespace norvu::inline charts {

namespace {

/// A grid takes memory for every position of its block, whether or not a cell is there.
constexpr int max_grid_points = 1 << 20;

/// A range that is plotted against X.
struct y_series {
  // Member pointers tie the vector to be filled to the text of its range, so that one loop can
  // serve several kinds.
  data_vector dataset_data::*vector;
  graph_range_member text;
  std::string_view name;
  bool optional = false;
};

constexpr y_series plain_y{&dataset_data::y, &graph_dataset::y_range, "Y"};
// Fills `y` like `plain_y`, but from the range that box graphs use for the lower variance.
constexpr y_series lower_control_y{&dataset_data::y, &graph_dataset::varlo_range, "Y"};

constexpr y_series hi_lo_series[] = {
    plain_y,
    {&dataset_data::ylo, &graph_dataset::min_range, "YLO"},
    {&dataset_data::yhi, &graph_dataset::max_range, "YHI"},
};

// Optional series may be left out; the others must parse, or the dataset fails.
constexpr y_series box_series[] = {
    plain_y,
    {&dataset_data::ylo, &graph_dataset::min_range, "YLO", true},
    {&dataset_data::yhi, &graph_dataset::max_range, "YHI", true},
    {&dataset_data::ymed, &graph_dataset::med_range, "YMEDIAN", true},
    {&dataset_data::yvarlo, &graph_dataset::varlo_range, "YLO VARIANCE"},
    {&dataset_data::yvarhi, &graph_dataset::varhi_range, "YHI VARIANCE"},
};

/// What messages call a kind.
std::string_view kind_name(graph_type type) {
  switch (type) {
    case graph_type::surface: return "surface graph";
    case graph_type::pie: return "piechart";
    case graph_type::polar: return "polar graph";
    case graph_type::bar: return "BAR graph";
    case graph_type::hi_lo: return "HILO graph";
    case graph_type::histogram: return "histogram";
    case graph_type::contour: return "contour graph";
    case graph_type::scatter: return "SCATTER graph";
    case graph_type::box: return "BOX graph";
    case graph_type::control_lower:
    case graph_type::control_upper: return "Corvanel graph";
    case graph_type::stacked_xy: return "STACKED XY graph";
    case graph_type::stacked_bar: return "STACKED BAR graph";
    default: return "XY graph";
  }
}

/// Whether any range is set that the kind looks for.
bool has_ranges(graph_type type, const graph_dataset& ranges) {
  const bool x_or_y = !ranges.x_range.empty() || !ranges.y_range.empty();
  switch (type) {
    case graph_type::histogram: return !ranges.x_range.empty();
    case graph_type::surface:
    case graph_type::contour: return x_or_y || !ranges.z_range.empty();
    case graph_type::control_lower:
    case graph_type::control_upper: return x_or_y || !ranges.varlo_range.empty();
    case graph_type::hi_lo:
    case graph_type::box:
      // The box table contains the hi-lo ranges too, so it serves both kinds.
      return x_or_y || std::any_of(std::begin(box_series), std::end(box_series),
                                   [&](const y_series& y) { return !(ranges.*y.text).empty(); });
    default: return x_or_y;
  }
}

// Converts in place: the angles become X and the radii Y. The radii are indexed by the count of
// the angles, which relies on the size check in `series_over_x`.
void polar_to_xy(data_vector& angles, data_vector& radii) {
  for (int i = 0; i < angles.count(); ++i) {
    // A pair is converted only when both halves are numbers, since a point needs both.
    if (angles[i].kind != entry_kind::number || radii[i].kind != entry_kind::number) continue;
    // The point is computed before either number is overwritten, because both inputs lie in the
    // vectors being changed.
    const vec3 point = vec3_polar({}, radii[i].number, angles[i].number);
    angles.entries[i].number = point.x;
    radii.entries[i].number = point.y;
  }
  data_vector_make_numeric(angles);
  data_vector_make_numeric(radii);
}

class gatherer {
 public:
  // `data.index` must be set already, as it selects the ranges and appears in the name used for
  // messages.
  gatherer(const graph_def& graph, dataset_data& data)
      : graph_{graph},
        ranges_{graph.datasets[data.index]},
        data_{data},
        name_{fmt::format("{} dataset {}", kind_name(graph.type), data.index)} {}

  bool gather() {
    switch (graph_type{graph_.type}) {
      case graph_type::surface:
      case graph_type::contour: return grid();
      case graph_type::pie: return pie();
      case graph_type::polar: return polar();
      case graph_type::histogram: return histogram();
      case graph_type::hi_lo: return categories_or_values(hi_lo_series);
      case graph_type::box: return categories_or_values(box_series);
      case graph_type::control_lower: return categories_or_values({&lower_control_y, 1});
      // The two bar kinds settle their skew and then leave the switch to be read like a plain XY
      // graph.
      case graph_type::bar: force_skew(true, message::skewing_enforced); break;
      case graph_type::stacked_bar: force_skew(false, message::skewing_ignored); break;
      default: break;
    }
    return categories_or_values({&plain_y, 1});
  }

 private:
  /// A faulty range gives an invalid one, and fails the dataset.
  packed_range parse(std::string_view text, unsigned shapes, std::string_view what) {
    const auto range =
        gather_parse_range(graph_.sheet, text, shapes, fmt::format("{} {}", name_, what));
    // The flag is never cleared, so parsing can go on to the remaining ranges and the caller can
    // test once at the end.
    failed_ |= !range;
    return range.value_or(packed_range{});
  }

  /// Only the first fault is reported.
  bool require(bool condition, message otherwise) {
    // An earlier failure keeps this one silent but still gives false, so a caller that tests the
    // result also catches ranges that did not parse.
    if (!failed_ && !condition) graph_error(report_level::notice, name_, otherwise);
    failed_ |= !condition;
    return !failed_;
  }

  data_vector read(packed_range range, const graph_axis& axis) const {
    return data_vector_read(graph_.sheet, range, axis.log);
  }

  void force_skew(bool skew, message warning) {
    // The warning appears only if the setting differs from what the kind demands.
    if (data_.skew != skew)
      graph_error_noflag(report_level::notice, kind_name(graph_.type), warning);
    data_.skew = skew;
  }

  /// Without an X range, the values are numbered from 1.
  bool series_over_x(std::span<const y_series> series, std::string_view x_name) {
    std::vector<packed_range> y_ranges;
    for (const y_series& y : series) {
      const std::string& text = ranges_.*y.text;
      // An omitted optional series gets an invalid range, which both loops below pass over; its
      // vector stays empty.
      y_ranges.push_back(y.optional && text.empty() ? packed_range{}
                                                    : parse(text, range_shape::line, y.name));
    }
    const bool numbered = ranges_.x_range.empty();
    // Without an X range the Y range is parsed in its place, to supply the count and the cells
    // that the numbers stand for. A Y range of five cells gives X values 1 to 5.
    const packed_range x =
        parse(numbered ? ranges_.y_range : ranges_.x_range, range_shape::line, x_name);
    for (const packed_range y : y_ranges) {
      if (y.valid()) require(y.area() == x.area(), message::xy_sizes_differ);
    }
    // Nothing has been read up to here, which is what keeps the vectors empty after a fault.
    if (failed_) return false;

    data_.x = numbered ? data_vector_generate(x, x.area(), graph_.x.log) : read(x, graph_.x);
    // The lower control graph is read by the auxiliary axis, so it is that axis which decides
    // about logarithms.
    const graph_axis& y_axis = graph_.type == graph_type::control_lower ? graph_.yaux : graph_.y;
    for (std::size_t i = 0; i < series.size(); ++i) {
      if (y_ranges[i].valid()) data_.*series[i].vector = read(y_ranges[i], y_axis);
    }
    return true;
  }

  bool categories_or_values(std::span<const y_series> series) {
    if (!series_over_x(series, "X")) return false;
    // Numeric X values are plotted where they are; texts are categories and go on to get end
    // slots.
    if (data_.x.all_numeric) return true;
    data_vector_add_end_slots(data_.x, entry_kind::text);
    for (const y_series& y : series) {
      // Each filled series grows along with X so that equal indices still belong together: three
      // categories now take entries 1 to 3 of five. An empty vector is an omitted series and must
      // stay empty.
      if (!(data_.*y.vector).empty()) data_vector_add_end_slots(data_.*y.vector, entry_kind::skip);
    }
    return true;
  }

  bool polar() {
    constexpr y_series radii{&dataset_data::y, &graph_dataset::y_range, "radial"};
    if (!series_over_x({&radii, 1}, "angular")) return false;
    polar_to_xy(data_.x, data_.y);
    return true;
  }

  bool pie() {
    const packed_range labels = parse(ranges_.x_range, range_shape::line, "label");
    const packed_range slices = parse(ranges_.y_range, range_shape::line, "slice");
    // Also false when one of the two ranges was faulty, so no separate test is needed before
    // reading.
    if (!require(labels.area() == slices.area(), message::pie_sizes_differ)) return false;
    data_.x = read(labels, graph_.x);
    // Labels are wanted as texts even where the cells hold numbers.
    data_vector_make_text(data_.x);
    data_.y = read(slices, graph_.y);
    return true;
  }

  bool histogram() {
    const packed_range range = parse(ranges_.x_range, range_shape::any, "X");
    if (failed_) return false;
    data_.x = data_vector_read_sparse(graph_.sheet, range, graph_.x.log);
    // Replaces the values just read by the bins' edges and puts the counts into `data_.y`.
    histogram_bin(graph_, data_, name_);
    return true;
  }

  /// The X values run along the block's columns, unless they stand in a column themselves.
  bool grid() {
    const packed_range z = parse(ranges_.z_range, range_shape::block, "Z");
    const bool has_x = !ranges_.x_range.empty(), has_y = !ranges_.y_range.empty();
    // The block stands in for a missing X or Y range, and later serves as the source of the
    // generated numbers.
    const packed_range x = has_x ? parse(ranges_.x_range, range_shape::line, "X") : z;
    // Y may not have the shape that X has: beside an X column, a Y column is refused. With no X
    // range the mask is 0 and takes nothing away.
    const unsigned x_shape = has_x && x.valid() ? range_shape_of(x) : 0;
    const packed_range y = has_y ? parse(ranges_.y_range, range_shape::line & ~x_shape, "Y") : z;

    const int nx = has_x ? x.area() : z.cols();
    const int ny = has_y ? y.area() : z.rows();
    // For a block of 4 rows and 6 columns, X in a row needs 6 cells and Y 4; X in a column needs 4
    // and Y 6.
    require(x_shape == range_shape::column ? nx == z.rows() && ny == z.cols()
                                           : nx == z.cols() && ny == z.rows(),
            message::xyz_sizes_differ);
    // Tested before the block is read, as reading is what takes the memory. A block of 1024 by
    // 1024 just passes.
    if (!require(z.area() <= max_grid_points, message::number_too_large)) return false;

    data_.x = has_x ? read(x, graph_.x) : data_vector_generate(z, nx, graph_.x.log);
    data_.y = has_y ? read(y, graph_.y) : data_vector_generate(z, ny, graph_.y.log);
    // Sorting moves the coordinates but keeps their ordinals, so the position at which each was
    // read is not lost.
    data_vector_sort_runs(data_.x);
    data_vector_sort_runs(data_.y);
    data_.z = read(z, graph_.z);
    return true;
  }

  const graph_def& graph_;
  const graph_dataset& ranges_;
  dataset_data& data_;
  std::string name_;
  bool failed_ = false;
};

}  // namespace

// A dataset without suitable ranges is turned away here without a report.
bool dataset_gather(const graph_def& graph, dataset_data& data) {
  return has_ranges(graph.type, graph.datasets[data.index]) && gatherer{graph, data}.gather();
}

}  // namespace norvu::inline charts

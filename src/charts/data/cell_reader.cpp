/*
 * Reads cells of a sheet into entries that can be plotted. A range text is first resolved and its
 * shape checked; then a `vector_reader` takes the cells one by one, and its `finish` settles what
 * depends on all of them. Bad cells are noted along the way and do not stop the reading.
 */
#include "charts/data/cell_reader.h"

#include <algorithm>
#include <cmath>

#include "charts/data/format_majority.h"
#include "engine/graphs/graph_ranges.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"

namespace norvu::inline charts {

namespace {

// Yields the logarithm itself on a log axis, so 1000 becomes 3. Zero and negative numbers are
// replaced before the logarithm is taken, which has no finite value for them. The size check comes
// last, as it applies to what is plotted.
float plottable(double number, bool log, cell_address at, cell_error_log& errors) {
  if (log && number <= 0) {
    errors.note(at, message::log_plot_not_positive);
    number = chart_epsilon;
  }
  if (log) number = std::log10(number);
  if (std::abs(number) < chart_infinity) return chart_float(number);
  errors.note(at, number < 0 ? message::number_too_small : message::number_too_large);
  return number < 0 ? -chart_infinity : chart_infinity;
}

class vector_reader {
 public:
  vector_reader(sheet_id sheet, packed_range range, bool log)
      : sheet_{sheet}, vector_{.range = range, .log = log} {}

  void read(cell_address at) {
    data_entry& entry =
        vector_.entries.emplace_back(gather_cell_entry(sheet_, at, vector_.log, errors_));
    // The place in the range, not in the vector: the two differ after a sparse read. In a range 3
    // columns wide, the third cell of the second row has ordinal 1 * 3 + 2 = 5.
    entry.ordinal = range_ordinal(vector_.range, at);
    has_text_ |= entry.kind == entry_kind::text;
  }

  // To be called once, after the last `read`, since it moves the vector out. Numbers can only be
  // turned into texts here, because a text may turn up after them.
  data_vector finish() {
    errors_.report();
    vector_.value_kind = format_majority(sheet_, vector_.range);
    if (has_text_) data_vector_make_text(vector_);
    return std::move(vector_);
  }

 private:
  sheet_id sheet_;
  data_vector vector_;
  cell_error_log errors_;
  bool has_text_ = false;
};

}  // namespace

unsigned range_shape_of(packed_range range) {
  if (range.rows() == 1) return range_shape::row;
  return range.cols() == 1 ? range_shape::column : range_shape::block;
}

std::optional<packed_range> gather_parse_range(sheet_id sheet, std::string_view text,
                                               unsigned shapes, std::string_view name) {
  const auto parsed = range_parse_or_name(sheet, text);
  if (!parsed || !parsed->valid()) {
    graph_error(report_level::notice, name, message::unspecified_or_invalid);
    return std::nullopt;
  }
  // Normalized before the shape is judged and before any caller counts positions from its first
  // cell.
  const packed_range range = range_normalize(*parsed);
  const unsigned shape = range_shape_of(range);
  if ((shape & shapes) != 0) return range;
  graph_error(report_level::notice, name,
              shape == range_shape::row      ? message::range_is_row
              : shape == range_shape::column ? message::range_is_column
                                             : message::range_is_block);
  return std::nullopt;
}

data_entry gather_cell_entry(sheet_id sheet, cell_address at, bool log, cell_error_log& errors) {
  const cell_value& value = cell_get_value(sheet, at);
  switch (value.kind()) {
    case value_kind::number:
      return {.kind = entry_kind::number, .number = plottable(value.number(), log, at, errors)};
    case value_kind::text:
      // An empty text counts as no entry. It would otherwise turn all numbers of the range into
      // texts.
      if (value.text().empty()) break;
      return {.kind = entry_kind::text, .text = std::string{value.text()}};
    case value_kind::error: errors.note(at, message::contains_error); break;
    case value_kind::graph: errors.note(at, message::unknown_graph_data); break;
    case value_kind::none:
    case value_kind::na:
    case value_kind::repeat: break;
  }
  // A default entry is a skip; blank and erroneous cells end up here alike.
  return {};
}

// Blank cells get entries too, so an entry's index equals its ordinal.
data_vector data_vector_read(sheet_id sheet, packed_range range, bool log) {
  vector_reader reader{sheet, range, log};
  for (int ordinal = 0; ordinal < range.area(); ++ordinal) {
    reader.read(range_address(range, ordinal));
  }
  return reader.finish();
}

// Visits only cells with contents, which suits large and mostly empty ranges. Entries must be
// placed by their ordinal, not by their index.
data_vector data_vector_read_sparse(sheet_id sheet, packed_range range, bool log) {
  vector_reader reader{sheet, range, log};
  for (const cell_address at : range_cells_by_rows(sheet, range, pool_mask::contents)) {
    reader.read(at);
  }
  return reader.finish();
}

}  // namespace norvu::inline charts

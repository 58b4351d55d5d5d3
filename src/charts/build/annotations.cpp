/*
 * Turns annotation cells such as "(3,4)peak" into text placed on the chart. For each dataset that
 * names a range, a reader goes through the cells, parses the leading numbers, converts them to
 * axis units and appends the text to one shared display list. Faults are collected per range and
 * reported after its last cell.
 */
#include <algorithm>
#include <cmath>

#include "charts/build/builders.h"
#include "charts/data/cell_reader.h"
#include "charts/objects/display_list.h"
#include "charts/objects/label.h"
#include "charts/objects/link.h"
#include "charts/objects/point.h"
#include "engine/base/number_text.h"
#include "engine/graphs/graph_ranges.h"
#include "engine/sheet/cell.h"

namespace norvu::inline charts {

namespace {

/// The numbers, at most four, of a text that begins "(x,y".
std::vector<double> leading_numbers(std::string_view text) {
  std::vector<double> numbers;
  // The expected separator is '(' once and ',' from then on. In "(3, 4)peak" the loop takes 3,
  // then 4, and stops because ")" is no comma.
  for (char before = '('; numbers.size() < 4 && text.starts_with(before); before = ',') {
    // The search starts behind the separator; when only blanks follow, npos is cut to the size and
    // the text becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n", 1), text.size()));
    const auto number = number_take(text);
    if (!number) break;
    numbers.push_back(std::clamp<double>(*number, -chart_infinity, chart_infinity));
  }
  return numbers;
}

class annotation_reader {
 public:
  annotation_reader(const chart_context& context, const graph_dataset& settings,
                    displist_func& annotations)
      : context_{context},
        style_{context.style(settings.annot_color, settings.annot_font)},
        annotations_{annotations} {}

  /// Positions that hold nothing are faults too, but cost nothing.
  void read(packed_range range) {
    int expected = 0;
    // Notes one fault per gap, at its last cell. With contents at ordinals 1 and 4 of five cells,
    // the faults fall on 0 and 3, and `expected` ends at 5.
    const auto skip_to = [&](int ordinal) {
      if (ordinal > expected) {
        errors_.note(range_address(range, ordinal - 1), message::annotation_not_string);
      }
      expected = ordinal + 1;
    };
    for (const cell_address at :
         range_cells_by_rows(context_.graph.sheet, range, pool_mask::contents)) {
      skip_to(range_ordinal(range, at));
      read_cell(at);
    }
    // Catches a gap at the end of the range, which no cell follows.
    skip_to(range.area());
    errors_.report();
  }

 private:
  void read_cell(cell_address at) {
    const data_entry entry = gather_cell_entry(context_.graph.sheet, at, false, errors_);
    if (entry.kind != entry_kind::text) return errors_.note(at, message::annotation_not_string);
    std::vector<double> numbers = leading_numbers(entry.text);
    if (numbers.size() < 2) return errors_.note(at, message::annotation_without_position);
    // Missing numbers become 0, so "(x,y)" puts the lower left corner of the box at the position.
    numbers.resize(4);
    const vec3 position{on_axis(numbers[0], context_.graph.x, at),
                        on_axis(numbers[1], context_.graph.y, at)};

    const std::size_t end = entry.text.find(')');
    if (end == std::string::npos) return;
    drawing text = label_text_make(context_.surface, entry.text.substr(end + 1), style_);
    // The point (u, v) of the box lands on the position: "(3,4,0.5,0)peak" centres the text just
    // above (3, 4).
    annotations_.append(link_new(tack_func{position}, label_box(std::move(text)),
                                 {{0.5, 0.5}, {numbers[2], numbers[3]}}));
  }

  // On a log axis 100 becomes 2. A value of 0 or less is noted and yields 0, where 1 lies, so the
  // text is still drawn.
  double on_axis(double value, const graph_axis& axis, cell_address at) {
    if (!axis.log) return value;
    if (value > 0) return std::log10(value);
    errors_.note(at, message::log_plot_not_positive);
    return 0;
  }

  const chart_context& context_;
  text_style style_;
  displist_func& annotations_;
  cell_error_log errors_;
};

}  // namespace

drawing graph_annotations_build(const chart_context& context) {
  displist_func annotations;
  for (const graph_dataset& settings : context.graph.datasets) {
    if (settings.anno_range.empty()) continue;
    const auto range = gather_parse_range(context.graph.sheet, settings.anno_range,
                                          range_shape::any, "graph annotation");
    if (range) annotation_reader{context, settings, annotations}.read(*range);
  }
  return annotations;
}

}  // namespace norvu::inline charts

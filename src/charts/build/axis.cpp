/*
 * Divides an axis into ticks and draws it. `axis_divide` settles the tick values and label texts,
 * and `axis_new` turns them into a line with marks, labels and a title, each linked to the one
 * before by an alignment that depends on the side. The two steps are separate, so a caller can use
 * the tick range to fix its plot box before drawing, and can draw one division several times.
 */
#include "charts/build/axis.h"

#include <algorithm>

#include "charts/chart_error.h"
#include "charts/objects/display_list.h"
#include "charts/objects/label.h"
#include "charts/objects/line.h"
#include "charts/objects/link.h"
#include "charts/objects/marker.h"
#include "charts/objects/point.h"
#include "charts/scale/tick_labels.h"

namespace norvu::inline charts {

namespace {

constexpr int fewest_ticks = 3;
constexpr int axis_line_width = 2;

/// More than fit on any picture; thousands of categories could otherwise ask for millions.
constexpr int most_minor_ticks = 100'000;

// Each alignment pairs a point of the object already placed with the point of the new object that
// goes there, in fractions of their boxes: (0, 0) is lower left and (1, 1) upper right.
struct axis_layout {
  bool vertical;
  alignment tick;   ///< Of a tick mark on its place.
  alignment label;  ///< Of a label on its tick mark.
  alignment title;  ///< Of the title on all the rest.
};

axis_layout layout_of(axis_side side, bool ticks_outside) {
  if (side == axis_side::bottom || side == axis_side::radius) {
    // The height within the mark that sits on the axis: 0 makes it rise into the plot, 1 makes it
    // hang below, and 0.5 makes it cross the line.
    const double hanging = !ticks_outside ? 0 : side == axis_side::radius ? 0.5 : 1;
    return {false, {{0.5, 0.5}, {0.5, hanging}}, {{0.5, -0.5}, {0.5, 1}}, align::below};
  }
  // The horizontal fraction that faces away from the plot. On the right, `outer` is 1 and `inner`
  // 0, so labels start at 1.5, half a mark's length beyond its outer end; on the left they end at
  // -0.5.
  const double outer = side == axis_side::right ? 1 : 0;
  const double inner = 1 - outer;
  return {true,
          {{0.5, 0.5}, {ticks_outside ? inner : outer, 0.5}},
          {{2 * outer - 0.5, 0.5}, {inner, 0.5}},
          {{outer, 0.5}, {inner, 0.5}}};
}

/// Whether the labels of a horizontal axis would crowd each other.
bool crowded(const std::vector<drawing>& labels, int picture_width) {
  // A lone label has no neighbour, and the division below would be by zero.
  if (labels.size() < 2) return false;
  // A picture 600 pixels wide with 11 labels leaves 0.55 * 600 / 10 = 33 pixels for each.
  const double room = 0.55 * picture_width / static_cast<double>(labels.size() - 1);
  return std::any_of(labels.begin(), labels.end(), [&](const drawing& label) {
    return label->bound({}, extents::pixels).width() > room;
  });
}

std::vector<drawing> tick_labels(const chart_context& context, const graph_axis& settings,
                                 const axis_division& division, axis_side side) {
  const text_style style = context.style(settings.tick_color, settings.tick_font);
  std::vector<drawing> labels;
  for (const std::string& text : division.labels) {
    labels.push_back(label_text_make(context.surface, text, style));
  }
  // One label that is too wide turns them all. The tick direction passed here does not matter, as
  // `vertical` depends on the side alone.
  const bool turned = !layout_of(side, false).vertical && crowded(labels, context.width);
  for (drawing& label : labels) {
    // Boxed before the turn, so that the margin turns with the text.
    if (side == axis_side::radius) label = label_box(std::move(label));
    if (turned) label = turned_upright(std::move(label));
  }
  return labels;
}

/// The line and its marks. There is a label for every tick, or for none.
displist_func axis_build(const axis_ticks& ticks, int minor_ticks, std::vector<drawing> labels,
                         const axis_layout& layout, const color_cell& color) {
  const auto place = [&](double value) {
    return layout.vertical ? vec3{0, value} : vec3{value, 0};
  };
  const auto tick = [&](double value, int marker) {
    return link_new(tack_func{place(value)}, mark_func{{}, marker_get(marker), color}, layout.tick);
  };
  const int major = layout.vertical ? axis_marker::long_horizontal : axis_marker::long_vertical;
  const int minor = layout.vertical ? axis_marker::short_horizontal : axis_marker::short_vertical;
  const int count = static_cast<int>(ticks.values.size());
  // Caps the total over the whole axis, not each interval: 2,000 ticks leave room for at most 50
  // minor ones between neighbours. There must be at least one tick.
  minor_ticks = std::min(minor_ticks, most_minor_ticks / count);

  displist_func axis = displist_of(line_segment(place(ticks.range.min), place(ticks.range.max),
                                                brush_solid(axis_line_width, color)));
  for (int i = 0; i < count; ++i) {
    const double value = ticks.values[i];
    // Each label is moved out of the vector, so a non-empty one must hold at least `count` labels.
    axis.append(labels.empty() ? tick(value, major)
                               : link_new(tick(value, major), std::move(labels[i]), layout.label));
    // Nothing follows the last tick, so the interval loop ends before it.
    for (int k = 1; i + 1 < count && k <= minor_ticks; ++k) {
      // Four minor ticks between 10 and 20 fall on 12, 14, 16 and 18.
      axis.append(tick(value + k * (ticks.values[i + 1] - value) / (minor_ticks + 1), minor));
    }
  }
  return axis;
}

// Entries are placed by index, so three texts span 0 to 2 and the label order must follow the
// entry order.
axis_division categories(const data_vector& values) {
  const int count = values.count();
  axis_division division{axis_fill_ticks({0, static_cast<float>(count - 1)}, count, 1), {}};
  for (const data_entry& entry : values.entries) division.labels.push_back(entry.text);
  return division;
}

}  // namespace

axis_division axis_divide(const graph_axis& settings, const data_vector& values, value_range range,
                          std::string_view name) {
  // Only a notice: the division goes on with the `fewest_ticks` minimum applied below.
  if (!settings.auto_tick && settings.ticks < fewest_ticks) {
    graph_error(report_level::notice, name, message::too_few_ticks);
  }
  if (!values.all_numeric) return categories(values);
  axis_ticks ticks =
      axis_scale({range, values.value_kind, settings.log != 0, settings.auto_tick != 0,
                  std::max<int>(settings.ticks, fewest_ticks)});
  // Made before the return, which moves the ticks away.
  std::vector<std::string> labels = axis_tick_labels(ticks);
  return {std::move(ticks), std::move(labels)};
}

drawing axis_new(const chart_context& context, const graph_axis& settings,
                 const axis_division& division, axis_side side, bool lettered) {
  const axis_layout layout = layout_of(side, settings.tick_out);
  std::vector<drawing> labels;
  if (lettered) labels = tick_labels(context, settings, division, side);
  displist_func axis = axis_build(division.ticks, settings.minor_ticks, std::move(labels), layout,
                                  context.color(settings.axis_color));
  // A bare axis has no title either, so it takes no room beyond its line and marks.
  if (!lettered) return axis;

  drawing title = axis_title(context, settings);
  if (layout.vertical) title = turned_upright(std::move(title));
  // The title is aligned to the axis with its labels, so wider labels push it further out.
  return link_new(std::move(axis), std::move(title), layout.title);
}

drawing axis_title(const chart_context& context, const graph_axis& settings) {
  return label_text_make(context.surface, settings.label,
                         context.style(settings.label_color, settings.label_font));
}

drawing turned_upright(drawing object) {
  object->transform(xform_rotate(chart_pi / 2));
  return object;
}

}  // namespace norvu::inline charts

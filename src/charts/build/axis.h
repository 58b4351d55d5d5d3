#pragma once

#include <string>
#include <vector>

#include "charts/chart_context.h"
#include "charts/data/data_vector.h"
#include "charts/objects/draw_obj.h"

namespace norvu::inline charts {

/// The ticks of an axis and their labels.
struct axis_division {
  axis_ticks ticks;
  std::vector<std::string> labels;
};

/// Texts get a tick each. Numbers are divided as the settings say, but into at least three ticks;
/// `name` is for the report of fewer.
axis_division axis_divide(const graph_axis& settings, const data_vector& values, value_range range,
                          std::string_view name);

enum class axis_side {
  bottom,  ///< Along the x axis, labelled below.
  radius,  ///< Likewise, with ticks across it and a margin around the labels.
  left,    ///< Along the y axis.
  right,
};

/// An axis through the origin, in the units of its values. A lettered one has tick labels and a
/// title, which takes up its line even when it is empty.
drawing axis_new(const chart_context& context, const graph_axis& settings,
                 const axis_division& division, axis_side side, bool lettered = true);

drawing axis_title(const chart_context& context, const graph_axis& settings);

/// A quarter turn counter-clockwise.
drawing turned_upright(drawing object);

}  // namespace norvu::inline charts

/*
 * Picks the builder by the kind of the graph, and appends the annotations for each kind but
 * surfaces and contour maps; an unknown kind is reported and gives no drawing.
 */
#include "charts/build/builders.h"
#include "charts/chart_error.h"

namespace norvu::inline charts {

namespace {

drawing annotated(const chart_context& context, drawing chart) {
  chart->append(graph_annotations_build(context));
  return chart;
}

}  // namespace

std::optional<drawing> graph_build(const chart_context& context) {
  const graph_type type = context.graph.type;
  // Tested before the switch, whose `default` would take an unknown kind for an XY graph.
  if (!graph_type_is_kind(type)) {
    graph_error(report_level::error, {}, message::unknown_graph_type);
    return std::nullopt;
  }
  switch (type) {
    case graph_type::surface: return surface_graph_build(context);
    case graph_type::contour: return contour_graph_build(context);
    case graph_type::pie: return annotated(context, pie_graph_build(context));
    case graph_type::control: return annotated(context, control_graph_build(context));
    default: return annotated(context, xy_graph_build(context));
  }
}

}  // namespace norvu::inline charts

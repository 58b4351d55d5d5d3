/*
 * Renders graphs one at a time from a queue and leaves each result in the graph's holder for
 * picking and printing. `render` builds the tree, attaches a new holder to the graph, then fits
 * the view and draws. Building can let other work run that deletes or remakes the graph, so the
 * graph is looked up again afterwards.
 */
#include "charts/render/graph_render.h"

#include <cstdint>
#include <deque>

#include "charts/build/builders.h"
#include "charts/chart_error.h"
#include "charts/render/graph_holder.h"
#include "charts/render/view_fit.h"
#include "engine/graphs/graph_size.h"
#include "engine/graphs/graph_table.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/sheet.h"

namespace norvu::inline charts {

namespace {

constexpr double picture_margin = 0.05;

struct render_request {
  sheet_id sheet;
  int graph;
  std::shared_ptr<chart_surface> surface;
};

graph_def* surviving_graph(const render_request& request) {
  // The sheet is checked before the graph, as it may have gone too.
  return sheet_exists(request.sheet) ? graph_lookup(request.sheet, request.graph) : nullptr;
}

/// Null when the graph has gone, even if another has been made under its number since.
graph_def* same_graph(const render_request& request, std::uint64_t identity) {
  graph_def* graph = surviving_graph(request);
  return graph != nullptr && graph->identity == identity ? graph : nullptr;
}

device_size pixel_size(const graph_def& graph, device_size character) {
  return {graph_pixel_length(graph.width, character.width),
          graph_pixel_length(graph.height, character.height)};
}

void fit_and_draw(graph_holder& holder, const graph_def& graph, chart_surface& surface,
                  const graph_error_scope& errors) {
  if (holder.tree) {
    const device_size size = pixel_size(graph, holder.character_size);
    holder.view = graph_fit_view(*holder.tree, graph_device_box(size, picture_margin));
  }
  surface.clear(holder.background);
  // Errors are asked about after the fit, because the fit may itself report one. Drawing also
  // fills the holder's pick list.
  if (holder.tree && !errors.raised()) (*holder.tree)->draw(holder.view, {surface, holder.picks});
}

void render(const render_request& request) {
  const graph_def* stored = surviving_graph(request);
  if (!stored) return;
  // The gathering may call a host, which may delete the graph and make another under its number.
  const std::uint64_t identity = stored->identity;
  chart_surface& surface = *request.surface;
  const graph_error_scope errors{request.sheet};
  const auto size_before = surface.size();
  if (!size_before) return graph_error(report_level::notice, {}, message::null_pixmap);

  const cell_pools_lock lock{request.sheet};
  chart_context context{*stored, surface, size_before->width};
  context.graph.sheet = request.sheet;
  const auto holder = std::make_shared<graph_holder>(
      graph_holder{std::nullopt, context.background(), surface.character_size()});
  holder->tree = graph_build(context);

  // `stored` may dangle once the tree has been built, so it must not be used from here on. The
  // size is read again too, as the surface may have changed during the wait.
  graph_def* graph = same_graph(request, identity);
  const auto size = graph ? surface.size() : std::nullopt;
  if (!size) return;
  // If the window turns out too small, no new view is made, and printing goes on with the earlier
  // one.
  if (graph->holder) holder->view = graph->holder->view;
  // The graph shares this holder, so the view and picks filled in below reach it without another
  // assignment.
  graph->holder = holder;
  if (too_small_to_draw_on(*size)) {
    return graph_error(report_level::notice, {}, message::graph_window_too_small);
  }
  fit_and_draw(*holder, context.graph, surface, errors);
  surface.finish();
}

}  // namespace

void graph_render(sheet_id sheet, int graph, std::shared_ptr<chart_surface> surface) {
  // The queue and the flag are shared by all graphs. If rendering A leads to a request for B, that
  // inner call only queues B and returns; the loop of the outer call renders B once A is done.
  static std::deque<render_request> waiting;
  static bool rendering = false;
  waiting.push_back({sheet, graph, std::move(surface)});
  if (rendering) return;

  const scoped_value<bool> busy{rendering, true};
  while (!waiting.empty()) {
    // The request leaves the queue before it is rendered, and its shared pointer keeps the surface
    // alive until then.
    const render_request request = std::move(waiting.front());
    waiting.pop_front();
    render(request);
  }
}

std::optional<pick_info> graph_pick(sheet_id sheet, int graph, int x, int y) {
  const graph_def* record = graph_lookup(sheet, graph);
  // A graph that was never rendered has no holder and so nothing to pick.
  if (!record || !record->holder) return std::nullopt;
  return record->holder->picks.nearest(x, y);
}

}  // namespace norvu::inline charts

/*
 * Carries out the requests that act on the graphs of a sheet. Apart from making a new graph, which
 * needs none to begin with, the handlers look the graph up first and act only if it exists. Those
 * that alter a graph record call op_graph_changed before they answer. Showing, editing, closing
 * and printing go through on_graph_window, which joins the checks, the action and the GReturn; the
 * geometry, name and window requests build replies of their own.
 */
#include <cmath>

#include "channel/operations/graph_ops.h"
#include "channel/operations/graph_support.h"
#include "channel/operations/op_support.h"
#include "engine/graphs/graph_def.h"
#include "engine/graphs/graph_table.h"
#include "engine/sheet/print_options.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "files/print/print.h"
#include "ui/graphs/graph_commands.h"
#include "ui/graphs/graph_pixmaps.h"
#include "ui/graphs/graph_window.h"
#include "ui/grid/view.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"

// The graph requests that show, print, copy and delete graphs. Most answer GReturn: [4] 1 when
// done, [5] the number of a new graph.

namespace norvu::inline channel {

namespace {

int graph_number(const con_request& request) {
  return request.message.u8(con_at(1, 4));
}

// Leave `new_graph` at 0 where no graph was made: graph_new gives 0 for failure, so 0 names no
// graph.
void answer(con_request& request, bool done, int new_graph = 0) {
  con_outgoing reply{con_op::g_return};
  reply.put_u8(con_at(1, 4), done ? 1 : 0);
  reply.put_u8(con_at(1, 5), static_cast<unsigned>(new_graph));
  request.reply(reply);
}

/// A request on a graph of the sheet, in its window: `act` answers whether it was done.
template <class Action>
void on_graph_window(con_request& request, Action act) {
  sheet_window* window = op_window(request);
  // `act` takes the window by reference, so it may run only after both lookups succeed. A missing
  // graph or window is answered like a failed action.
  const bool done =
      op_graph(request) != nullptr && window != nullptr && act(*window, graph_number(request));
  answer(request, done);
}

/// The fields of GGeometry's change mask.
namespace geometry_bit {
constexpr std::uint32_t x = 1;
constexpr std::uint32_t y = 2;
constexpr std::uint32_t width = 4;
constexpr std::uint32_t height = 8;
}  // namespace geometry_bit

// The defaults are what a reply carries when no viewer gives a position and no window gives a
// size.
struct shell_geometry {
  Position x = -1, y = -1;
  Dimension width = 0, height = 0;
};

shell_geometry geometry_of(Widget shell) {
  // Lets the server finish earlier requests before the shell is read; False keeps the queued
  // events.
  XSync(XtDisplay(shell), False);
  shell_geometry geometry;
  // Xt writes each value through its address at the resource's own size, so the fields must stay
  // Position and Dimension.
  XtVaGetValues(shell, XmNx, &geometry.x, XmNy, &geometry.y, XmNwidth, &geometry.width, XmNheight,
                &geometry.height, nullptr);
  return geometry;
}

}  // namespace

void con_serve_g_geometry(con_request& request) {
  const con_message& message = request.message;
  graph_def* graph = op_graph(request);
  sheet_window* window = op_window(request);
  const std::uint32_t mask = message.u8(con_at(1, 5));
  const int number = graph_number(request);

  using namespace geometry_bit;
  // A mask with none of the four bits changes nothing and makes the request a plain query.
  if (graph != nullptr && window != nullptr && mask_has(mask, x | y | width | height)) {
    const device_size unit = graph_character_size(*window);
    if (mask_has(mask, width)) {
      // The record holds character units, the message pixels: 300 pixels at a unit width of 8 are
      // stored as 37.5, and the reply turns 37.5 * 8 back into 300.
      graph->width = static_cast<float>(message.u16(con_at(1, 11))) / unit.width;
    }
    if (mask_has(mask, height)) {
      graph->height = static_cast<float>(message.u16(con_at(1, 13))) / unit.height;
    }
    op_graph_changed(request);
    view_graph_changed(request.sheet, number);
    // An open viewer is closed and opened again even when only its position changes. Without one,
    // x and y are dropped, since only the size is stored in the graph.
    if (graph_viewer_shell(*window, number) != nullptr) {
      graph_close_viewer(*window, number);
      graph_open_viewer(*window, number);
      // The shell is looked up again because the earlier one belonged to the closed viewer; it is
      // null if the viewer did not reopen.
      if (Widget shell = graph_viewer_shell(*window, number); shell && mask_has(mask, x | y)) {
        const shell_geometry now = geometry_of(shell);
        // An axis that the mask leaves out keeps the place the new shell was given: with mask 1,
        // left comes from the message and top from now.y.
        const auto left =
            mask_has(mask, x) ? static_cast<Position>(message.i16(con_at(1, 7))) : now.x;
        const auto top =
            mask_has(mask, y) ? static_cast<Position>(message.i16(con_at(1, 9))) : now.y;
        XtVaSetValues(shell, XmNx, left, XmNy, top, nullptr);
      }
    }
    graph = op_graph(request);
  }

  con_outgoing reply{con_op::g_geometry};
  // Tells that the graph exists, not that a change was made: without a window nothing is changed
  // and this is still 1.
  reply.put_u8(con_at(1, 4), graph != nullptr);
  if (graph != nullptr) {
    shell_geometry shown;
    if (window != nullptr) {
      const device_size unit = graph_character_size(*window);
      shown.width = static_cast<Dimension>(std::lround(graph->width * unit.width));
      shown.height = static_cast<Dimension>(std::lround(graph->height * unit.height));
      // An open viewer's real geometry replaces the size worked out from the record, and is the
      // only source of x and y.
      if (Widget shell = graph_viewer_shell(*window, number)) shown = geometry_of(shell);
    }
    // An unknown position of -1 goes out as 65535, the same 16 bits.
    reply.put_u16(con_at(1, 7), static_cast<std::uint16_t>(shown.x));
    reply.put_u16(con_at(1, 9), static_cast<std::uint16_t>(shown.y));
    reply.put_u16(con_at(1, 11), shown.width);
    reply.put_u16(con_at(1, 13), shown.height);
  }
  request.reply(reply);
}

void con_serve_g_name(con_request& request) {
  graph_def* graph = op_graph(request);
  const std::string name = request.text(2);
  // An empty name changes nothing, so the reply then simply tells the present name.
  if (graph != nullptr && !name.empty()) {
    graph->name = name;
    op_graph_changed(request);
    if (sheet_window* window = op_window(request)) {
      for (graph_window* viewer : graphwin_showing(*window, graph_number(request))) {
        shell_set_title(viewer->shell, name);
      }
    }
  }
  con_outgoing reply{con_op::g_name};
  reply.put_u8(con_at(1, 4), graph != nullptr);
  reply.add_text(graph != nullptr ? graph->name : std::string{});
  request.reply(reply);
}

void con_serve_g_redraw(con_request& request) {
  const bool done = op_graph(request) != nullptr;
  if (done) view_graph_changed(request.sheet, graph_number(request));
  answer(request, done);
}

void con_serve_g_duplicate(con_request& request) {
  // The source is checked before graph_new, so a request on a missing graph leaves no new one
  // behind.
  const int copy = op_graph(request) != nullptr ? graph_new(request.sheet) : 0;
  if (copy != 0) {
    graph_copy(request.sheet, graph_number(request), request.sheet, copy);
    op_graph_changed(request);
  }
  answer(request, copy != 0, copy);
}

void con_serve_g_delete(con_request& request) {
  // Taken before the removal, since the reply needs to know whether there was a graph to remove.
  const bool done = op_graph(request) != nullptr;
  if (done) {
    if (sheet_window* window = op_window(request)) {
      graph_remove(*window, graph_number(request));
    } else {
      graph_delete(request.sheet, graph_number(request));
    }
    op_graph_changed(request);
  }
  answer(request, done);
}

void con_serve_g_print(con_request& request) {
  const std::string file = request.text(2);
  on_graph_window(request, [&](sheet_window& window, int graph) {
    if (graph_viewer_shell(window, graph) == nullptr || file.size() > max_print_option_text) {
      return false;
    }
    // A local copy, so this request's destination and file do not become the sheet's own settings.
    print_options options = sheet_get_print_options(request.sheet);
    options.destination = file.empty() ? print_destination::printer : print_destination::file;
    if (!file.empty()) options.graph_file = file;
    return graph_print_ps(request.sheet, graph, options);
  });
}

void con_serve_g_cancel(con_request& request) {
  on_graph_window(request, graph_close_viewer);
}

void con_serve_g_display(con_request& request) {
  on_graph_window(request, [](sheet_window& window, int graph) {
    // A viewer already open counts as success, and no second one is opened.
    return graph_viewer_shell(window, graph) != nullptr || graph_open_viewer(window, graph);
  });
}

void con_serve_g_edit(con_request& request) {
  on_graph_window(request, [](sheet_window& window, int graph) {
    return graph_has_editor(window, graph) || graph_open_editor(window, graph);
  });
}

void con_serve_g_new(con_request& request) {
  const int graph = graph_new(request.sheet);
  if (graph != 0) op_graph_changed(request);
  answer(request, graph != 0, graph);
}

void con_serve_g_window(con_request& request) {
  sheet_window* window = op_window(request);
  Widget shell = op_graph(request) != nullptr && window != nullptr
                     ? graph_viewer_shell(*window, graph_number(request))
                     : nullptr;
  con_outgoing reply{con_op::g_window};
  // XtWindow gives 0 for a shell that is not realized, so the host may read 0 even though a viewer
  // exists.
  reply.put_u32(con_at(1, 4), shell != nullptr ? static_cast<std::uint32_t>(XtWindow(shell)) : 0);
  request.reply(reply);
}

}  // namespace norvu::inline channel

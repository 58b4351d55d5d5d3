#pragma once

#include <functional>

#include "files/ports/graph_print_port.h"

namespace norvu::inline charts {

/// Where a printed chart goes.
enum class graph_placement {
  own_page,   ///< On a page that is begun and ended for it, by the sheet's page options.
  at_origin,  ///< With its top left corner at the origin of the current page.
};

/// Writes the chart as it was last rendered; one that never was writes nothing.
void graph_ps_render(ps_ctx& ps, sheet_id sheet, int graph, graph_placement placement);

/// The charts' side of printing, for `graph_print_port_connect`.
class chart_printer : public graph_print_port {
 public:
  /// `prepare_cell` is called before a graph cell is printed. It renders the graph unless the
  /// window already has a picture of it.
  explicit chart_printer(std::function<void(sheet_id, int graph)> prepare_cell);

  void write_marker_procedures(std::string& prolog) override;
  void write_dash_procedures(std::string& prolog) override;
  void print_page(ps_ctx& ps, sheet_id sheet, int graph) override;
  void print_in_cell(ps_ctx& ps, sheet_id sheet, int graph) override;

 private:
  std::function<void(sheet_id, int graph)> prepare_cell_;
};

}  // namespace norvu::inline charts

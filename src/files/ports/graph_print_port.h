#pragma once

#include <string>

#include "engine/base/port.h"
#include "engine/base/sheet_id.h"

namespace norvu::inline files {

struct ps_ctx;

/// What printing asks of the charts. By default a graph prints as nothing.
class graph_print_port : public port<graph_print_port> {
 public:
  /// Append the prolog's procedures "/M0 ..." and "/LS0 ..." (the dashes at scale 1).
  virtual void write_marker_procedures(std::string& /*prolog*/) {}
  virtual void write_dash_procedures(std::string& /*prolog*/) {}

  /// Writes a whole page, from `ps_page_begin` to `ps_page_end`, that shows the graph.
  virtual void print_page(ps_ctx&, sheet_id, int /*graph*/) {}

  /// Draws the graph of a graph cell with its top left corner at the origin, in units of which
  /// 12-point Courier has 7.2 to a character and 12 to a line. The graph may never have been drawn.
  virtual void print_in_cell(ps_ctx&, sheet_id, int /*graph*/) {}
};

inline graph_print_port& graph_printer() {
  return graph_print_port::get();
}

}  // namespace norvu::inline files

#pragma once

namespace norvu::inline ui {

/// Connects the sheet window to its chart windows and pictures, and printing to the charts.
void graph_connect_ports();

}  // namespace norvu::inline ui

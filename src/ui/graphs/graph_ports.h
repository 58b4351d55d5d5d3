#pragma once

/// Connects the sheet window to its chart windows and pictures, and printing to the charts.
void graph_connect_ports();

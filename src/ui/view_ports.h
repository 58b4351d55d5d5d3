#pragma once

// The window's side of the ports of the engine and the file layer.

namespace norvu::inline ui {

/// Connects the ports of the engine and the file layer to the windows.
void view_connect_ports();

}  // namespace norvu::inline ui

#pragma once

namespace norvu::inline ui {
struct sheet_window;
}  // namespace norvu::inline ui

namespace norvu::inline app {

/// Takes over the interrupt signal and the X errors for the window: from now on a protocol error is
/// reported and the program goes on, and a lost display saves the window's sheet.
void event_loop_prepare(sheet_window& window);

/// Serves events until the program ends.
[[noreturn]] void event_loop_run(sheet_window& window);

}  // namespace norvu::inline app

#pragma once

namespace norvu::inline ui {
struct sheet_window;
}  // namespace norvu::inline ui

namespace norvu::inline app {

/// Takes over the interrupt signal and the X errors, and then serves events until the program ends.
[[noreturn]] void event_loop_run(sheet_window& window);

}  // namespace norvu::inline app

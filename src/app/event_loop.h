#pragma once

struct sheet_window;

/// Takes over the interrupt signal and the X errors, and then serves events until the program ends.
[[noreturn]] void event_loop_run(sheet_window& window);

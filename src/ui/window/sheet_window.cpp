#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

/// Never freed: when the program ends, the server that its parts would speak to may be gone.
sheet_window* the_window = nullptr;

}  // namespace

sheet_window& window_register() {
  the_window = std::make_unique<sheet_window>().release();
  return *the_window;
}

sheet_window* window_of_sheet(sheet_id sheet) {
  const bool shown = the_window != nullptr && the_window->sheet == sheet && sheet != sheet_id::none;
  return shown ? the_window : nullptr;
}

}  // namespace norvu::inline ui

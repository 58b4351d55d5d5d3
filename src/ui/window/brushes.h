#pragma once

namespace norvu::inline ui {

struct sheet_window;

/// Makes the window's graphics contexts. Its form must exist.
void brushes_create(sheet_window& window);

/// Gives the headers the bold font of the sheet's default size.
void brushes_set_header_font(sheet_window& window);

}  // namespace norvu::inline ui

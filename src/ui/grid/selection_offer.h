#pragma once

// Cells travel between X clients through the PRIMARY selection: as NV3 records (the target
// NV_CELLS) or as plain text (STRING). The window offers its shown selection in both; pasting
// asks for them in that order (`paste_at`).

namespace norvu::inline ui {

struct sheet_window;

inline constexpr const char* cells_target = "NV_CELLS";
inline constexpr const char* text_target = "STRING";

/// Offers the window's selection to other clients; false when the server refuses.
bool selection_own(sheet_window& window);
void selection_disown(sheet_window& window);

}  // namespace norvu::inline ui

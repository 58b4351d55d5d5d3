#pragma once

// What the settings requests share.

#include "channel/connections/request.h"
#include "engine/sheet/attributes.h"
#include "engine/sheet/settings.h"

namespace norvu::inline ui {
struct sheet_window;
}  // namespace norvu::inline ui

namespace norvu::inline channel {

inline attr_value default_of(sheet_id sheet, attr_kind kind) {
  return attr_get(sheet_get_cell_defaults(sheet), kind);
}

/// A colour 0..63, allocated before a cell can show it.
bool settings_valid_color(const con_request& request, int color);

/// Runs a dialog's refresh, or a relayout, when the sheet has a window.
inline void whenever(sheet_window* window, void (*refresh)(sheet_window&)) {
  if (window != nullptr) refresh(*window);
}

}  // namespace norvu::inline channel

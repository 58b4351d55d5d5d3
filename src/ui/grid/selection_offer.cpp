/*
 * Hands the shown block to the PRIMARY selection as two callbacks, one for each target, and a
 * third that hides the selection. They refer to the window and read its range when they run, so
 * the window must outlive them.
 */
#include "ui/grid/selection_offer.h"

#include <string>

#include "files/native/nv3.h"
#include "files/text/export.h"
#include "ui/grid/selection.h"
#include "ui/toolkit/primary_selection.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

std::string selection_as_text(const sheet_window& window) {
  const packed_range range = window.selection.range;
  std::string text = export_text_memory(window.sheet, range);
  // A single row goes out without its closing line end; taller blocks keep theirs.
  if (range.rows() == 1 && text.ends_with('\n')) text.pop_back();
  return text;
}

std::string selection_as_cells(const sheet_window& window) {
  // The zero byte becomes part of the string's counted length.
  return nv3_range_to_text(window.sheet, window.selection.range) + '\0';
}

}  // namespace

bool selection_own(sheet_window& window) {
  return primary_own(window.widgets.shell, window.interaction.event_time,
                     {{text_target, [&window] { return selection_as_text(window); }},
                      {cells_target, [&window] { return selection_as_cells(window); }}},
                     [&window] { sel_clear(window); });
}

void selection_disown(sheet_window& window) {
  primary_disown(window.widgets.shell);
}

}  // namespace norvu::inline ui

/*
 * Applies one attribute to the current target, either as properties of its cells or, for the whole
 * sheet, as the sheet's default. The data changes first; the label spans, the view and the cursor
 * are then brought up to date in that order.
 */
#include "ui/dialogs/formatting.h"

#include "engine/display/overflow.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/settings.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/grid/motion.h"
#include "ui/grid/selection.h"
#include "ui/grid/view.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

void set_default(sheet_id sheet, attr_kind kind, attr_value value) {
  if (kind == attr_kind::colors) {
    // Colors are stored as a pair, so a half that is 0 takes the present default. With defaults 1
    // and 2, a value of 5 and 0 sets 5 and 2, leaving the background as it was.
    const color_pair colors = sheet_get_cell_defaults(sheet).colors;
    if (value.first == 0) value.first = colors.foreground;
    if (value.second == 0) value.second = colors.background;
  }
  if (value.first != 0) sheet_set_cell_default(sheet, kind, value);
}

}  // namespace

cell_attrs target_attributes(const sheet_window& window) {
  return cell_get_attributes(window.sheet, sel_target(window).first());
}

void format_target(sheet_window& window, attr_kind kind, attr_value value,
                   attr_value whole_sheet_value) {
  const sheet_id sheet = window.sheet;
  const packed_range target = sel_target(window);
  if (range_equal(target, whole_sheet)) {
    set_default(sheet, kind, value);
    cdefdialog_refresh(window);
    cell_prop_set(sheet, whole_sheet, kind, whole_sheet_value);
    cell_prop_clear_list(sheet, kind);
  } else {
    cell_prop_set(sheet, target, kind, value);
  }
  span_refresh(sheet);
  // Labels of the target may run on beyond it, and the cost is that of the visible cells only.
  view_repaint_range(sheet, whole_sheet);
  pane_set_cursor(*window.current_pane, window.cursor());
}

}  // namespace norvu::inline ui

/*
 * Fits the scroll bars to the pane and turns their callbacks into movements of it. A bar counts in
 * line indices, not pixels, so its value is the first line shown. User actions go through the
 * stepping, paging and jumping functions, after which the bar is set again from what the pane
 * really shows.
 */
#include <cstdlib>

#include "engine/sheet/sheet.h"
#include "ui/grid/scroll.h"
#include "ui/grid/selection.h"
#include "ui/toolkit/callback.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

void update_bar(const pane_axis& lines, int last_used) {
  const line_strip& data = lines.data;
  const int minimum = lines.titles.shown() ? lines.titles.last + 1 : axis_min(data.axis);
  // `data.last` covers a pane scrolled past the used part, and `minimum + 1` keeps the range from
  // being empty.
  const int maximum = std::max({last_used + 1, data.last, minimum + 1});
  const int slider = std::clamp(data.last - data.first, 1, maximum - minimum);
  set_values(lines.scroll_bar, {{XmNminimum, minimum},
                                {XmNmaximum, maximum},
                                {XmNsliderSize, slider},
                                {XmNvalue, std::clamp(data.first, minimum, maximum - slider)}});
}

void step(pane& view, sheet_axis axis, direction way) {
  sel_clear(*view.window);
  // Taken before scrolling, so the cursor moves by one line even if the pane moves by several or
  // not at all. The direction's value is the offset, and `drag` casts 1 and -1 back to it.
  const cell_address next = view.cursor + offset_along(axis, static_cast<int>(way));
  scroll_one(view, axis, way);
  pane_set_cursor(view, next);
}

void go_to_line(pane& view, sheet_axis axis, int index) {
  cell_address target = view.cursor;
  target.along(axis) = index;
  pane_goto_cell(view, target);
}

void go_to_last_used(pane& view, sheet_axis axis) {
  // An empty sheet has no last line to go to, and the pane stays where it is.
  if (const auto used = sheet_get_used_range(view.window->sheet)) {
    go_to_line(view, axis, used->last().along(axis));
  }
}

/// A slider that is dragged faster than the pane can follow skips ahead.
void drop_button_motion(Widget bar) {
  // Takes the waiting motion events of all windows on the display, and does not block when none
  // are left.
  XEvent dropped;
  while (XCheckMaskEvent(XtDisplay(bar), ButtonMotionMask, &dropped)) continue;
}

void drag(pane& view, sheet_axis axis, int value) {
  const int distance = value - view.along(axis).data.first;
  if (std::abs(distance) == 1) {
    step(view, axis, static_cast<direction>(distance));
    drop_button_motion(view.along(axis).scroll_bar);
  } else if (distance != 0) {
    pane_scroll_keep_cursor(view, view.first_shown() + offset_along(axis, distance));
  }
}

}  // namespace

void pane_update_scrollbars(pane& view) {
  if (!view.is_open()) return;
  const auto used = sheet_get_used_range(view.window->sheet);
  for (const sheet_axis axis : both_axes) {
    // With nothing used, 0 leaves the maximum to the lines shown.
    update_bar(view.along(axis), used ? used->last().along(axis) : 0);
  }
}

void scrollbars_update(sheet_window& window) {
  for_each_pane(window, pane_update_scrollbars);
}

void scrollbar_add_callbacks(pane& view, sheet_axis axis) {
  Widget bar = view.along(axis).scroll_bar;
  // The bar has moved its slider already, even where the pane cannot follow.
  const auto on = [&](const char* list, ui_action move) {
    // `move` is stored in the callback, which outlives this function.
    add_callback(bar, list, [&view, move = std::move(move)] {
      move();
      pane_update_scrollbars(view);
    });
  };
  on(XmNincrementCallback, [&view, axis] { step(view, axis, direction::forward); });
  on(XmNdecrementCallback, [&view, axis] { step(view, axis, direction::backward); });
  on(XmNpageIncrementCallback, [&view, axis] { page_step(view, axis, direction::forward); });
  on(XmNpageDecrementCallback, [&view, axis] { page_step(view, axis, direction::backward); });
  on(XmNtoTopCallback, [&view, axis] { go_to_line(view, axis, axis_min(axis)); });
  on(XmNtoBottomCallback, [&view, axis] { go_to_last_used(view, axis); });
  // Connected without the refit above; a drag that moves nothing leaves the slider alone.
  add_callback<XmScrollBarCallbackStruct>(
      bar, XmNdragCallback, [&view, axis](auto& data) { drag(view, axis, data.value); });
}

}  // namespace norvu::inline ui

/*
 * Routes keys, clicks and drags in a pane's data area to the cursor, the selection and any pending
 * operation. A press of the first button moves the cursor, motion with it held extends the
 * selection, and its release ends the drag and completes what is pending. When a drag leaves the
 * visible cells, a timer repeats the scrolling step, for headers as well as for the data area. The
 * window's extending flag ties these together, and clearing it also stops the timer's chain.
 */
#include "ui/entry/pointer.h"

#include "engine/base/scoped_value.h"
#include "engine/sheet/watch_port.h"
#include "ui/entry/cut_paste.h"
#include "ui/entry/keys.h"
#include "ui/entry/pending.h"
#include "ui/grid/motion.h"
#include "ui/grid/selection.h"
#include "ui/window/host_port.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

// At this interval a drag held outside scrolls at most about 25 steps a second.
constexpr unsigned auto_scroll_milliseconds = 40;

/// There is one pointer, and so at most one automatic scroll.
bool auto_scroll_waiting = false;

struct cell_hit {
  line_hit row;
  line_hit column;

  cell_address address() const { return {row.index, column.index}; }
  bool outside() const { return row.outside() || column.outside(); }
};

cell_hit hit_test(const pane& view, int x, int y) {
  return {strip_hit_test(view.rows.data, y), strip_hit_test(view.columns.data, x)};
}

void click(pane& view, cell_hit hit, bool extend) {
  sheet_window& window = *view.window;
  const scoped_value guard{window.interaction.extending, extend};
  const cell_address at = hit.address();
  // A press beyond the visible cells only goes to the cell; the selection is neither extended nor
  // cleared here.
  if (hit.outside()) return pane_goto_cell(view, at);

  if (extend) {
    sel_extend_to(window, at);
  } else {
    sel_clear(window);
  }
  pane_set_cursor(view, at);
  if (!extend) range_watch_notify(window.sheet, watch_event::cursor_moved, range_make_cell(at));
}

void on_button(pane& view, XButtonEvent& event) {
  if (is_wheel(event)) return;
  sheet_window& window = *view.window;
  const cell_hit hit = hit_test(view, event.x, event.y);

  if (event.type == ButtonRelease) {
    if (event.button == Button1) {
      // The flag is cleared before the operation completes, so a scroll step still waiting finds
      // the drag over and does nothing.
      window.interaction.extending = false;
      sel_finish_pending_op(window);
    }
  } else if (event.button == Button1) {
    click(view, hit, (event.state & ShiftMask) != 0);
  } else if (event.button == Button2) {
    paste_at(window, hit.address());
  } else if (view.popup.pulldown != nullptr) {
    popup_menu_post(view.popup, event);
  }
  hosts().cell_clicked(window.sheet, hit.address(), event.type, event.button);
}

void step_towards(pane& view, sheet_axis axis, line_hit hit) {
  if (hit.outside()) cursor_step(view, axis, hit.before ? direction::backward : direction::forward);
}

void on_drag(pane& view, const XMotionEvent& event) {
  sheet_window& window = *view.window;
  window.interaction.extending = true;
  const cell_hit hit = hit_test(view, event.x, event.y);
  if (hit.outside()) {
    auto_scroll(view, [&view](int x, int y) {
      // Both axes are tested afresh at each step, so a pointer past a corner scrolls diagonally,
      // and one that has come back inside ends the repetition.
      const cell_hit now = hit_test(view, x, y);
      step_towards(view, sheet_axis::column, now.column);
      step_towards(view, sheet_axis::row, now.row);
      return now.outside();
    });
  } else if (hit.address() != view.cursor) {
    sel_extend_to(window, hit.address());
    pane_set_cursor(view, hit.address());
  }
}

}  // namespace

void data_area_add_handlers(pane& view) {
  add_callback<XmDrawingAreaCallbackStruct>(view.data_area, XmNinputCallback, [&view](auto& data) {
    XEvent& event = *data.event;
    if (!view.is_open()) return;
    if (event.type == KeyPress || event.type == KeyRelease) pane_key(view, event.xkey);
    if (event.type == ButtonPress || event.type == ButtonRelease) on_button(view, event.xbutton);
  });
  add_event_handler(view.data_area, Button1MotionMask, [&view](XEvent& event) {
    if (view.is_open()) on_drag(view, event.xmotion);
  });
}

void auto_scroll(pane& view, std::function<bool(int x, int y)> step) {
  if (auto_scroll_waiting || !view.is_open() || !view.window->interaction.extending) return;

  Window root = None;
  Window child = None;
  int root_x = 0, root_y = 0, x = 0, y = 0;
  unsigned buttons = 0;
  // The server is asked for the pointer because one that rests outside the pane sends no motion
  // events. The position is relative to the data area.
  const bool on_screen = XQueryPointer(XtDisplay(view.data_area), XtWindow(view.data_area), &root,
                                       &child, &root_x, &root_y, &x, &y, &buttons);
  if (!on_screen || (buttons & Button1Mask) == 0 || !step(x, y)) return;

  auto_scroll_waiting = true;
  const auto again = [&view, step = std::move(step)] {
    // The flag has to fall first, or the call below would return at once and the scrolling would
    // stop after one repeat.
    auto_scroll_waiting = false;
    auto_scroll(view, step);
  };
  run_later(view.window->widgets.shell, again, auto_scroll_milliseconds);
}

}  // namespace norvu::inline ui

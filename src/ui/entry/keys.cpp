#include "ui/entry/keys.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <optional>
#include <utility>

#include "engine/base/scoped_value.h"
#include "ui/entry/edit_line.h"
#include "ui/entry/pending.h"
#include "ui/grid/motion.h"
#include "ui/grid/selection.h"
#include "ui/toolkit/text_widget.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

struct key_motion {
  sheet_axis axis;
  direction way;
};

std::optional<key_motion> arrow_motion(KeySym key) {
  switch (key) {
    case XK_Left: return key_motion{sheet_axis::column, direction::backward};
    case XK_Right: return key_motion{sheet_axis::column, direction::forward};
    case XK_Up: return key_motion{sheet_axis::row, direction::backward};
    case XK_Down: return key_motion{sheet_axis::row, direction::forward};
    default: return std::nullopt;
  }
}

// F29 and F35 are the page keys of a Sun keypad.
bool is_page_up(KeySym key) {
  return key == XK_Prior || key == XK_F29;
}
bool is_page_down(KeySym key) {
  return key == XK_Next || key == XK_F35;
}

bool is_latin1(KeySym key) {
  return key >= XK_space && key <= XK_ydiaeresis;
}

/// Discards the arrows and page keys at the head of the queue, so that a key that is held down
/// never runs ahead of the painting.
void key_drain(Display* display) {
  XEvent next;
  while (XCheckMaskEvent(display, KeyPressMask | KeyReleaseMask, &next)) {
    const KeySym key = key_symbol(next.xkey);
    if (!arrow_motion(key) && !is_page_up(key) && !is_page_down(key)) {
      XPutBackEvent(display, &next);
      return;
    }
  }
}

XEvent readdressed(const XKeyEvent& event, Widget receiver) {
  XEvent copy{};
  copy.xkey = event;
  copy.xkey.window = XtWindow(receiver);
  return copy;
}

/// Lets the menu bar's accelerators work from a view window. The toolkit may hand the key on to
/// the widget with the keyboard focus, which can be this pane again: such a key is dropped there.
void forward_to_menus(const pane& view, const XKeyEvent& event) {
  static bool forwarding = false;
  if (view.index == 0 || forwarding) return;
  const scoped_value guard{forwarding, true};
  XEvent forwarded = readdressed(event, view.window->widgets.form);
  XtDispatchEvent(&forwarded);
}

/// Whether the key was on its way to a view window when an entry took the keyboard from there.
/// Within the sheet window the toolkit redirects such keys itself.
bool is_typed_ahead(const pane& view, const XKeyEvent& event) {
  if (view.index == 0 || !view.window->interaction.entering()) return false;
  Window focus = None;
  int revert_to = 0;
  XGetInputFocus(event.display, &focus, &revert_to);
  return focus == XtWindow(view.window->widgets.edit_line);
}

void pass_to_edit_line(const sheet_window& window, const XKeyEvent& event) {
  XEvent passed = readdressed(event, window.widgets.edit_line);
  XtDispatchEventToWidget(window.widgets.edit_line, &passed);
}

void type_character(sheet_window& window, const std::string& typed) {
  if (window.interaction.idle()) return edit_begin_typed(window, typed);
  sel_finish_pending_op(window);
  if (window.interaction.entering()) text_insert_at_cursor(window.widgets.edit_line, typed);
}

void move_by_arrow(pane& view, key_motion motion, unsigned modifiers) {
  if ((modifiers & ControlMask) != 0) return page_step(view, motion.axis, motion.way);
  if ((modifiers & Mod1Mask) != 0) return jump_to_block_edge(view, motion.axis, motion.way);
  cursor_step(view, motion.axis, motion.way);
}

/// False for a key that moves nothing.
bool move_by_key(pane& view, KeySym key, unsigned modifiers) {
  sheet_window& window = *view.window;
  const scoped_value guard{window.interaction.extending, (modifiers & ShiftMask) != 0};
  const bool control = (modifiers & ControlMask) != 0;

  if (const auto motion = arrow_motion(key)) {
    move_by_arrow(view, *motion, modifiers);
  } else if (key == XK_Tab || key == XK_ISO_Left_Tab) {
    tab_move(window, control ? direction::backward : direction::forward);
  } else if (key == XK_Home || key == XK_F4) {
    sel_clear(window);
    pane_home(view);
  } else if (is_page_up(key)) {
    control ? pane_home(view) : page_step(view, sheet_axis::row, direction::backward);
  } else if (is_page_down(key)) {
    control ? pane_goto_cell(view, {max_row, min_col})
            : page_step(view, sheet_axis::row, direction::forward);
  } else {
    return false;
  }
  return true;
}

/// Return picks when it is released. The Return that chose Move from a menu is released in the pane
/// too, and must not pick.
void return_key(sheet_window& window, const XKeyEvent& event) {
  static bool pressed_in_pane = false;
  const bool was_pressed = std::exchange(pressed_in_pane, event.type == KeyPress);
  if (event.type == KeyRelease && was_pressed) sel_finish_pending_op(window);
}

bool is_character(const XKeyEvent& event, KeySym key) {
  return (event.state & (ControlMask | Mod1Mask)) == 0 && (IsKeypadKey(key) || is_latin1(key));
}

std::string typed_text(KeySym key) {
  return IsKeypadKey(key) ? keypad_translate(key) : std::string(1, static_cast<char>(key));
}

}  // namespace

void pane_key(pane& view, XKeyEvent& event) {
  sheet_window& window = *view.window;
  if (is_typed_ahead(view, event)) return pass_to_edit_line(window, event);

  const KeySym key = key_symbol(event);
  const bool typed = is_character(event, key);
  if (event.type == KeyPress && !typed) key_drain(event.display);
  if (key == XK_Escape) {
    if (!window.interaction.idle()) edit_cancel(window);
  } else if (key == XK_Return) {
    return_key(window, event);
  } else if (event.type == KeyPress && typed) {
    type_character(window, typed_text(key));
  } else if (event.type == KeyPress) {
    if (move_by_key(view, key, event.state)) return key_drain(event.display);
    forward_to_menus(view, event);
  } else {
    forward_to_menus(view, event);
  }
}

KeySym key_symbol(XKeyEvent& event) {
  KeySym key = NoSymbol;
  char ignored = 0;
  XLookupString(&event, &ignored, 1, &key, nullptr);
  return key;
}

std::string keypad_translate(KeySym key) {
  if (key >= XK_KP_0 && key <= XK_KP_9) return {static_cast<char>('0' + (key - XK_KP_0))};
  switch (key) {
    case XK_KP_Multiply: return "*";
    case XK_KP_Add: return "+";
    case XK_KP_Subtract: return "-";
    case XK_KP_Decimal: return ".";
    case XK_KP_Divide: return "/";
    case XK_KP_Equal: return "=";
    default: return "";
  }
}

}  // namespace norvu::inline ui

#pragma once

// The one bridge between the toolkit's C callbacks and C++. A handler lives as long as its widget,
// and no exception leaves it.

#include <Xm/Xm.h>

#include <functional>
#include <utility>

namespace norvu::inline ui {

/// Something that the user asks for: what a button or a menu item does.
using ui_action = std::function<void()>;

/// Runs `action` and reports an exception in place of passing it on. For the few entries from the
/// toolkit that are neither callbacks nor event handlers: actions, selections, signals.
void run_guarded(const ui_action& action) noexcept;

/// Adds `action` to the callback list `list` (XmNactivateCallback...) of the widget.
void add_callback(Widget widget, const char* list, ui_action action);

namespace callback_detail {
void add(Widget widget, const char* list, std::function<void(XtPointer)> handler);
}

/// The same for a handler that reads the call data, whose record the caller names:
///   add_callback<XmListCallbackStruct>(list, XmNbrowseSelectionCallback, [](auto& data) {...});
template <class CallData, class Handler>
void add_callback(Widget widget, const char* list, Handler handler) {
  callback_detail::add(widget, list, [handler = std::move(handler)](XtPointer data) {
    handler(*static_cast<CallData*>(data));
  });
}

/// Calls `handler` for the widget's events of `mask`.
void add_event_handler(Widget widget, EventMask mask, std::function<void(XEvent&)> handler);

/// Runs `action` once, after the event that is being handled and when the time has passed.
void run_later(Widget widget, ui_action action, unsigned milliseconds = 0);

/// Makes the window manager's close of `shell` run `action` and nothing else.
void add_close_handler(Widget shell, ui_action action);

/// While one lives, the user's action at hand is one in the top-level window of `widget`: a
/// message dialog shown meanwhile stands above that window (`message_dialog_show`). Every callback
/// and event handler opens one for its widget; code that acts for a window from elsewhere (a timer,
/// a host's request) opens its own.
class [[nodiscard]] acting_window_scope {
 public:
  explicit acting_window_scope(Widget widget);
  ~acting_window_scope();
  acting_window_scope(const acting_window_scope&) = delete;
  acting_window_scope& operator=(const acting_window_scope&) = delete;

 private:
  Widget outer_;
};

/// The widget of the innermost `acting_window_scope`, or null outside them all.
Widget acting_widget();

}  // namespace norvu::inline ui

/*
 * Carries toolkit callbacks, events and timeouts over to C++ function objects. A handler is moved
 * to the heap and travels as client data; a dispatcher casts it back, marks its widget as the
 * acting one and runs it under a guard. A destroy callback on the same widget frees the handler,
 * so nobody else may delete it.
 */
#include "ui/toolkit/callback.h"

#include <Xm/Protocols.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

#include "ui/toolkit/arg_list.h"

namespace norvu::inline ui {

namespace {

using callback_handler = std::function<void(XtPointer)>;
using event_handler = std::function<void(XEvent&)>;

/// Gives the handler to the widget, and returns it as client data.
template <class Handler>
XtPointer adopt(Widget widget, std::unique_ptr<Handler> handler) {
  // The owner made here exists only to delete the handler at the end of the block.
  const XtCallbackProc dispose = [](Widget, XtPointer client, XtPointer) {
    const std::unique_ptr<Handler> owned{static_cast<Handler*>(client)};
  };
  XtAddCallback(widget, XmNdestroyCallback, dispose, handler.get());
  // Ownership is given up only after the destroy callback has been registered.
  return handler.release();
}

// The innermost scope's widget. The scopes form a stack through their `outer_` members.
Widget acting = nullptr;

void dispatch_callback(Widget widget, XtPointer client, XtPointer data) {
  // Opened outside the guard, so that the widget is still the acting one until a failure has been
  // reported.
  const acting_window_scope scope{widget};
  run_guarded([&] { (*static_cast<callback_handler*>(client))(data); });
}

void dispatch_event(Widget widget, XtPointer client, XEvent* event, Boolean*) {
  const acting_window_scope scope{widget};
  run_guarded([&] { (*static_cast<event_handler*>(client))(*event); });
}

callback_handler ignoring_data(ui_action action) {
  return [action = std::move(action)](XtPointer) { action(); };
}

}  // namespace

void run_guarded(const ui_action& action) noexcept {
  try {
    action();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "ERROR: %s\n", failure.what());
  } catch (...) {
    // Catches what is not a std::exception. The function is noexcept, so anything that got past it
    // would end the program.
    std::fputs("ERROR: unknown error\n", stderr);
  }
}

void callback_detail::add(Widget widget, const char* list, callback_handler handler) {
  // Added before its disposal, so that a handler on the destroy list itself still runs.
  auto owned = std::make_unique<callback_handler>(std::move(handler));
  XtAddCallback(widget, list, dispatch_callback, owned.get());
  adopt(widget, std::move(owned));
}

void add_callback(Widget widget, const char* list, ui_action action) {
  callback_detail::add(widget, list, ignoring_data(std::move(action)));
}

void add_event_handler(Widget widget, EventMask mask, event_handler handler) {
  XtAddEventHandler(widget, mask, False, dispatch_event,
                    adopt(widget, std::make_unique<event_handler>(std::move(handler))));
}

// Scopes must end in the reverse order of their making: with B opened inside A, the end of B makes
// A's widget the acting one again.
acting_window_scope::acting_window_scope(Widget widget) : outer_{std::exchange(acting, widget)} {}

acting_window_scope::~acting_window_scope() {
  acting = outer_;
}

Widget acting_widget() {
  return acting;
}

void run_later(Widget widget, ui_action action, unsigned milliseconds) {
  const XtTimerCallbackProc run = [](XtPointer client, XtIntervalId*) {
    // The timeout fires once, and the temporary pointer frees the action after it has run.
    run_guarded(*std::unique_ptr<ui_action>{static_cast<ui_action*>(client)});
  };
  // The widget serves only to find the application context. The timeout is not bound to its life,
  // and no acting window is set for the action.
  XtAppAddTimeOut(XtWidgetToApplicationContext(widget), milliseconds, run,
                  std::make_unique<ui_action>(std::move(action)).release());
}

void add_close_handler(Widget shell, ui_action action) {
  // Stops Motif from unmapping or destroying the shell by itself, which leaves the action as the
  // only effect.
  set_values(shell, {{XmNdeleteResponse, XmDO_NOTHING}});
  XmAddWMProtocolCallback(
      shell, XInternAtom(XtDisplay(shell), "WM_DELETE_WINDOW", False), dispatch_callback,
      adopt(shell, std::make_unique<callback_handler>(ignoring_data(std::move(action)))));
}

}  // namespace norvu::inline ui

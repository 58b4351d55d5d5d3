#include "app/event_loop.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/report.h"
#include "engine/edit/flush.h"
#include "ui/entry/edit_line.h"
#include "ui/entry/keys.h"
#include "ui/entry/pointer.h"
#include "ui/file/file_commands.h"
#include "ui/settings/app_settings.h"
#include "ui/toolkit/application.h"
#include "ui/window/host_port.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline app {

namespace {

constexpr report_flags everywhere =
    report_flags::standard_error | report_flags::message_line | report_flags::dialog;

// What the handlers below need; neither a signal nor Xlib passes them anything of ours.
sheet_window* served_window = nullptr;
XtSignalId interrupt_notice = 0;
std::vector<XErrorEvent> x_errors;

void sigint_handler(int) {
  constexpr std::string_view line = "received SIGINT signal ...\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
  XtNoticeSignal(interrupt_notice);
}

void quit_on_interrupt(XtPointer, XtSignalId*) {
  run_guarded([] { file_exit_cb(*served_window); });
}

/// Xlib cannot be entered from here, so the loop reports the error.
int x_error_handler(Display*, XErrorEvent* error) {
  if (!hosts().ignores_x_error(*error)) x_errors.push_back(*error);
  return 0;
}

int x_io_error_handler(Display*) {
  error_report(served_window->sheet, report_level::fatal, everywhere, "",
               message::fatal_x_server_error);
  return 0;
}

void report_x_errors(const sheet_window& window) {
  for (const XErrorEvent& error : std::exchange(x_errors, {})) {
    constexpr int longest_error_text = 80;
    std::array<char, longest_error_text> text{};
    XGetErrorText(error.display, error.error_code, text.data(), longest_error_text);
    error_report(window.sheet, report_level::error, everywhere, "", message::x_error,
                 fmt::format("{} (major op = {:02x}, minor op = {:02x}, serial = {})", text.data(),
                             error.request_code, error.minor_code, error.serial));
  }
}

bool is_key(const XEvent& event) {
  return event.type == KeyPress || event.type == KeyRelease;
}

bool is_user_input(const XEvent& event) {
  return is_key(event) || event.type == ButtonPress || event.type == ButtonRelease ||
         event.type == MotionNotify;
}

void prepare_user_input(sheet_window& window, XEvent& event) {
  // Key, button and motion events begin alike.
  window.interaction.event_time = event.xkey.time;
  if (is_key(event) && app_settings().sun_keyboard && (event.xkey.state & Mod3Mask) != 0) {
    sun_key_remap(event.xkey, XtWindow(XtParent(window.widgets.form)));
  }
  if (event.type == ButtonPress && event.xany.window == XtWindow(window.widgets.edit_line) &&
      !is_wheel(event.xbutton)) {
    edit_begin_line(window);
  }
}

void serve_event(sheet_window& window, XEvent& event) {
  if (hosts().take_event(event)) return;
  if (is_user_input(event)) {
    if (hosts().input_blocked()) return;
    prepare_user_input(window, event);
  }
  XtDispatchEvent(&event);
}

}  // namespace

void event_loop_prepare(sheet_window& window) {
  served_window = &window;
  interrupt_notice = XtAppAddSignal(app_context(), quit_on_interrupt, nullptr);
  std::signal(SIGINT, sigint_handler);
  // A server that has gone, or a file that may not grow, must show as a failed write instead of
  // ending the program. Unlike SIG_IGN, a handler is not passed on to a print command.
  for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, [](int) {});
  XSetErrorHandler(x_error_handler);
  XSetIOErrorHandler(x_io_error_handler);
}

void event_loop_run(sheet_window& window) {
  for (;;) {
    XEvent event;
    XtAppNextEvent(app_context(), &event);
    run_guarded([&] {
      serve_event(window, event);
      // The end of each key, command, request or file read, and of any other event.
      sheet_flush_all();
      report_x_errors(window);
    });
  }
}

}  // namespace norvu::inline app

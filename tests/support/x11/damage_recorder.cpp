/*
 * Opens its own connection to the X server and collects a rectangle for each drawing on one
 * window, in screen coordinates. Creating the damage object starts the reports; each take then
 * empties the queue until the connection has been quiet for a while. The constructor makes one
 * such take itself, so the caller starts with nothing pending.
 */
#include "support/x11/damage_recorder.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>

namespace norvu::test {

namespace {

/// Long enough for the server to pass on what it has drawn already.
constexpr int quiet_milliseconds = 100;

}  // namespace

damage_recorder::damage_recorder(const std::string& display_name, unsigned long top_window)
    : display_{XOpenDisplay(display_name.c_str())} {
  if (display_ == nullptr) throw std::runtime_error{"cannot connect to " + display_name};
  int error_base = 0;
  if (!XDamageQueryExtension(display_, &event_base_, &error_base)) {
    // The destructor does not run when a constructor throws, so the connection is closed here.
    XCloseDisplay(display_);
    throw std::runtime_error{"the server has no DAMAGE extension"};
  }
  Window child = 0;
  // Finds the screen position of the window's top left corner. This is done once, so the
  // rectangles are right while the window stays where it is.
  XTranslateCoordinates(display_, top_window, DefaultRootWindow(display_), 0, 0, &origin_.x,
                        &origin_.y, &child);
  // Raw reports are neither merged nor held back when an area is drawn twice.
  damage_ = XDamageCreate(display_, top_window, XDamageReportRawRectangles);
  // The server reports the whole window first.
  take();
}

damage_recorder::~damage_recorder() {
  XDamageDestroy(display_, damage_);
  XCloseDisplay(display_);
}

std::vector<rect> damage_recorder::take() {
  std::vector<rect> drawn;
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  do {
    // Waits until the server has handled this connection's requests and reads the events sent by
    // then.
    XSync(display_, False);
    // Events that Xlib has already read are invisible to poll, so its queue must be empty before
    // the wait below.
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      // Extension events are numbered from a base that the server assigns; others are skipped.
      if (event.type != event_base_ + XDamageNotify) continue;
      const XRectangle& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
      // Reports are relative to the window: with its corner at (100, 50), an area at (8, 4)
      // becomes (108, 54).
      drawn.push_back({origin_.x + area.x, origin_.y + area.y, area.width, area.height});
    }
  } while (poll(&connection, 1, quiet_milliseconds) > 0);
  return drawn;
}

}  // namespace norvu::test

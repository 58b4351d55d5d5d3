#pragma once

#include <X11/Xlib.h>

namespace norvu::inline channel {

/// Catches the errors of the requests made while it lives, such as those about a window that a
/// host has just destroyed; errors of earlier requests are reported as usual. Traps do not nest.
class x_error_trap {
 public:
  explicit x_error_trap(Display* display) : display_{display} {
    XSync(display_, False);
    caught_ = false;
    former_ = XSetErrorHandler(record);
  }
  ~x_error_trap() { XSetErrorHandler(former_); }
  x_error_trap(const x_error_trap&) = delete;
  x_error_trap& operator=(const x_error_trap&) = delete;

  bool failed() {
    XSync(display_, False);
    return caught_;
  }

 private:
  static int record(Display*, XErrorEvent*) {
    caught_ = true;
    return 0;
  }

  static inline bool caught_ = false;
  Display* display_;
  XErrorHandler former_;
};

}  // namespace norvu::inline channel

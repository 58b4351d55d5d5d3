#pragma once

#include <X11/Xlib.h>

/// Records, rather than shows, the X errors of the requests made while it lives: the ids that a
/// host sends may name nothing.
class x_error_trap {
 public:
  explicit x_error_trap(Display* display);
  ~x_error_trap();
  x_error_trap(const x_error_trap&) = delete;
  x_error_trap& operator=(const x_error_trap&) = delete;

  /// Whether a request made so far has failed; waits for the server to answer them.
  bool failed();

 private:
  Display* display_;
  XErrorHandler former_;
};

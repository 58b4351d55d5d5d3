/*
 * Xlib has one error handler per process, so a trap swaps it and restores it, and all traps share
 * one flag.
 */
#include "channel/operations/op_x_trap.h"

namespace {

bool trapped_error = false;

int record_error(Display*, XErrorEvent*) {
  trapped_error = true;
  return 0;
}

}  // namespace

x_error_trap::x_error_trap(Display* display) : display_{display} {
  // Errors of earlier requests are not this trap's.
  XSync(display_, False);
  former_ = XSetErrorHandler(record_error);
  trapped_error = false;
}

x_error_trap::~x_error_trap() {
  // Late errors must arrive before the former handler returns.
  XSync(display_, False);
  XSetErrorHandler(former_);
}

bool x_error_trap::failed() {
  XSync(display_, False);
  return trapped_error;
}

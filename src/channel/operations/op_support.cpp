#include "channel/operations/op_support.h"

#include "ui/window/sheet_window.h"

sheet_window* op_window(const con_request& request) {
  return window_of_sheet(request.sheet);
}

op_busy::op_busy(const con_request& request) {
  if (sheet_window* window = op_window(request)) busy_.emplace(*window);
}

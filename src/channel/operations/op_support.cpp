#include "channel/operations/op_support.h"

#include "engine/sheet/attributes.h"
#include "ui/settings/sheet_colors.h"
#include "ui/window/sheet_window.h"

sheet_window* op_window(const con_request& request) {
  return window_of_sheet(request.sheet);
}

void op_prepare_color(const con_request& request, int color) {
  if (color >= 1 && color <= max_color && op_window(request) != nullptr)
    resource_color_pixel(color);
}

op_busy::op_busy(const con_request& request) {
  if (sheet_window* window = op_window(request)) busy_.emplace(*window);
}

#pragma once

#include "charts/geometry/device.h"
#include "ui/toolkit/arg_list.h"

namespace norvu::inline ui {

inline device_size widget_size(Widget widget) {
  return {get_value<Dimension>(widget, XmNwidth), get_value<Dimension>(widget, XmNheight)};
}

/// The size that a widget asks for, which it knows before it is realized.
inline device_size preferred_size(Widget widget) {
  XtWidgetGeometry wish;
  XtQueryGeometry(widget, nullptr, &wish);
  return {wish.width, wish.height};
}

}  // namespace norvu::inline ui

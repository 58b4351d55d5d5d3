/*
 * Holds a chart's pixels in a server-side pixmap, from which windows are repainted. The pixmap and
 * its size change together: resizing frees the old pixmap before creating a white one, and
 * releasing resets both.
 */
#include "ui/graphs/x_picture.h"

#include "ui/toolkit/application.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/gc_record.h"

namespace norvu::inline ui {

namespace {

GC white_gc() {
  static GC gc = [] {
    XGCValues values{};
    values.foreground = white_pixel();
    // Otherwise each XCopyArea with this GC would send the client GraphicsExpose or NoExpose
    // events.
    values.graphics_exposures = False;
    return gc_create(GCForeground | GCGraphicsExposures, values);
  }();
  return gc;
}

}  // namespace

bool x_picture::resize(device_size size) {
  // With an unchanged size the old pixels stay, and nothing is cleared.
  if (size == size_) return false;
  release();
  size_ = size;
  pixmap_ = XCreatePixmap(top_display(), RootWindowOfScreen(top_screen()), size.width, size.height,
                          DefaultDepthOfScreen(top_screen()));
  XFillRectangle(top_display(), pixmap_, white_gc(), 0, 0, size.width, size.height);
  return true;
}

void x_picture::release() {
  if (pixmap_ != None) XFreePixmap(top_display(), pixmap_);
  pixmap_ = None;
  size_ = {};
}

void x_picture::show_in(Widget area, device_rect part) const {
  if (pixmap_ == None || !XtIsRealized(area)) return;
  XCopyArea(top_display(), pixmap_, XtWindow(area), white_gc(), part.x, part.y, part.width,
            part.height, part.x, part.y);
}

}  // namespace norvu::inline ui

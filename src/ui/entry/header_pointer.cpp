/*
 * Turns pointer events in a pane's row or column header into two gestures: dragging a border to
 * resize a line, and pressing or dragging over lines to select them whole. A handler object is
 * built for each event, so what must last from press to release lives in the axis's drag record
 * and the window's extending flag. The press chooses the gesture, and motion and release follow
 * whichever of the two is set. Rows and columns share the code through a single pixel coordinate
 * along the axis.
 */
#include <X11/cursorfont.h>

#include "engine/display/overflow.h"
#include "engine/sheet/sizes.h"
#include "ui/entry/pending.h"
#include "ui/entry/pointer.h"
#include "ui/grid/pane_paint.h"
#include "ui/grid/scroll.h"
#include "ui/grid/selection.h"
#include "ui/grid/view.h"
#include "ui/toolkit/pictures.h"
#include "ui/window/line_sizes.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

/// Where a header lets a border be taken.
struct border_grip {
  /// Nothing is taken this close to the start of the header.
  int dead_zone;
  /// The pixels before a border that count as the border.
  int reach;
  unsigned pointer_shape;
};

// With a reach of 8 and a row border at pixel 100, pixels 93 to 99 take the border, since both
// comparisons in near_border are strict.
constexpr border_grip row_grip{5, 8, XC_bottom_side};
constexpr border_grip column_grip{1, 6, XC_right_side};

/// The pointer's doings in the header of one axis of a pane.
class header_pointer {
 public:
  header_pointer(pane& view, sheet_axis axis)
      : view_{view},
        window_{*view.window},
        axis_{axis},
        lines_{view.along(axis)},
        grip_{axis == sheet_axis::row ? row_grip : column_grip} {}

  void handle(const XEvent& event) {
    // This only binds a reference into the event union; its fields are read after the type has
    // been checked.
    const XButtonEvent& button = event.xbutton;
    if (event.type == ButtonPress && !is_wheel(button))
      press(along(button.x, button.y), button.state);
    if (event.type == ButtonRelease && !is_wheel(button)) release(along(button.x, button.y));
    if (event.type == LeaveNotify) show_grip(false);
    if (event.type != MotionNotify) return;

    const int pixel = along(event.xmotion.x, event.xmotion.y);
    if (lines_.drag.active) {
      move_band(pixel);
    } else if ((event.xmotion.state & Button1Mask) == 0) {
      show_grip(near_border(pixel));
    } else if (window_.interaction.extending) {
      drag_selection(pixel);
    }
  }

 private:
  int along(int x, int y) const { return axis_ == sheet_axis::row ? y : x; }

  bool near_border(int pixel) const {
    const int index = strip_hit_test(lines_.data, pixel).index;
    const int border = lines_.data.slot(index).end();
    return pixel > grip_.dead_zone && lines_.data.holds_whole(index) &&
           pixel > border - grip_.reach && pixel < border;
  }

  void show_grip(bool shown) const {
    widget_set_cursor(lines_.data_header, shown ? font_cursor(grip_.pointer_shape) : None);
  }

  void press(int pixel, unsigned modifiers) {
    const bool past_the_sheet = pixel >= lines_.data.slots.back().offset;
    // A further press during a border drag is ignored, so the drag keeps the index and offset of
    // the first.
    if (past_the_sheet || lines_.drag.active) return;

    const int index = strip_hit_test(lines_.data, pixel).index;
    cell_address cursor = view_.cursor;
    cursor.along(axis_) = index;
    pane_set_cursor(view_, cursor);
    if ((modifiers & ShiftMask) == 0) sel_clear(window_);

    if (near_border(pixel) && (modifiers & (ShiftMask | ControlMask | Mod1Mask)) == 0) {
      const int border = lines_.data.slot(index).end();
      // The offset keeps the border from jumping to the pointer: a press at 96 for a border at 100
      // stores 4, and moving to 130 then puts the band at 134.
      lines_.drag = {.active = true, .index = index, .grab_offset = border - pixel, .band = border};
      return invert_band();
    }
    window_.interaction.extending = true;
    sel_select_line(window_, axis_, index);
    if ((modifiers & ShiftMask) == 0) header_draw(view_, axis_, index, true);
  }

  void release(int pixel) {
    if (lines_.drag.active) return drop_border(pixel);
    headers_draw(view_, axis_);
    if (std::exchange(window_.interaction.extending, false)) sel_finish_pending_op(window_);
  }

  void drag_selection(int pixel) {
    const line_hit hit = strip_hit_test(lines_.data, pixel);
    if (hit.outside()) {
      // The step can run after this object is gone, so it holds a copy, whose references still
      // lead to the same pane and window.
      auto_scroll(view_,
                  [self = *this](int x, int y) { return self.scroll_towards(self.along(x, y)); });
    } else if (hit.index != view_.cursor.along(axis_) && hit.index != lines_.data.last &&
               window_.selection.shown) {
      // The last line in view is left out of a drag that stops over it.
      sel_select_line(window_, axis_, hit.index);
    }
  }

  bool scroll_towards(int pixel) const {
    const line_hit hit = strip_hit_test(lines_.data, pixel);
    // Once the pointer is back over the lines in view the scrolling ends, and motion events take
    // over again.
    if (!hit.outside()) return false;

    scroll_one(view_, axis_, hit.before ? direction::backward : direction::forward);
    if (!view_.is_open()) return false;
    const int edge = hit.before ? lines_.data.first : lines_.data.last;
    sel_select_line(window_, axis_, strip_nearest_cursor_line(lines_.data, edge));
    return true;
  }

  /// Draws the rubber band, or removes it when it is there.
  void invert_band() const {
    const pane_axis& across = view_.along(axis_across(axis_));
    const auto invert = [&](Widget area, int depth) {
      fill_rect(area, window_.brushes.rubber_band, band_rect(axis_, {lines_.drag.band, 1}, depth));
    };
    invert(lines_.data_header, lines_.header_depth);
    invert(across.title_area, across.titles.extent);
    invert(view_.data_area, across.data.extent);
  }

  void move_band(int pixel) {
    // Painting the band a second time at the same place removes it, so this has to happen before
    // the position changes.
    invert_band();
    lines_.drag.band = pixel + lines_.drag.grab_offset;
    invert_band();
  }

  void drop_border(int pixel) {
    invert_band();
    // The band is removed before the record is reset, because invert_band reads the position from
    // it.
    const border_drag drag = std::exchange(lines_.drag, {});
    const int start = strip_locate(window_, lines_.data, drag.index).offset;
    // For a line that starts at 80, a release at 130 with an offset of 4 gives 54 pixels, or the
    // minimum if that is larger. The upper limit applies to the converted size.
    const int pixels = std::max(pixel + drag.grab_offset - start, min_line_pixels(window_, axis_));
    line_set_size(window_.sheet, axis_, drag.index,
                  std::min(pixels_to_size(window_, axis_, pixels), max_line_size(axis_)));
    span_refresh(window_.sheet);
    view_lines_changed(window_.sheet, axis_, drag.index);
  }

  pane& view_;
  sheet_window& window_;
  sheet_axis axis_;
  pane_axis& lines_;
  border_grip grip_;
};

}  // namespace

void header_add_handlers(pane& view, sheet_axis axis) {
  add_event_handler(view.along(axis).data_header,
                    ButtonPressMask | ButtonReleaseMask | PointerMotionMask | LeaveWindowMask,
                    [&view, axis](XEvent& event) {
                      if (view.is_open()) header_pointer{view, axis}.handle(event);
                    });
}

}  // namespace norvu::inline ui

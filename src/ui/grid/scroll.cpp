#include "ui/grid/scroll.h"

#include <cstdlib>

#include "engine/sheet/watch_port.h"
#include "ui/grid/pane_paint.h"
#include "ui/window/line_sizes.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

/// A drawing area whose content moves when an axis scrolls, and its size across that axis.
struct moving_area {
  Widget area;
  int depth;
};

std::vector<moving_area> moving_areas(const pane& view, sheet_axis axis) {
  const pane_axis& lines = view.along(axis);
  const pane_axis& across = view.along(axis_across(axis));
  std::vector<moving_area> areas{{view.data_area, across.data.extent},
                                 {lines.data_header, lines.header_depth}};
  if (across.titles.shown()) areas.push_back({across.title_area, across.titles.extent});
  return areas;
}

void repaint_moving_areas(pane& view, sheet_axis axis) {
  headers_draw(view, axis);
  pane_repaint_region(view, view.title_region(axis_across(axis)));
}

/// Draws what a copy could not take from the screen because it was covered. It does not wait for
/// the event loop, or the next scroll would copy the gaps.
void draw_copy_exposures(pane& view, Widget area) {
  XEvent event;
  while (XCheckTypedWindowEvent(XtDisplay(area), XtWindow(area), GraphicsExpose, &event)) {
    const XGraphicsExposeEvent& gap = event.xgraphicsexpose;
    pane_expose(view, area, {gap.x, gap.y, gap.width, gap.height});
  }
}

/// Moves the pixels back by `distance` (on, when negative), and draws the stretch that this frees.
void shift_pixels(pane& view, sheet_axis axis, int distance) {
  const int freed = std::abs(distance);
  const int kept = view.along(axis).data.extent - freed;
  const std::vector<moving_area> areas = moving_areas(view, axis);
  for (const auto& [area, depth] : areas) {
    const pixel_rect from = band_rect(axis, {std::max(distance, 0), kept}, depth);
    const pixel_rect to = band_rect(axis, {std::max(-distance, 0), kept}, depth);
    XCopyArea(XtDisplay(area), XtWindow(area), XtWindow(area), view.window->brushes.scroll_copy,
              from.x, from.y, from.width, from.height, to.x, to.y);

    const pixel_rect gap = band_rect(axis, {distance > 0 ? kept : 0, freed}, depth);
    clear_rect(area, gap);
    pane_expose(view, area, gap);
  }
  XSync(XtDisplay(areas.front().area), False);
  for (const moving_area& moved : areas) draw_copy_exposures(view, moved.area);
}

/// The first line after a step forward; the present one when the sheet's end is in full view.
int first_after_step(const sheet_window& window, const line_strip& strip) {
  const bool last_is_whole = strip.holds_whole(strip.last);
  const int wanted = last_is_whole ? strip.last + 1 : strip.last;
  if (wanted > axis_max(strip.axis)) return strip.first;

  int first = strip.first + 1;
  if (line_pixels(window, strip.axis, wanted) > strip.extent) {
    first = std::max(first, wanted);
  } else {
    const int overhang = strip.slot(strip.last).end() - strip.extent;
    while (first < wanted && strip.slot(first).offset <= overhang) ++first;
  }
  return std::min(first, axis_max(strip.axis));
}

}  // namespace

void pane_show_from(pane& view, cell_address first) {
  const cell_address old_first = view.first_shown();
  if (first == old_first) return;

  for (const sheet_axis axis : both_axes) {
    strip_fill_from(*view.window, view.along(axis).data, first.along(axis));
  }
  for (const sheet_axis axis : both_axes) {
    if (first.along(axis) != old_first.along(axis)) repaint_moving_areas(view, axis);
  }
  pane_repaint_region(view, view.data_region());
  pane_update_scrollbars(view);
  pane_announce_view(view);
}

bool scroll_one(pane& view, sheet_axis axis, direction way) {
  const sheet_window& window = *view.window;
  line_strip& strip = view.along(axis).data;
  if (!strip.shown()) return false;

  cell_address first = view.first_shown();
  first.along(axis) = way == direction::forward ? first_after_step(window, strip)
                                                : std::max(strip.first - 1, view.along(axis).home);
  if (first == view.first_shown()) return false;

  const int distance = strip_locate(window, strip, first.along(axis)).offset;
  if (distance == 0 || std::abs(distance) >= strip.extent || !XtIsRealized(view.data_area)) {
    pane_show_from(view, first);
    return true;
  }
  strip_fill_from(window, strip, first.along(axis));
  shift_pixels(view, axis, distance);
  pane_update_scrollbars(view);
  pane_announce_view(view);
  return true;
}

void pane_announce_view(const pane& view) {
  if (!view.is_open()) return;
  range_watch_notify(view.window->sheet, watch_event::view_changed, view.visible());
}

}  // namespace norvu::inline ui

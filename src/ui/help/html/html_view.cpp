/*
 * Shows a page on a drawing area and scrolls it with a separate scroll bar. New text or a new
 * canvas size leads to a full layout and repaint, while scrolling keeps the page and moves the
 * pixels already drawn where it can. Keys change the scroll bar, whose callback then scrolls the
 * page; links and named positions scroll the page directly, and that updates the bar. The page
 * refers to the text held in the view, so new text needs a new layout. The handlers hold a
 * reference to the view, which lives until the canvas is destroyed.
 */
#include "ui/help/html/html_view.h"

#include <X11/keysym.h>
#include <Xm/DrawingA.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/base/scoped_value.h"
#include "ui/toolkit/widgets.h"

namespace norvu::inline ui {

namespace {

constexpr int line_step = 10;

int canvas_height(const html_view& view) {
  return get_value<Dimension>(view.canvas, XmNheight);
}

/// How much of the page shows at once.
int visible_height(const html_view& view) {
  return std::max(1, std::min(canvas_height(view), view.page.height));
}

int scroll_limited(const html_view& view, int y) {
  return std::clamp(y, 0, std::max(0, view.page.height - canvas_height(view)));
}

void update_scroll_bar(const html_view& view) {
  const int visible = visible_height(view);
  // Set together because they limit each other: for page height 1000 and canvas height 300, the
  // slider is 300 long and the value can go up to 700.
  set_values(view.scroll_bar, {{XmNmaximum, std::max(1, view.page.height)},
                               {XmNsliderSize, visible},
                               {XmNpageIncrement, visible},
                               {XmNincrement, std::min(visible, line_step)},
                               {XmNvalue, view.scroll}});
}

void repaint(const html_view& view) {
  if (!XtIsRealized(view.canvas)) return;
  XClearWindow(XtDisplay(view.canvas), XtWindow(view.canvas));
  html_page_draw(view.page, view.look, view.canvas, view.scroll,
                 {0, 0, get_value<Dimension>(view.canvas, XmNwidth),
                  get_value<Dimension>(view.canvas, XmNheight)});
}

void draw_area(const html_view& view, const XRectangle& area) {
  XClearArea(XtDisplay(view.canvas), XtWindow(view.canvas), area.x, area.y, area.width, area.height,
             False);
  html_page_draw(view.page, view.look, view.canvas, view.scroll, area);
}

/// Moves what stays visible by `shift` rows and draws the band that this uncovers, and what the
/// copy could not take from the screen because it was covered. It draws at once rather than on
/// exposure, so that a scroll that follows at once never copies an undrawn band.
void copy_scrolled(const html_view& view, int shift) {
  Display* display = XtDisplay(view.canvas);
  const Window window = XtWindow(view.canvas);
  const Dimension width = get_value<Dimension>(view.canvas, XmNwidth);
  const int height = canvas_height(view);
  const int distance = std::abs(shift);
  if (distance >= height) return repaint(view);

  // A GC with default values reports graphics exposures, which the loop below needs. It is made
  // once and shared by all views.
  static GC copier = XCreateGC(display, window, 0, nullptr);
  const int kept = height - distance;
  // With height 300 and shift 40, rows 40 to 299 move to 0 and the band begins at 260; with shift
  // -40, rows 0 to 259 move to 40 and the band begins at 0.
  XCopyArea(display, window, window, copier, 0, shift > 0 ? distance : 0, width, kept, 0,
            shift > 0 ? 0 : distance);
  draw_area(view, {0, static_cast<short>(shift > 0 ? kept : 0), width, widget_dimension(distance)});
  // Waits until the server has done the copy, so that its exposure events are in the queue when
  // the loop looks for them.
  XSync(display, False);
  XEvent event;
  while (XCheckTypedWindowEvent(display, window, GraphicsExpose, &event)) {
    const XGraphicsExposeEvent& gap = event.xgraphicsexpose;
    draw_area(view, {static_cast<short>(gap.x), static_cast<short>(gap.y),
                     widget_dimension(gap.width), widget_dimension(gap.height)});
  }
}

void scroll_to(html_view& view, int y) {
  if (view.drawing) std::puts("Scrolling called while display active");
  y = scroll_limited(view, y);
  const int shift = y - view.scroll;
  if (shift == 0) return;
  // Comes first, because the scroll bar and the drawing both read the new value from the view.
  view.scroll = y;
  update_scroll_bar(view);
  if (XtIsRealized(view.canvas)) copy_scrolled(view, shift);
}

/// Moves the scroll bar by one of its steps, which scrolls the page through its callback.
void step_scroll_bar(const html_view& view, const char* step, int way) {
  const int value = get_value<int>(view.scroll_bar, XmNvalue);
  const int limit =
      get_value<int>(view.scroll_bar, XmNmaximum) - get_value<int>(view.scroll_bar, XmNsliderSize);
  const int moved =
      std::clamp(value + way * get_value<int>(view.scroll_bar, step), 0, std::max(0, limit));
  // True makes the bar call its value callback, and that is what moves the page. At the limit
  // nothing changes and no call is made.
  if (moved != value) XmScrollBarSetValues(view.scroll_bar, moved, 0, 0, 0, True);
}

/// Lays the text out for the canvas as it now is, with the line of `position` at the top.
void html_view_layout(html_view& view, std::size_t position) {
  view.page = html_layout(
      view.text, get_value<Dimension>(view.canvas, XmNwidth),
      [&view](const html_face& face, std::string_view text) {
        return html_look_measure(view.look, face, text);
      },
      view.on_heading);
  // Sets the value directly: the pixels on screen belong to the old layout, so none can be reused
  // and the whole canvas is repainted.
  view.scroll = scroll_limited(view, html_page_y(view.page, position));
  update_scroll_bar(view);
  repaint(view);
}

void on_key(html_view& view, XKeyEvent& key) {
  switch (XLookupKeysym(&key, 0)) {
    case XK_Up: step_scroll_bar(view, XmNincrement, -1); break;
    case XK_Down: step_scroll_bar(view, XmNincrement, 1); break;
    case XK_Prior: step_scroll_bar(view, XmNpageIncrement, -1); break;
    case XK_Next: step_scroll_bar(view, XmNpageIncrement, 1); break;
  }
}

void on_button(html_view& view, const XButtonEvent& press) {
  if (press.button != Button1) return;
  // Gives the canvas the keyboard focus, so that the scrolling keys reach it.
  XmProcessTraversal(view.canvas, XmTRAVERSE_CURRENT);
  // A press at y 50 with the page scrolled by 200 is on row 250 of the page.
  const std::string_view target = html_page_link_at(view.page, press.x, press.y + view.scroll);
  if (target.empty()) return;
  if (view.on_link) {
    // The target points into the view's text, so a handler that sets new text must copy the target
    // first.
    view.on_link(target);
  } else if (target.starts_with('#')) {
    html_view_goto_name(view, target.substr(1));
  }
}

void add_handlers(html_view& view) {
  add_callback<XmDrawingAreaCallbackStruct>(view.canvas, XmNexposeCallback, [&view](auto& data) {
    const XExposeEvent& area = data.event->xexpose;
    const scoped_value drawing{view.drawing, true};
    html_page_draw(view.page, view.look, view.canvas, view.scroll,
                   {static_cast<short>(area.x), static_cast<short>(area.y),
                    widget_dimension(area.width), widget_dimension(area.height)});
  });
  // The position is read from the old page before the layout replaces it, which keeps the same
  // text at the top.
  add_callback(view.canvas, XmNresizeCallback,
               [&view] { html_view_layout(view, html_view_get_position(view)); });
  add_event_handler(view.canvas, KeyPressMask,
                    [&view](XEvent& event) { on_key(view, event.xkey); });
  add_event_handler(view.canvas, ButtonPressMask,
                    [&view](XEvent& event) { on_button(view, event.xbutton); });
  add_callback<XmScrollBarCallbackStruct>(view.scroll_bar, XmNvalueChangedCallback,
                                          [&view](auto& data) { scroll_to(view, data.value); });
}

}  // namespace

html_view& html_view_create(Widget parent, int width, int height, const html_look& look) {
  const auto owned = std::make_shared<html_view>();
  html_view& view = *owned;
  view.look = look;
  view.scrolled_window = create_widget(XmCreateScrolledWindow, parent, "scrolled_window",
                                       {{XmNscrollBarDisplayPolicy, XmSTATIC},
                                        {XmNscrollingPolicy, XmAPPLICATION_DEFINED},
                                        {XmNvisualPolicy, XmVARIABLE}});
  view.canvas =
      create_managed(XmCreateDrawingArea, view.scrolled_window, "canvas",
                     {{XmNwidth, width}, {XmNheight, height}, {XmNbackground, look.background}});
  view.scroll_bar = create_managed(XmCreateScrollBar, view.scrolled_window, "scrollbar");
  set_values(view.scrolled_window,
             {{XmNworkWindow, view.canvas}, {XmNverticalScrollBar, view.scroll_bar}});

  // This handler does nothing but hold the view until the canvas goes.
  add_callback(view.canvas, XmNdestroyCallback, [owned] {});
  add_handlers(view);
  html_view_layout(view, 0);
  return view;
}

void html_view_set_text(html_view& view, std::string text) {
  // Until the layout is done, the links of the old page refer to text that has been replaced.
  view.text = std::move(text);
  html_view_layout(view, 0);
  // Printed here and not in the layout, so resizing does not repeat them.
  for (const std::string& warning : view.page.warnings) std::puts(warning.c_str());
}

bool html_view_goto_name(html_view& view, std::string_view name) {
  const std::optional<int> y = html_page_anchor(view.page, name);
  // Near the end of the page the scroll limit may keep the anchor below the top row; the result is
  // still true.
  if (y) scroll_to(view, *y);
  return y.has_value();
}

std::size_t html_view_get_position(const html_view& view) {
  return html_page_position(view.page, view.scroll);
}

void html_view_set_position(html_view& view, std::size_t position) {
  scroll_to(view, html_page_y(view.page, position));
}

}  // namespace norvu::inline ui

/*
 * Builds the widget tree of a pane and keeps its sizes in step with the pane's record. The form's
 * attachments do the layout: scroll bars hang on the window's edges, headers on the scroll bars
 * and the corner button, and regions on the headers, so they must be created in that order. The
 * two data headers therefore govern the size of the data area: lengths are requested from them,
 * read back from them, and their resize callbacks report the user's resizing. Callbacks hold
 * references to the pane, which must stay at its address as long as its widgets can call back.
 */
#include "ui/grid/pane_widgets.h"

#include <Xm/DrawingA.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/RowColumn.h>
#include <Xm/ScrollBar.h>
#include <Xm/Separator.h>

#include "ui/grid/input_hooks.h"
#include "ui/grid/pane_layout.h"
#include "ui/grid/pane_paint.h"
#include "ui/grid/scroll.h"
#include "ui/grid/selection.h"
#include "ui/help/help.h"
#include "ui/settings/app_settings.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/menu_hooks.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

// Pixels between a scroll bar and what lies next to it.
constexpr int scroll_bar_gap = 2;
/// How far after the start of the data area a scroll bar begins.
constexpr int scroll_bar_indent = 8;

/// Builds a view window's dialog and its buttons, and returns what the cells end on.
Widget create_view_dialog(pane& view) {
  view.form = create_widget(XmCreateFormDialog, view.window->widgets.shell, "mainForm",
                            {{XmNdefaultPosition, false}, {XmNresizePolicy, XmRESIZE_NONE}});
  // Motif creates a dialog shell around the form but returns the form, so the shell is its parent.
  view.shell = XtParent(view.form);
  // Shared by the window manager's close command and the cancel button, so both take the same
  // path.
  const ui_action close = [&view] { view_close(view); };
  add_close_handler(view.shell, close);

  Widget buttons =
      create_managed(XmCreateRowColumn, view.form, "viewRC",
                     attach_left() + attach_right() + attach_bottom() +
                         arg_list{{XmNorientation, XmHORIZONTAL}, {XmNtraversalOn, false}});
  create_push_button(buttons, "viewCancelB", close);
  create_push_button(buttons, "viewHelpB",
                     [&view] { help_show_topic(*view.window, help_topic::view_windows); });
  // The buttons hold the bottom edge and the separator sits on them. Scroll bars attach to the
  // separator, which plays the part that the message line has in the sheet window.
  return create_managed(XmCreateSeparator, view.form, "viewSep",
                        attach_left() + attach_right() + attach_bottom(buttons));
}

// The frame, not its content, is the form's child and carries the attachments. Whatever attaches
// to a drawing area must therefore name its `XtParent`.
Widget create_frame(pane& view, const char* name, const arg_list& place) {
  return create_managed(XmCreateFrame, view.form, name, place + arg_list{{XmNshadowThickness, 0}});
}

/// A drawing area in a frame of its own, which `place` attaches.
Widget create_area(pane& view, const char* frame, const char* name, const arg_list& place) {
  // X allows no window without size, so an area starts at one pixel each way; `pane_size_widgets`,
  // `pane_request_data_size` and the form's attachments give it its real size.
  Widget area = create_managed(
      XmCreateDrawingArea, create_frame(view, frame, place), name,
      {{XmNwidth, 1}, {XmNheight, 1}, {XmNresizePolicy, XmRESIZE_NONE}, {XmNtraversalOn, false}});
  add_callback<XmDrawingAreaCallbackStruct>(area, XmNexposeCallback, [&view, area](auto& data) {
    const XExposeEvent& event = data.event->xexpose;
    pane_expose(view, area, {event.x, event.y, event.width, event.height});
  });
  return area;
}

/// They ask for no length, which the cells decide.
void create_scroll_bars(pane& view, Widget top, Widget bottom) {
  // The vertical bar comes first because the horizontal one attaches to it. The offsets that keep
  // the bars clear of the titles and of each other depend on sizes not known yet, and are set in
  // `pane_size_widgets`.
  view.rows.scroll_bar = create_managed(XmCreateScrollBar, view.form, "vScroll",
                                        attach_top(top) + attach_bottom(bottom, scroll_bar_gap) +
                                            attach_right(nullptr, scroll_bar_gap) +
                                            arg_list{{XmNorientation, XmVERTICAL}, {XmNheight, 1}});
  view.columns.scroll_bar =
      create_managed(XmCreateScrollBar, view.form, "hScroll",
                     attach_left() + attach_bottom(bottom, scroll_bar_gap) +
                         attach_right(view.rows.scroll_bar, scroll_bar_gap) +
                         arg_list{{XmNorientation, XmHORIZONTAL}, {XmNwidth, 1}});
}

// Along each axis the corner button, the title header and the data header form a chain, so a title
// header that grows pushes the data header along. The data header is also attached to the scroll
// bar at its far end, and so takes up whatever length the window leaves.
void create_headers(pane& view, Widget top) {
  Widget corner = create_frame(view, "sabFrame", attach_top(top) + attach_left());
  view.select_all =
      create_push_button_widget(corner, "viewSelectAllB", [&view] { sel_select_all(*view.window); },
                                {{XmNtraversalOn, false}, {XmNrecomputeSize, false}});

  // The widget names cross over: the title header of the rows is `colTitleBorder`, and that of the
  // columns `rowTitleBorder`. Resource files find widgets by these names.
  pane_axis& rows = view.rows;
  rows.title_header =
      create_area(view, "rowFrame", "colTitleBorder", attach_top(corner) + attach_left());
  rows.data_header = create_area(view, "rowFrame", "rowBorder",
                                 attach_top(XtParent(rows.title_header)) + attach_left() +
                                     attach_bottom(view.columns.scroll_bar, scroll_bar_gap));
  pane_axis& columns = view.columns;
  columns.title_header =
      create_area(view, "columnFrame", "rowTitleBorder", attach_top(top) + attach_left(corner));
  columns.data_header = create_area(view, "columnFrame", "columnBorder",
                                    attach_top(top) + attach_left(XtParent(columns.title_header)) +
                                        attach_right(rows.scroll_bar, scroll_bar_gap));
}

/// Every region takes its place and size from the two headers that label it.
void create_regions(pane& view) {
  // Aligning with the frames on all four sides makes a region follow its headers without a size of
  // its own.
  const auto region = [&](const char* name, Widget row_header, Widget column_header) {
    Widget beside = XtParent(row_header);
    Widget above = XtParent(column_header);
    return create_area(
        view, "dataFrame", name,
        align_top(beside) + align_bottom(beside) + align_left(above) + align_right(above));
  };
  pane_axis& rows = view.rows;
  pane_axis& columns = view.columns;
  view.corner_area = region("topLeftCornerData", rows.title_header, columns.title_header);
  // The title columns stand beside the rows of the data strip, so this area moves when the rows
  // scroll; `rows.title_area` likewise moves with the columns.
  columns.title_area = region("rowTitleData", rows.data_header, columns.title_header);
  rows.title_area = region("colTitleData", rows.title_header, columns.data_header);
  view.data_area = region("dataArea", rows.data_header, columns.data_header);
  // The one drawing area that takes the keyboard focus; `create_area` turns traversal off for all
  // of them.
  set_values(view.data_area, {{XmNtraversalOn, true}});
}

void connect_input(pane& view) {
  data_area_add_handlers(view);
  // Focus cannot go to a widget that is not on the screen, so it is requested once the area is
  // mapped.
  add_event_handler(view.data_area, StructureNotifyMask, [area = view.data_area](XEvent& event) {
    if (event.type == MapNotify) XmProcessTraversal(area, XmTRAVERSE_CURRENT);
  });
  for (const sheet_axis axis : both_axes) {
    header_add_handlers(view, axis);
    scrollbar_add_callbacks(view, axis);
    // Listens to the header because the data area only follows it. A drawing area reports any
    // change of its size, so a new header depth arrives here too.
    add_callback(view.along(axis).data_header, XmNresizeCallback,
                 [&view, axis] { pane_resized(view, axis); });
  }
}

void set_extent(Widget widget, sheet_axis axis, int pixels) {
  set_values(widget, {{extent_resource(axis), widget_dimension(pixels)}});
}

}  // namespace

// Pane 0 moves into the widgets that the sheet window already has, while a view window gets a
// dialog with nothing above its cells, hence the null `top`.
void pane_create(pane& view) {
  const window_widgets& widgets = view.window->widgets;
  Widget top = nullptr;
  Widget bottom = nullptr;
  if (view.index == 0) {
    view.shell = widgets.shell;
    view.form = widgets.form;
    top = widgets.separator;
    bottom = widgets.message_line;
  } else {
    bottom = create_view_dialog(view);
  }
  create_scroll_bars(view, top, bottom);
  create_headers(view, top);
  create_regions(view);
  connect_input(view);
  // The setting is read once, when the pane is created.
  if (app_settings().popup_menu) view.popup = format_popup_create(view);
}

void pane_size_widgets(pane& view) {
  for (const sheet_axis axis : both_axes) {
    const pane_axis& lines = view.along(axis);
    // The button is sized in both rounds: its width comes from the depth of the row headers, its
    // height from that of the column headers.
    for (Widget header : {view.select_all, lines.title_header, lines.data_header}) {
      set_extent(header, axis_across(axis), lines.header_depth);
    }
    // The length of the data header is left alone here, as the window decides it.
    set_extent(lines.title_header, axis, lines.titles.extent);
  }

  // Starts a bar beside the data area rather than the titles. With column headers 20 deep and
  // title rows of 30 pixels, the vertical bar begins at 20 + 30 + 8 = 58.
  const auto indent = [&](sheet_axis axis) {
    return view.along(axis_across(axis)).header_depth + view.along(axis).titles.extent +
           scroll_bar_indent;
  };
  // The bar's own height is read back from the widget, so that the vertical bar ends above it.
  const int bar_height = get_value<Dimension>(view.columns.scroll_bar, XmNheight);
  set_values(view.rows.scroll_bar, {{XmNtopOffset, indent(sheet_axis::row)},
                                    {XmNbottomOffset, bar_height + scroll_bar_gap}});
  set_values(view.columns.scroll_bar, {{XmNleftOffset, indent(sheet_axis::column)}});
}

// The headers ask for the length, and the form passes the wish on to the window. The regions
// follow by their attachments.
void pane_request_data_size(pane& view) {
  for (const sheet_axis axis : both_axes) {
    set_extent(view.along(axis).data_header, axis, view.along(axis).data.extent);
  }
}

// Reads the same widget that `pane_request_data_size` sets.
int pane_data_extent(const pane& view, sheet_axis axis) {
  return widget_dimension(
      get_value<Dimension>(view.along(axis).data_header, extent_resource(axis)));
}

const char* extent_resource(sheet_axis axis) {
  return axis == sheet_axis::row ? XmNheight : XmNwidth;
}

}  // namespace norvu::inline ui

/*
 * Puts a thin layer over Motif's creation functions and a few widget operations. The builders
 * share one path: `create_widget` calls the creator, `create_managed` manages the result, and the
 * push-button variants then hang an action on it. The other functions act on existing widgets and
 * keep no state.
 */
#include "ui/toolkit/widgets.h"

#include <Xm/LabelG.h>
#include <Xm/List.h>
#include <Xm/PushB.h>
#include <Xm/PushBG.h>
#include <Xm/SeparatoG.h>
#include <Xm/ToggleBG.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <string>

namespace norvu::inline ui {

namespace {

Widget with_action(Widget button, ui_action action) {
  if (action) add_callback(button, XmNactivateCallback, std::move(action));
  return button;
}

XWindowAttributes window_attributes(Widget widget) {
  // Zeroed first, so a failed query reads as IsUnmapped, which is 0. The widget must have a
  // window.
  XWindowAttributes attributes{};
  XGetWindowAttributes(XtDisplay(widget), XtWindow(widget), &attributes);
  return attributes;
}

}  // namespace

Widget create_widget(widget_creator creator, Widget parent, std::string_view name,
                     const arg_list& args) {
  // The temporary copy of the name lives until the creator returns.
  return creator(parent, std::string{name}.data(), args.data(), args.size());
}

Widget create_managed(widget_creator creator, Widget parent, std::string_view name,
                      const arg_list& args) {
  Widget widget = create_widget(creator, parent, name, args);
  XtManageChild(widget);
  return widget;
}

Widget create_push_button(Widget parent, std::string_view name, ui_action action,
                          const arg_list& args) {
  return with_action(create_managed(XmCreatePushButtonGadget, parent, name, args),
                     std::move(action));
}

Widget create_push_button_widget(Widget parent, std::string_view name, ui_action action,
                                 const arg_list& args) {
  return with_action(create_managed(XmCreatePushButton, parent, name, args), std::move(action));
}

Widget create_toggle_button(Widget parent, std::string_view name, const arg_list& args) {
  return create_managed(XmCreateToggleButtonGadget, parent, name, args);
}

Widget create_label(Widget parent, std::string_view name, const arg_list& args) {
  return create_managed(XmCreateLabelGadget, parent, name, args);
}

Widget create_separator(Widget parent, const arg_list& args) {
  return create_managed(XmCreateSeparatorGadget, parent, "separator", args);
}

void set_sensitive(Widget widget, bool sensitive) {
  if (widget != nullptr) XtSetSensitive(widget, sensitive);
}

void set_managed(Widget widget, bool managed) {
  if (widget == nullptr) return;
  if (managed) {
    XtManageChild(widget);
  } else {
    XtUnmanageChild(widget);
  }
}

void list_set_items(Widget list, const std::vector<std::string>& items) {
  // `owned` keeps the compound strings alive while `table` lends their pointers to Motif, which
  // copies the items it adds. An `xm_string` can be neither copied nor moved; the deque builds
  // each one in place.
  const std::deque<xm_string> owned{items.begin(), items.end()};
  std::vector<XmString> table;
  table.reserve(owned.size());
  for (const xm_string& item : owned) table.push_back(item.get());
  XmListDeleteAllItems(list);
  // Position 0 appends at the end of the list, emptied just above.
  XmListAddItemsUnselected(list, table.data(), static_cast<int>(table.size()), 0);
}

void shell_set_title(Widget shell, std::string_view title) {
  const std::string text{title};
  set_values(shell, {{XmNtitle, text.c_str()}, {XmNiconName, text.c_str()}});
}

void focus_widget(Widget widget) {
  XmProcessTraversal(widget, XmTRAVERSE_CURRENT);
  // XSetInputFocus fails with BadMatch on a window that is not viewable. The realized test comes
  // first, since an unrealized widget has no window to query.
  if (!XtIsRealized(widget) || window_attributes(widget).map_state != IsViewable) return;

  // With RevertToNone the server would be left without a focus when the program ends.
  Display* display = XtDisplay(widget);
  XSetInputFocus(display, XtWindow(widget), RevertToParent, XtLastTimestampProcessed(display));
}

Dimension widget_dimension(long pixels) {
  // X rejects a window of size 0, and a plain cast to 16 bits would turn 65536 into 0. Here 0
  // becomes 1 and 40000 becomes 32767.
  return static_cast<Dimension>(std::clamp<long>(pixels, 1, std::numeric_limits<Position>::max()));
}

}  // namespace norvu::inline ui

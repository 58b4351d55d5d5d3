/*
 * Shows dialogs above the window they belong to, and returns the keyboard to that window when they
 * go. Each dialog's owner is kept in one shared map, which presenting a dialog fills and the unmap
 * callback reads. A message dialog chooses its owner anew at each showing, before it is presented;
 * other dialogs keep the one from their first. Destroy callbacks clear entries, so no dead widget
 * stays in the map.
 */
#include "ui/toolkit/dialog.h"

#include <Xm/FileSB.h>
#include <Xm/MenuShell.h>
#include <Xm/MessageB.h>
#include <Xm/SelectioB.h>
#include <Xm/Text.h>

#include <map>
#include <set>

#include "ui/toolkit/text_widget.h"
#include "ui/toolkit/widgets.h"
#include "ui/toolkit/xm_string.h"

namespace norvu::inline ui {
namespace {

bool is_viewable(Widget widget) {
  XWindowAttributes attributes{};
  // Realization is tested first, since an unrealized widget has no window to ask about. IsViewable
  // also requires all the window's ancestors to be mapped.
  return XtIsRealized(widget) &&
         XGetWindowAttributes(XtDisplay(widget), XtWindow(widget), &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

/// The shell of the top-level window in which a widget is; a menu's shell stands for the window
/// of the menu's owner.
Widget top_level_of(Widget widget) {
  // A null widget, or one with no such shell above it, gives null.
  while (widget != nullptr && !(XtIsShell(widget) && !XmIsMenuShell(widget))) {
    widget = XtParent(widget);
  }
  return widget;
}

/// The window above which a report shown in `dialog` is to stand.
Widget report_owner(Widget dialog, Widget arose_in) {
  Widget shell = XtParent(dialog);
  // The window named by the caller comes before that of the action at hand. The dialog's own shell
  // is skipped, as when a button in it is the acting widget, so that it never stands above itself.
  for (Widget candidate : {arose_in, acting_widget()}) {
    Widget window = top_level_of(candidate);
    if (window != nullptr && window != shell && is_viewable(window)) return window;
  }
  return top_level_of(XtParent(shell));
}

/// The window to which each dialog that has been shown belongs, while both exist: its parent's
/// window, or for a message dialog the one that it reports about.
std::map<Widget, Widget>& dialog_owners() {
  static std::map<Widget, Widget> owners;
  return owners;
}

void forget_when_destroyed(Widget widget) {
  static std::set<Widget> watched;
  // One destroy callback per widget is enough, however often it is shown or owns a dialog.
  if (!watched.insert(widget).second) return;
  add_callback(widget, XmNdestroyCallback, [widget] {
    // Lets a later widget at the same address be watched again.
    watched.erase(widget);
    // The widget may be a dialog, an owner or both, so both sides of each entry are compared.
    std::erase_if(dialog_owners(), [widget](const auto& each) {
      return each.first == widget || each.second == widget;
    });
  });
}

void set_owner(Widget dialog, Widget owner) {
  dialog_owners()[dialog] = owner;
  forget_when_destroyed(dialog);
  forget_when_destroyed(owner);
}

/// Once a dialog that had the keyboard has gone, the keyboard would be nowhere without a window
/// manager.
void give_keyboard_back(Widget dialog) {
  const auto owner = dialog_owners().find(dialog);
  // The X server refuses the focus to a window that is not viewable.
  if (owner == dialog_owners().end() || !is_viewable(owner->second)) return;
  Display* display = XtDisplay(dialog);
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  const bool nowhere = focus == None || focus == PointerRoot || focus == DefaultRootWindow(display);
  // If the focus has already moved to some other window, it is left there.
  if (!nowhere && focus != XtWindow(XtParent(dialog))) return;
  XSetInputFocus(display, XtWindow(owner->second), RevertToParent,
                 XtLastTimestampProcessed(display));
}

}  // namespace

void dialog_add_actions(Widget dialog, dialog_actions actions) {
  // An empty action adds no callback.
  if (actions.ok) add_callback(dialog, XmNokCallback, std::move(actions.ok));
  if (actions.apply) add_callback(dialog, XmNapplyCallback, std::move(actions.apply));
  if (actions.cancel) add_callback(dialog, XmNcancelCallback, std::move(actions.cancel));
  if (actions.help) add_callback(dialog, XmNhelpCallback, std::move(actions.help));
}

void dialog_present(Widget dialog, Widget focus) {
  static std::set<Widget> presented;
  // The callbacks are added only at the first showing; repeated ones would pile up on the dialog.
  if (presented.insert(dialog).second) {
    add_callback(dialog, XmNunmapCallback, [dialog] { give_keyboard_back(dialog); });
    add_callback(dialog, XmNdestroyCallback, [dialog] { presented.erase(dialog); });
  }
  Widget shell = XtParent(dialog);
  // An owner that `message_dialog_show` has just set is kept.
  if (!dialog_owners().contains(dialog)) set_owner(dialog, top_level_of(XtParent(shell)));

  XtManageChild(dialog);
  // Managing a dialog that is already up changes nothing, so raising it is what brings it to the
  // front.
  if (XtIsRealized(shell)) XRaiseWindow(XtDisplay(shell), XtWindow(shell));
  focus_widget(focus != nullptr ? focus : dialog);
}

Widget message_dialog_create(Widget parent, std::string_view name) {
  Widget dialog = create_widget(XmCreateMessageDialog, parent, name);
  // Leaves Cancel as the one button of the message box.
  for (const char* child : {"OK", "Help"}) dialog_hide_child(dialog, child);
  return dialog;
}

void message_dialog_show(Widget dialog, std::string_view text, unsigned char type,
                         Widget arose_in) {
  Widget shell = XtParent(dialog);
  Widget owner = report_owner(dialog, arose_in);
  const auto known = dialog_owners().find(dialog);
  // A window manager reads the owner when the dialog is mapped.
  if (XtIsManaged(dialog) && (known == dialog_owners().end() || known->second != owner)) {
    // Taking the dialog down makes `dialog_present` map it again, this time with the new owner.
    XtUnmanageChild(dialog);
  }
  set_owner(dialog, owner);

  set_values(dialog, {{XmNmessageString, xm_string{text}}, {XmNdialogType, type}});
  // The hint below needs the shell's window, which does not exist before the shell is realized.
  if (!XtIsRealized(shell)) XtRealizeWidget(shell);
  XSetTransientForHint(XtDisplay(shell), XtWindow(shell), XtWindow(owner));
  dialog_present(dialog);
}

Widget dialog_prompt_create(Widget parent, std::string_view name, dialog_actions actions) {
  // With automatic unmanaging off, the dialog stays up after a button is pressed, and the actions
  // have to take it down.
  Widget dialog = create_widget(XmCreatePromptDialog, parent, name, {{XmNautoUnmanage, false}});
  // Motif creates the Apply button of a prompt dialog but leaves it unmanaged.
  XtManageChild(XtNameToWidget(dialog, "Apply"));
  dialog_add_actions(dialog, std::move(actions));
  return dialog;
}

void dialog_hide_child(Widget dialog, const char* child) {
  if (Widget widget = XtNameToWidget(dialog, child)) XtUnmanageChild(widget);
}

void dialog_set_items(Widget dialog, const std::vector<std::string>& items) {
  // The asterisk is needed because the list is not a direct child: it sits inside a scrolled
  // window.
  list_set_items(XtNameToWidget(dialog, "*ItemsList"), items);
}

void file_dialog_set_pattern(Widget dialog, std::string_view pattern) {
  set_values(dialog, {{XmNpattern, xm_string{pattern}}});
  // The null mask makes the search use the dialog's current directory and pattern.
  XmFileSelectionDoSearch(dialog, nullptr);
}

std::string file_dialog_path(Widget dialog) {
  return text_get(XtNameToWidget(dialog, "Text"));
}

void file_dialog_set_path(Widget dialog, std::string_view path) {
  text_set(XtNameToWidget(dialog, "Text"), path);
}

void file_dialog_offer_name(Widget dialog) {
  Widget field = XtNameToWidget(dialog, "Text");
  const std::string path = text_get(field);
  const auto end = static_cast<XmTextPosition>(path.size());
  // For "/home/a.txt" the last slash is at 5, so the name runs from 6 to 11. Without a slash, npos
  // + 1 wraps to 0 and the whole text is the name.
  const auto name = static_cast<XmTextPosition>(path.rfind('/') + 1);
  XmTextSetInsertionPosition(field, end);
  XmTextShowPosition(field, end);
  // A path that ends in a slash has no name, so nothing is selected.
  if (name < end) XmTextSetSelection(field, name, end, XtLastTimestampProcessed(XtDisplay(field)));
}

}  // namespace norvu::inline ui

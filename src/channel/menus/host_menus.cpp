/*
 * Keeps the menus and buttons that hosts add to the window, and the reports that tell a host of an
 * activation. Menus, buttons and reports draw their handles from one counter, and two maps lead
 * from a handle back to a menu or a report. A new push-button stores its report and hands the
 * widget the report's address as client data; an activation copies that report and sends it to the
 * channel. Deletion goes the other way: callback off, report out of the map, widget destroyed.
 */
#include "channel/menus/host_menus.h"

#include <Xm/PushBG.h>
#include <Xm/SeparatoG.h>

#include <map>
#include <vector>

#include "channel/connections/hooks.h"
#include "channel/connections/host_calls.h"
#include "ui/toolkit/callback.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/widgets.h"
#include "ui/toolkit/xm_string.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline channel {

namespace {

struct host_button {
  host_handle handle = 0;
  Widget widget = nullptr;
  // Stays 0 for a separator. No report has that handle, so detaching and removing it in
  // destroy_button do nothing.
  host_handle report = 0;
};

struct host_menu {
  int channel = 0;
  /// Made by MenuCreate, and so destroyed with its handle.
  bool created = false;
  Widget pulldown = nullptr;
  Widget cascade = nullptr;
  std::vector<host_button> buttons;
};

host_handle last_handle = 0;
std::map<host_handle, host_report> reports;
std::map<host_handle, host_menu> menus;

host_handle next_handle() {
  return ++last_handle;
}

/// The report that an attached widget sends, or null once it is gone. The map keeps its nodes in
/// place, and every report is detached from its widget before it is removed.
host_report* report_of(host_handle handle) {
  const auto found = reports.find(handle);
  return found != reports.end() ? &found->second : nullptr;
}

/// The toolkit's entry: the client data is the report of the activated widget.
void activated(Widget, XtPointer client, XtPointer) {
  // Copied before anything is sent, so the call still has its channel and tags if the button and
  // its report are removed meanwhile.
  const host_report report = *static_cast<const host_report*>(client);
  run_guarded([report] { con_send_push_button(report.channel, report.tag1, report.tag2); });
}

void destroy_button(host_button& button) {
  // Detaching looks the report up to get the address it was attached with, so it must come before
  // the removal; the other way round the callback would keep a pointer to an erased node.
  host_report_detach(button.widget, button.report);
  host_report_remove(button.report);
  XtUnmanageChild(button.widget);
  XtDestroyWidget(button.widget);
}

}  // namespace

host_handle host_report_add(const host_report& report) {
  const host_handle handle = next_handle();
  reports[handle] = report;
  return handle;
}

void host_report_remove(host_handle handle) {
  reports.erase(handle);
}

void host_report_attach(Widget widget, host_handle report) {
  if (host_report* attached = report_of(report)) {
    XtAddCallback(widget, XmNactivateCallback, activated, attached);
  }
}

void host_report_detach(Widget widget, host_handle report) {
  if (host_report* attached = report_of(report)) {
    // Xt matches a callback by function and client data together, so this must be the same address
    // that host_report_attach passed.
    XtRemoveCallback(widget, XmNactivateCallback, activated, attached);
  }
}

host_handle host_menu_create(sheet_window& window, int channel, const std::string& label) {
  if (window.widgets.menu_bar == nullptr) return 0;
  const menu_record menu = create_pulldown_menu(window.widgets.menu_bar, "ext");
  const xm_string text{label};
  XtVaSetValues(menu.cascade, XmNlabelString, text.get(), nullptr);
  const host_handle handle = next_handle();
  menus[handle] = {channel, true, menu.pulldown, menu.cascade, {}};
  return handle;
}

host_handle host_menu_adopt(int channel, Widget pulldown, Widget cascade) {
  const host_handle handle = next_handle();
  menus[handle] = {channel, false, pulldown, cascade, {}};
  return handle;
}

void host_menu_delete(host_handle handle) {
  const auto found = menus.find(handle);
  if (found == menus.end()) return;
  host_menu menu = std::move(found->second);
  // The record leaves the map before any widget is destroyed, so a lookup of this handle during
  // the teardown finds nothing.
  menus.erase(found);
  for (host_button& button : menu.buttons) destroy_button(button);
  // An adopted menu is the sheet's own: it loses the host's buttons, but its cascade and pull-down
  // stay.
  if (menu.created) {
    XtDestroyWidget(menu.cascade);
    XtDestroyWidget(menu.pulldown);
  }
}

Widget host_menu_cascade(host_handle handle) {
  const auto found = menus.find(handle);
  return found != menus.end() ? found->second.cascade : nullptr;
}

host_handle host_button_create(host_handle menu_handle, const host_report& report,
                               const std::string& label, bool separator) {
  const auto found = menus.find(menu_handle);
  if (found == menus.end() || found->second.pulldown == nullptr) return 0;
  host_menu& menu = found->second;
  // The button's handle is drawn before its report's. With last_handle at 4, the button gets 5 and
  // the report 6, and the host is told 5.
  host_button button{next_handle(), nullptr, 0};
  // The flag alone decides; a separator uses neither the label nor the report.
  if (separator) {
    button.widget = create_managed(XmCreateSeparatorGadget, menu.pulldown, "extSB");
  } else {
    const xm_string text{label};
    button.widget = create_managed(XmCreatePushButtonGadget, menu.pulldown, "extB",
                                   {{XmNlabelString, text.get()}});
    button.report = host_report_add(report);
    host_report_attach(button.widget, button.report);
  }
  menu.buttons.push_back(button);
  return button.handle;
}

void host_button_delete(host_handle menu_handle, host_handle button_handle) {
  const auto found = menus.find(menu_handle);
  if (found == menus.end()) return;
  std::vector<host_button>& buttons = found->second.buttons;
  for (auto each = buttons.begin(); each != buttons.end(); ++each) {
    if (each->handle != button_handle) continue;
    // Copied first, because the erase destroys the element and ends the iterator's validity; the
    // return then leaves the loop.
    host_button button = *each;
    buttons.erase(each);
    return destroy_button(button);
  }
}

Widget host_button_widget(host_handle menu_handle, host_handle button_handle) {
  const auto found = menus.find(menu_handle);
  if (found == menus.end()) return nullptr;
  for (const host_button& button : found->second.buttons) {
    if (button.handle == button_handle) return button.widget;
  }
  return nullptr;
}

void host_menus_free_channel(int channel) {
  // The handles are gathered first because host_menu_delete erases from the map that this loop
  // walks.
  std::vector<host_handle> owned;
  for (const auto& [handle, menu] : menus) {
    if (menu.channel == channel) owned.push_back(handle);
  }
  for (const host_handle handle : owned) host_menu_delete(handle);
}

}  // namespace norvu::inline channel

#pragma once

// Menus and buttons that hosts add to the sheet window, and the reports of their activation. A
// host knows each by a 32-bit handle that is never 0 and never used twice, so a stale handle
// finds nothing.

#include <Xm/Xm.h>

#include <cstdint>
#include <string>

#include "engine/base/sheet_id.h"

namespace norvu::inline ui {
struct sheet_window;
}  // namespace norvu::inline ui

namespace norvu::inline channel {

using host_handle = std::uint32_t;

/// Who is told, and with which tags, when a button or a taken-over item is activated.
struct host_report {
  sheet_id sheet{1};
  int channel = 0;
  std::uint32_t tag1 = 0;
  std::uint32_t tag2 = 0;
};

/// Makes a report and returns its handle.
host_handle host_report_add(const host_report& report);
void host_report_remove(host_handle handle);

/// Makes the widget's activation send PushButton with the report of that handle, and hold the
/// channel busy until the host lets the user go on.
void host_report_attach(Widget widget, host_handle report);
void host_report_detach(Widget widget, host_handle report);

/// A new menu "extB" in the menu bar; 0 without one.
host_handle host_menu_create(sheet_window& window, int channel, const std::string& label);
/// A sheet menu that a host has taken over, to which it may add buttons.
host_handle host_menu_adopt(int channel, Widget pulldown, Widget cascade);
void host_menu_delete(host_handle menu);
Widget host_menu_cascade(host_handle menu);

/// A push-button "extB", or with an empty label and `separator` a separator "extSB"; 0 when the
/// menu is not there.
host_handle host_button_create(host_handle menu, const host_report& report,
                               const std::string& label, bool separator);
void host_button_delete(host_handle menu, host_handle button);
/// Null when the menu or the button is not there.
Widget host_button_widget(host_handle menu, host_handle button);

}  // namespace norvu::inline channel

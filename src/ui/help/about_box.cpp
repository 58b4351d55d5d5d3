/*
 * Shows an information dialog with a short description of the program. The dialog is a part of its
 * window: `about_show` manages it, and replacing the sheet hides it.
 */
#include <Xm/MessageB.h>

#include "ui/help/help.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

constexpr const char* banner =
    "A spreadsheet for the X Window System \n"
    "with formulas, graphs and printing, \n"
    "for its own files and those of Lotus and Excel, \n"
    "and open to other programs. \n"
    " \n"
    "For the manual, choose Index... from the Help menu.";

struct about_box : window_part {
  explicit about_box(sheet_window& window)
      : dialog{create_widget(XmCreateInformationDialog, window.widgets.shell, "aboutDialog",
                             {{XmNsymbolPixmap, window.icon}})} {
    // The widget already has a message after creation, which can come from the X resources. It is
    // kept as the heading, with the banner after an empty line.
    const std::string heading = get_string_value(dialog, XmNmessageString);
    set_values(dialog, {{XmNmessageString, xm_string{heading + "\n\n" + banner}}});
    dialog_hide_child(dialog, "Cancel");
    dialog_hide_child(dialog, "Help");
  }

  // Unmanaging hides the dialog but keeps the widget for the next `about_show`.
  void sheet_replaced() override { XtUnmanageChild(dialog); }

  Widget dialog;
};

}  // namespace

void about_show(sheet_window& window) {
  XtManageChild(window_part_get<about_box>(window).dialog);
}

}  // namespace norvu::inline ui

#pragma once

#include <Xm/Xm.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/callback.h"

namespace norvu::inline ui {

/// What the buttons of a message, prompt, selection or file dialog do. Empty ones add nothing.
struct dialog_actions {
  ui_action ok = {};
  ui_action apply = {};
  ui_action cancel = {};
  ui_action help = {};
};

void dialog_add_actions(Widget dialog, dialog_actions actions);

/// Manages the dialog, raises it above whatever covers it, and gives the keyboard to `focus`, one
/// of its widgets, or else to the dialog. Without a window manager nothing else would move the
/// keyboard there.
void dialog_present(Widget dialog, Widget focus = nullptr);

/// Creates an unmanaged message dialog with only its Cancel button, which a window shares for its
/// reports.
Widget message_dialog_create(Widget parent, std::string_view name);

/// Shows `text` in a message dialog of `type` (XmDIALOG_ERROR...) above a top-level window, to
/// which it stays transient: the one of `arose_in` when given, else the one of the action at hand
/// (`acting_widget`), else its parent's. When it is dismissed, that window gets the keyboard back.
void message_dialog_show(Widget dialog, std::string_view text, unsigned char type,
                         Widget arose_in = nullptr);

/// Creates an unmanaged prompt dialog with an Apply button, which no button closes by itself.
Widget dialog_prompt_create(Widget parent, std::string_view name, dialog_actions actions);

/// Unmanages one of a dialog's standard children, by its widget name: "OK", "Apply", "Cancel",
/// "Help", "Selection" (the label) or "Text".
void dialog_hide_child(Widget dialog, const char* child);

/// Replaces the items of a selection dialog's list.
void dialog_set_items(Widget dialog, const std::vector<std::string>& items);

/// Sets a file selection dialog's pattern and searches again.
void file_dialog_set_pattern(Widget dialog, std::string_view pattern);

/// The path in a file selection dialog's selection field.
std::string file_dialog_path(Widget dialog);
void file_dialog_set_path(Widget dialog, std::string_view path);

/// Shows the end of the selection field, and selects the file name in which it ends, if any, so
/// that what is typed replaces it. For a dialog on the screen.
void file_dialog_offer_name(Widget dialog);

}  // namespace norvu::inline ui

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

}  // namespace norvu::inline ui

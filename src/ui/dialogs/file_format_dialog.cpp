/*
 * Lets a menu of formats decide the pattern of a file selection dialog, both when the dialog is
 * filled and when the user picks another entry.
 */
#include "ui/dialogs/file_format_dialog.h"

#include "ui/toolkit/dialog.h"

namespace norvu::inline ui {

// Has to run before the dialog is filled, since `list_files` compares the menu's code with the
// stored formats.
void file_format_dialog::create_format_menu(Widget parent, std::string_view name,
                                            std::vector<file_format> formats) {
  formats_ = std::move(formats);
  option_choices choices;
  for (const file_format& each : formats_) choices.push_back(each.choice);
  menu_ = {parent, name, choices, {}, [this](int) { list_files(); }};
}

void file_format_dialog::list_files() {
  for (const file_format& each : formats_) {
    if (each.choice.code == menu_.get())
      file_dialog_set_pattern(dialog(), "*" + std::string{each.extension});
  }
}

std::string file_format_dialog::path() const {
  return file_dialog_path(dialog());
}

}  // namespace norvu::inline ui

#pragma once

#include <string_view>
#include <vector>

#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/option_group.h"

namespace norvu::inline ui {

struct file_format {
  option_choice choice;
  std::string_view extension;  ///< of the files that are listed for it
};

/// A file selection dialog with a menu of formats, which decides what it lists.
class file_format_dialog : public sheet_dialog {
 public:
  void fill() override { list_files(); }

 protected:
  file_format_dialog(sheet_window& window, std::string_view name, std::string_view topic)
      : sheet_dialog{window, {dialog_kind::file, name, topic}} {}

  void create_format_menu(Widget parent, std::string_view name, std::vector<file_format> formats);

  /// Lists the files of the format that the menu shows.
  void list_files();

  std::string path() const;
  const option_button_group& format() const { return menu_; }

 private:
  std::vector<file_format> formats_;
  option_button_group menu_;
};

}  // namespace norvu::inline ui

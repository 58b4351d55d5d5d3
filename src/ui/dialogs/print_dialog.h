#pragma once

#include <string>

#include "engine/sheet/print_options.h"
#include "ui/dialogs/dialog_frame.h"

namespace norvu::inline ui {

/// Asks for a print file, and leads to the page and printer options.
class print_file_dialog : public dialog_frame {
 protected:
  /// `file` is the option that receives the path.
  print_file_dialog(sheet_window& window, Widget parent, std::string_view name,
                    std::string print_options::*file);

  virtual void print(const print_options& options) = 0;

  /// The options with the chosen file, when their destination is one that needs a file.
  virtual void remember(const print_options&) {}

 private:
  bool apply() override;

  std::string print_options::*file_;
};

}  // namespace norvu::inline ui

#pragma once

#include <string>

#include "engine/sheet/print_options.h"
#include "ui/dialogs/dialog_frame.h"

/// Asks for a print file, and leads to the page and printer options.
class print_file_dialog : public sheet_dialog {
 public:
  void fill() override;

 protected:
  /// `file` is the option that receives the path.
  print_file_dialog(sheet_window& window, std::string_view name, std::string print_options::*file);

  virtual void print(const print_options& options) = 0;

 private:
  bool apply() override;

  std::string print_options::*file_;
};

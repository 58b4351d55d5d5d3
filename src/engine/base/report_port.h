#pragma once

#include <string>

#include "engine/base/port.h"
#include "engine/base/sheet_id.h"

namespace norvu::inline engine {

/// What the error reporter asks of the user interface. By default no sheet has a window.
class report_port : public port<report_port> {
 public:
  /// Whether a realized window shows the sheet. If not, its reports go to standard error.
  virtual bool can_show(sheet_id) { return false; }

  /// Rings the bell and puts the line on the message line of the sheet's window.
  virtual void show_on_message_line(sheet_id, const std::string& /*line*/) {}

  /// Shows the line in the error dialog of the sheet's window.
  virtual void show_in_dialog(sheet_id, const std::string& /*line*/) {}

  /// Writes the sheet as an NV3 file if it has a window. The program is about to end.
  virtual void rescue_save(sheet_id, const std::string& /*path*/) {}
};

}  // namespace norvu::inline engine

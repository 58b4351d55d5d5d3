/*
 * Reads a number field for the graph dialogs: an empty field succeeds without a number, and text
 * that is no number is reported with a bell and fails.
 */
#include "ui/graphs/dialogs/graph_dialog.h"

#include "ui/dialogs/controls.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/text_widget.h"

namespace norvu::inline ui {

bool graph_dialog::read_number(Widget field, std::string_view name,
                               std::optional<double>& number) const {
  number.reset();
  if (text_get(field).empty()) return true;
  number = text_read_number(field);
  if (number) return true;
  report(message::expected_number, name);
  ring_bell();
  return false;
}

}  // namespace norvu::inline ui

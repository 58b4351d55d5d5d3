#include "ui/dialogs/print_range_field.h"

#include "engine/base/report.h"
#include "engine/sheet/names.h"
#include "engine/sheet/page_options.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/text_widget.h"

namespace norvu::inline ui {

std::optional<std::string> print_range_field_read(sheet_id sheet, Widget field,
                                                  std::string_view label) {
  const std::string text = text_get(field);
  if (text.empty()) return text;
  if (const std::optional<packed_range> range = range_parse_or_name(sheet, text)) {
    // Cut short, a long name or address would stand for no range, or for another one.
    return text.size() <= max_print_range_text ? text : range_to_text(range_make_relative(*range));
  }
  error_report(sheet, report_level::error, report_flags::dialog, "", message::illegal_range, label);
  ring_bell();
  return std::nullopt;
}

}  // namespace norvu::inline ui

/*
 * Writes a range as lines of separated values, with one routine for both formats. A delimited_form
 * carries what differs between them, and append_value makes a field from the cell's value, not
 * from its displayed text. Clipping, committing and reporting are left to export_through_file.
 */
#include "engine/base/escape.h"
#include "engine/base/number_text.h"
#include "engine/sheet/cells.h"
#include "files/io/file_replacement.h"
#include "files/text/export.h"
#include "files/text/export_parts.h"

namespace norvu::inline files {

namespace {

struct delimited_form {
  char separator;
  std::string_view quote;
};

void append_text(std::string& out, std::string_view text, const delimited_form& form) {
  // An empty quote adds nothing, but the text is escaped all the same.
  out += form.quote;
  str_append_escaped(out, text, quote_style::escaped);
  out += form.quote;
}

void append_value(std::string& out, const cell_value& value, const delimited_form& form) {
  switch (value.kind()) {
    case value_kind::number: return number_append_general(out, value.number());
    case value_kind::text:
    case value_kind::repeat: return append_text(out, value.text(), form);
    case value_kind::na: return append_text(out, "N/A", form);
    case value_kind::error: return append_text(out, "Error!", form);
    case value_kind::none:
    // The field stays empty, yet the caller still adds the separator, so later columns keep their
    // places.
    case value_kind::graph: return;
  }
}

bool export_delimited(sheet_id sheet, const std::string& path, packed_range range,
                      delimited_form form, export_failure failure) {
  const auto write = [&](file_replacement& file, packed_range used) {
    std::string& out = file.pending();
    for (int row = used.first_row(); row <= used.last_row() && !file.failed(); ++row) {
      for (int col = used.first_col(); col <= used.last_col(); ++col) {
        append_value(out, cell_get_value(sheet, {row, col}), form);
        out += form.separator;
      }
      // Turns the separator after the row's last field into the line end: "a",,"b", becomes
      // "a",,"b" and a line feed. This must happen while that separator is still the last
      // character of out.
      out.back() = '\n';
      file.spill();
    }
  };
  return export_through_file(sheet, path, range, failure, write);
}

}  // namespace

bool export_tsv(sheet_id sheet, const std::string& path, packed_range range) {
  return export_delimited(sheet, path, range, {'\t', ""}, {"Export"});
}

bool export_csv(sheet_id sheet, const std::string& path, packed_range range) {
  // The message line is used only when the file cannot be created; a later failure gets a dialog.
  return export_delimited(sheet, path, range, {',', "\""}, {"Export", report_flags::message_line});
}

}  // namespace norvu::inline files

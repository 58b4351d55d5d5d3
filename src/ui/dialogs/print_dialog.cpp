/*
 * Prints a sheet, either directly or after asking for a file. file_print_cb opens the dialog when
 * the options need a file and name none; the dialog's apply settles the destination and passes the
 * options to print. Both ways end in print_sheet, which chooses the range, clips it to the used
 * cells and hands it to print_range.
 */
#include "ui/dialogs/print_dialog.h"

#include "engine/base/report.h"
#include "engine/sheet/names.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "files/file_type.h"
#include "files/print/print.h"
#include "ui/dialogs/controls.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/grid/selection.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/dialog.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

constexpr std::string_view print_prefix = "Print";

/// Why nothing can be printed into the path, if there is a reason.
std::optional<message> print_file_fault(const std::string& path) {
  // No bits at all counts as a file that does not exist yet, which is no fault. A path that is too
  // long is refused, not cut, as a shorter one would name another file.
  const file_info_bits info = file_info(path, file_info_bits::writable);
  if (has_any(info, file_info_bits::directory)) return message::no_file_in_path;
  const bool read_only = info != file_info_bits::none && !has_any(info, file_info_bits::writable);
  if (read_only || path.size() > max_print_option_text) return message::cannot_write_file;
  return std::nullopt;
}

struct sheet_print_dialog : window_part, print_file_dialog {
  explicit sheet_print_dialog(sheet_window& window)
      : print_file_dialog{window, window.widgets.shell, "prtDialog", &print_options::sheet_file} {}

  void sheet_replaced() override { close(); }

  void fill() override {
    // The pattern follows the stored printer type, so it is right only as of the last fill.
    const bool is_text = sheet_get_print_options(sheet()).type == printer_type::text;
    file_dialog_set_pattern(dialog(), is_text ? "*.txt" : "*.ps");
  }

  void print(const print_options& options) override { print_sheet(window(), options, selected()); }
  void remember(const print_options& options) override {
    sheet_set_print_options(sheet(), options);
  }
};

}  // namespace

print_file_dialog::print_file_dialog(sheet_window& window, Widget parent, std::string_view name,
                                     std::string print_options::*file)
    : dialog_frame{window, parent, {dialog_kind::file, name, help_topic::print, print_prefix}},
      file_{file} {
  Widget row = create_row(dialog(), "prtRC");
  create_push_button(row, "prtPagOptsB", [&window] { pagopts_show(window); });
  create_push_button(row, "prtPrtOptsB", [&window] { prtopts_show(window); });
}

bool print_file_dialog::apply() {
  print_options options = sheet_get_print_options(sheet());
  const bool to_printer = options.destination == print_destination::printer;
  const std::string path = file_dialog_path(dialog());
  const std::optional<message> fault = print_file_fault(path);
  // With the printer as destination, a path that names no file means that none is wanted, so the
  // options are printed unchanged. Other faults are still reported.
  if (to_printer && fault == message::no_file_in_path) {
    print(options);
    return true;
  }
  if (fault) {
    report(*fault, path);
    return false;
  }

  options.*file_ = path;
  // A file chosen although the destination is the printer redirects this one print and is not
  // remembered. With the destinations file and both, the path is remembered, so file_print_cb need
  // not ask again.
  if (to_printer) {
    options.destination = print_destination::file;
  } else {
    remember(options);
  }
  print(options);
  return true;
}

void print_dialog_show(sheet_window& window) {
  dialog_show<sheet_print_dialog>(window);
}

void print_sheet(sheet_window& window, const print_options& options) {
  print_sheet(window, options,
              window.selection.shown ? std::optional{window.selection.range} : std::nullopt);
}

void print_sheet(sheet_window& window, const print_options& options,
                 std::optional<packed_range> selected) {
  const busy_scope busy{window};
  // A selection comes first, then the print area, then the whole sheet. `selected` is a copy, so
  // clearing the selection does not affect it. The range can become null only through a print area
  // that no longer resolves, such as a deleted name.
  std::optional<packed_range> range = whole_sheet;
  if (selected) {
    range = selected;
    sel_clear(window);
  } else if (!options.print_area.empty()) {
    range = range_parse_or_name(window.sheet, options.print_area);
  }

  if (!range) {
    error_report(window.sheet, report_level::error, report_flags::dialog, print_prefix,
                 message::illegal_range, options.print_area);
  } else if (const std::optional<packed_range> used = range_clip_to_used(window.sheet, *range)) {
    print_range(window.sheet, *used, options, window.file.path);
  } else {
    // The range holds no used cells, so there is nothing to print.
    ring_bell();
  }
}

void file_print_cb(sheet_window& window) {
  const print_options options = sheet_get_print_options(window.sheet);
  // The destination `both` needs a file too, hence the test against the printer alone.
  if (options.sheet_file.empty() && options.destination != print_destination::printer) {
    print_dialog_show(window);
  } else {
    print_sheet(window, options);
  }
}

}  // namespace norvu::inline ui

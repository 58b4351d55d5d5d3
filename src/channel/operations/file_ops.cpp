/*
 * Clears, reads, writes, imports, exports and prints the channel's sheet for a host. Clearing,
 * reading and writing work on the window and answer 0 when there is none, while Import and Export
 * work on the sheet itself. Those two try the host's kind number as a worksheet format first and
 * look for a row of text_kinds otherwise. Print starts from the sheet's own options and changes
 * what the request names. Each handler ends in one con_reply_result, also when it gives up early.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "channel/operations/op_support.h"
#include "channel/operations/sheet_ops.h"
#include "engine/base/report.h"
#include "engine/formula/evaluator.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "files/file_type.h"
#include "files/print/print.h"
#include "files/text/export.h"
#include "files/text/import.h"
#include "ui/file/file_commands.h"
#include "ui/grid/view.h"
#include "ui/window/sheet_window.h"
#include "ui/window_sheet.h"

namespace norvu::inline channel {

namespace {

// These numbers come from the host as a byte, so an enumerator must keep its value. A number
// without an enumerator, such as 11, fits the int and ends up with no format.
enum class file_kind : int {
  wks = 1,
  wk1 = 2,
  text = 3,
  cells = 4,
  csv = 5,
  tsv = 6,
  latex = 7,
  xls = 8,
  html = 9,
  wk3 = 10,
};

/// The worksheet format of a kind, if it is one.
std::optional<file_type> worksheet_type(int kind, const std::string& path) {
  switch (static_cast<file_kind>(kind)) {
    case file_kind::wks:
    case file_kind::wk1:
      // The extension decides between these two formats, not the kind: kind 2 with a path that
      // file_type_by_extension takes for wks gives wks, and kind 1 with any other path gives wk1.
      return file_type_by_extension(path) == file_type::wks ? file_type::wks : file_type::wk1;
    case file_kind::xls: return file_type::xls;
    case file_kind::wk3: return file_type::wk3;
    default: return std::nullopt;
  }
}

/// The text formats, by the numbers that hosts give them.
struct text_kind {
  file_kind kind;
  export_kind exported;
  std::optional<import_kind> imported;  ///< for those that can be read back
};

constexpr text_kind text_kinds[] = {
    {file_kind::text, export_kind::text, import_kind::text},
    {file_kind::cells, export_kind::cells, import_kind::cells},
    {file_kind::csv, export_kind::csv, import_kind::csv},
    {file_kind::tsv, export_kind::tsv, import_kind::tsv},
    {file_kind::latex, export_kind::latex, std::nullopt},
    {file_kind::html, export_kind::html, std::nullopt},
};

// Null for a number without a row, such as 8, which is a worksheet kind.
const text_kind* text_kind_of(int kind) {
  const auto found = std::ranges::find(text_kinds, static_cast<file_kind>(kind), &text_kind::kind);
  return found == std::ranges::end(text_kinds) ? nullptr : &*found;
}

bool import_kind_file(sheet_id sheet, int kind, const std::string& path, cell_address at) {
  if (const std::optional<file_type> type = worksheet_type(kind, path)) {
    // The content test of Open, so that no reader meets a file of another format.
    return file_check_type(sheet, path, *type) && file_read_sheet(sheet, path, *type);
  }
  const text_kind* text = text_kind_of(kind);
  // LaTeX and HTML stop here, as their rows have no import kind. The address is tested for the
  // text formats alone, because a worksheet file is read without one.
  if (text == nullptr || !text->imported || !at.on_sheet()) return false;
  return import_file(sheet, path, range_make_cell(at), *text->imported);
}

bool export_kind_file(sheet_id sheet, int kind, const std::string& path, packed_range range) {
  // A worksheet format is written without the range, which is neither used nor tested on this
  // path.
  if (const std::optional<file_type> type = worksheet_type(kind, path)) {
    return file_write_sheet(sheet, path, *type);
  }
  const text_kind* text = text_kind_of(kind);
  return text != nullptr && range.valid() && export_file(sheet, path, range, text->exported);
}

/// Four u16 from an odd offset, as Import, Export and Print lay them out.
packed_range odd_range(const con_message& fields) {
  return con_read_bare_range(fields, con_at(1, 5));
}

}  // namespace

void con_serve_clear_sheet(con_request& request) {
  sheet_window* window = op_window(request);
  // The formula that waits for a host belongs to this sheet.
  if (window == nullptr || eval_in_progress()) return con_reply_result(request, 0);
  {
    // The inner block ends the busy state before the reply goes out.
    const op_busy busy{request};
    window_new_sheet(*window);
  }
  con_reply_result(request, 1);
}

void con_serve_read_file(con_request& request) {
  sheet_window* window = op_window(request);
  if (window == nullptr || eval_in_progress()) return con_reply_result(request, 0);
  // The file fills a new sheet, whose texts are escaped as usual. The window takes the type only
  // along with the path.
  con_reply_result(request, file_open(*window, request.text(2), file_type::nv3));
}

bool op_save_only(sheet_window& window, const std::string& path, file_type type) {
  // The continuation is nothing during this save and gets its former value back afterwards, so a
  // save requested by a host does not start what the window had lined up.
  const scoped_value continuation{window.file.continuation, save_continuation::nothing};
  return file_save(window, path, type);
}

void con_serve_write_file(con_request& request) {
  sheet_window* window = op_window(request);
  if (window == nullptr) return con_reply_result(request, 0);
  con_reply_result(request, op_save_only(*window, request.text(2), file_type::nv3));
}

void con_serve_import(con_request& request) {
  const con_message& fields = request.message;
  // The reads are signed: 0xFFFF from a host becomes -1, which is left to the on_sheet test in
  // import_kind_file.
  const cell_address at{fields.i16(con_at(1, 5)), fields.i16(con_at(1, 7))};
  const bool done =
      import_kind_file(request.sheet, fields.u8(con_at(1, 4)), con_read_text(fields, 2).text, at);
  // Runs after a failed import as well, so the scrollbars are brought up to date whatever the
  // import left behind.
  view_update_scrollbars(request.sheet);
  con_reply_result(request, done ? 1 : 0);
}

void con_serve_export(con_request& request) {
  const con_message& fields = request.message;
  const bool done = export_kind_file(request.sheet, fields.u8(con_at(1, 4)),
                                     con_read_text(fields, 2).text, odd_range(fields));
  con_reply_result(request, done ? 1 : 0);
}

void con_serve_print(con_request& request) {
  const con_message& fields = request.message;
  // A copy, so what the request changes below holds for this print and does not alter the sheet's
  // settings.
  print_options options = sheet_get_print_options(request.sheet);
  const std::string file = con_read_text(fields, 2).text;
  if (file.size() > max_print_option_text) return con_reply_result(request, 0);
  options.destination = file.empty() ? print_destination::printer : print_destination::file;
  if (!file.empty()) options.sheet_file = file;
  // Bytes other than 1 and 2 keep the printer type of the sheet's options.
  if (fields.u8(con_at(1, 4)) == 1) options.type = printer_type::text;
  if (fields.u8(con_at(1, 4)) == 2) options.type = printer_type::postscript;

  const packed_range range = odd_range(fields);
  // An invalid range, or one for which the clipping yields nothing, answers 0 before any printing
  // starts.
  const std::optional<packed_range> used =
      range.valid() ? range_clip_to_used(request.sheet, range) : std::nullopt;
  if (!used) return con_reply_result(request, 0);

  const sheet_window* window = op_window(request);
  const std::string title = window != nullptr ? window->file.path : std::string{};
  // Set up before the print so that it notices errors reported meanwhile: true from print_range is
  // not enough for an answer of 1.
  const error_capture capture;
  bool printed = false;
  {
    const op_busy busy{request};
    printed = print_range(request.sheet, *used, options, title);
  }
  con_reply_result(request, printed && !capture.reported() ? 1 : 0);
}

}  // namespace norvu::inline channel

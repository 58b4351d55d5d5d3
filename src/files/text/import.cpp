/*
 * Puts text files, pasted text, delimited values and cell files into a sheet. Text without
 * delimiters takes two passes: the first measures its lines and columns, which gives the block to
 * fill, and the second clears that block and writes it word by word. Delimited values have no
 * measured block and go into the sheet field by field as they are read. The file imports check the
 * range and protection before they touch the file, while a paste checks protection once its block
 * is known.
 */
#include "files/text/import.h"

#include <algorithm>

#include "engine/base/escape.h"
#include "engine/base/report.h"
#include "engine/display/overflow.h"
#include "engine/edit/commands.h"
#include "engine/edit/undo.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_import.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/watch_port.h"
#include "files/io/input_file.h"
#include "files/io/text_cursor.h"
#include "files/native/nv3.h"
#include "files/text/delimited_fields.h"
#include "files/text/import_number.h"
#include "files/text/text_columns.h"

namespace norvu::inline files {

namespace {

constexpr std::string_view command_name = "Import";
constexpr std::size_t max_imported_word = 510;

bool is_allowed(sheet_id sheet, packed_range range) {
  return range.valid() && !refused_while_protected(sheet, command_name);
}

bool report_unreadable(sheet_id sheet, const std::string& path) {
  error_report(sheet, report_level::error, report_flags::dialog, command_name,
               message::cannot_read_file, path);
  return false;
}

/// The file's text, when it may be imported; there is then nothing to undo any more.
std::optional<std::string> begin_import(sheet_id sheet, const std::string& path,
                                        packed_range range) {
  if (!is_allowed(sheet, range)) return std::nullopt;
  std::optional<std::string> text = file_read_all(path);
  if (text) {
    // Comes only after a successful read, so that a wrong path leaves the undo records as they
    // were.
    undo_drop(sheet);
  } else {
    report_unreadable(sheet, path);
  }
  return text;
}

packed_range target_of(const text_layout& layout, cell_address first) {
  // Takes the smaller count while both are still std::size_t, so that a huge text cannot overflow
  // the int.
  const auto at_most = [](std::size_t count, std::size_t limit) {
    return static_cast<int>(std::min(count, limit));
  };
  return range_make_block(first, at_most(layout.lines, max_row),
                          at_most(layout.columns, max_col + 1));
}

// A number takes its format and places from the way it was written and the other attributes from
// the cell: "$1,234.50" becomes 1234.5 as dollars with 2 places. An empty word writes nothing.
void put_word(sheet_id sheet, cell_address at, std::string_view word) {
  if (const std::optional<imported_number> number = import_scan_token(word)) {
    cell_attrs attrs = cell_get_attributes(sheet, at);
    attrs.format = number->format;
    attrs.places = number->places;
    cell_set_number(sheet, at, number->value, &attrs);
  } else if (!word.empty()) {
    cell_import{sheet, typed_syntax}.label(at, word);
  }
}

void import_put_text(sheet_id sheet, std::string_view text, const text_layout& layout,
                     packed_range target) {
  const bulk_change bulk{sheet};
  for (const cell_rec& old : cell_iter_range(sheet, target, pool_mask::all_but_aliases)) {
    cell_remove(sheet, old.address());
  }

  text_cursor lines{text};
  // The words are views into this buffer, so each row has to be stored before the next line
  // overwrites it.
  std::string line;
  std::vector<std::string_view> words;
  for (int row = target.first_row(); row <= target.last_row(); ++row) {
    import_expand_line(lines.line(), line);
    import_cut_line(line, layout, words);
    // Only shortens the list: words beyond the block are dropped, and a short line leaves the rest
    // of its row blank.
    words.resize(std::min<std::size_t>(words.size(), target.cols()));
    cell_address at{row, target.first_col()};
    for (const std::string_view word : words) {
      put_word(sheet, at, word.substr(0, max_imported_word));
      ++at.col;
    }
  }
}

void announce_change(sheet_id sheet, packed_range target) {
  sheet_set_modified(sheet);
  recalc_note_change(sheet, target);
  recalc_sheet(sheet);
  span_refresh(sheet);
  range_watch_notify(sheet, watch_event::changed, target);
}

// Unlike a word of a laid-out text, a number is stored by its value alone, and an empty field
// removes the cell that was there. An alias stays, since its text belongs to another cell.
void put_field(sheet_id sheet, cell_address at, std::string_view field) {
  if (field.empty()) {
    const cell_rec* const old = cell_lookup(sheet, at);
    if (old != nullptr && old->kind != cell_kind::alias) cell_remove(sheet, at);
  } else if (const std::optional<imported_number> number = import_scan_token(field)) {
    cell_set_number(sheet, at, number->value);
  } else {
    cell_import{sheet, typed_syntax}.label(at, str_unescape(field));  // with escapes
  }
}

void put_fields(sheet_id sheet, delimited_fields fields, cell_address first) {
  for (cell_address at = first; at.row <= max_row && fields.next();) {
    // A line with nothing on it has one empty field, which must not erase the cell in the first
    // column.
    const bool is_empty_line = at.col == first.col && fields.ends_line() && fields.field().empty();
    if (at.on_sheet() && !is_empty_line) put_field(sheet, at, fields.field());
    // The column stops at max_col + 1, just off the sheet, so the end of a longer line is read
    // without being stored and `at.col` cannot run on.
    at = fields.ends_line() ? cell_address{at.row + 1, first.col}
                            : cell_address{at.row, std::min(at.col, max_col) + 1};
  }
}

}  // namespace

bool import_file(sheet_id sheet, const std::string& path, packed_range range, import_kind kind) {
  switch (kind) {
    case import_kind::text: return import_text_file(sheet, path, range);
    case import_kind::cells: return import_cells_file(sheet, path, range);
    case import_kind::tsv: return import_delimited_file(sheet, path, range, true);
    case import_kind::csv: return import_delimited_file(sheet, path, range, false);
  }
  return false;
}

bool import_text_file(sheet_id sheet, const std::string& path, packed_range range) {
  const std::optional<std::string> text = begin_import(sheet, path, range);
  if (!text) return false;

  const text_layout layout = import_scan_layout(*text, sheet_get_import_options(sheet));
  sheet_set_modified(sheet);
  if (layout.columns == 0) return true;
  const packed_range target = target_of(layout, range.first());
  import_put_text(sheet, *text, layout, target);
  announce_change(sheet, target);
  return true;
}

bool import_paste_text(sheet_id sheet, std::string_view text, packed_range range) {
  const text_layout layout = import_scan_layout(text, sheet_get_import_options(sheet));
  undo_drop(sheet);
  if (layout.columns == 0 || !range.valid()) return false;
  const packed_range target = target_of(layout, range.first());
  // Checks the block that the text will fill, which may be larger or smaller than the given range.
  if (refused_by_protection(sheet, target, "Paste")) return false;
  {
    // The inner block closes the undo scope before the recalculation, and takes in the clearing as
    // well as the writing.
    const undo_scope undo{sheet, undo_kind::paste, target};
    import_put_text(sheet, text, layout, target);
  }
  announce_change(sheet, target);
  return true;
}

bool import_cells_file(sheet_id sheet, const std::string& path, packed_range range) {
  if (!is_allowed(sheet, range)) return false;
  if (!input_file{path}.is_open()) return report_unreadable(sheet, path);
  return nv3_paste_file(sheet, path, range.first());
}

bool import_delimited_file(sheet_id sheet, const std::string& path, packed_range range, bool tabs) {
  const std::optional<std::string> text = begin_import(sheet, path, range);
  if (!text) return false;

  const bulk_change bulk{sheet};
  put_fields(sheet, {*text, tabs}, range.first());
  recalc_clear_changes(sheet);
  recalc_sheet(sheet);
  return true;
}

}  // namespace norvu::inline files

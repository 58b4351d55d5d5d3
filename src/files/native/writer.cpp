/*
 * Saves a whole sheet, or the cells of a range, as native records, to a file or into a string.
 * What to write is a function that takes an nv3_output; write_file runs it on a replacement file,
 * commits at the end, and turns an nv3_error into a report and the result false. Values are
 * brought up to date before the records that depend on them are made.
 */
#include "engine/base/escape.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "files/io/file_replacement.h"
#include "files/native/attribute_records.h"
#include "files/native/cell_records.h"
#include "files/native/graph_records.h"
#include "files/native/layout_records.h"
#include "files/native/nv3.h"
#include "files/native/output.h"
#include "files/native/record.h"
#include "files/native/setting_records.h"
#include "files/program_version.h"
#include "files/settle.h"

namespace norvu::inline files {

namespace {

void write_extent(nv3_output& out, packed_range range) {
  out.begin_record('X');
  out.write_record(range_to_text(range));
}

void bring_up_to_date(sheet_id sheet) {
  // Held until the function returns, so it covers both steps below and has ended before the
  // settings are written.
  const auto method = recalc_method_scope(sheet, recalc_method::foreground);
  recalc_sheet(sheet);
  settle_range(sheet, whole_sheet);
}

void write_whole_sheet(nv3_output& out, sheet_id sheet) {
  bring_up_to_date(sheet);

  // Lasts to the end of the function, so it has to precede the first record.
  const ascii_escape_scope ascii;
  out.write_comment(std::string{"Creator: Norv "}.append(program_version));
  // A sheet without a used range gets no X record.
  if (const auto used = sheet_get_used_range(sheet)) write_extent(out, *used);
  nv3_write_settings(out, sheet);
  nv3_write_attr_lists(out, sheet);
  nv3_write_layout(out, sheet);
  nv3_write_graphs(out, sheet);
  nv3_write_cells(out, sheet);
}

void write_range(nv3_output& out, sheet_id sheet, packed_range range) {
  settle_range(sheet, range);
  write_extent(out, range);
  nv3_write_range_cells(out, sheet, range);
}

/// Replaces the file by the records that `write(out)` makes.
template <class Write>
bool write_file(sheet_id sheet, const std::string& path, Write write) {
  file_replacement file{path};
  if (!file.is_open()) {
    nv3_report_error(sheet, 0, {message::nv3_cannot_open, path});
    return false;
  }
  nv3_output out{file};
  try {
    write(out);
    // A failed commit is thrown, to be reported in the same way as an error in `write`, which
    // skips the commit.
    if (!file.commit()) nv3_fail(message::nv3_write_error);
    return true;
  } catch (const nv3_error& error) {
    nv3_report_error(sheet, out.lines_written(), error);
    return false;
  }
}

}  // namespace

bool nv3_write_sheet(sheet_id sheet, const std::string& path) {
  const bool saved =
      write_file(sheet, path, [&](nv3_output& out) { write_whole_sheet(out, sheet); });
  // Only a committed save of the whole sheet clears the mark; saving a range leaves it alone.
  if (saved) sheet_set_modified(sheet, false);
  return saved;
}

std::string nv3_range_to_text(sheet_id sheet, packed_range range) {
  std::string text;
  nv3_output out{text};
  write_range(out, sheet, range);
  return text;
}

bool nv3_range_to_file(sheet_id sheet, packed_range range, const std::string& path) {
  // An invalid range returns false before the file is touched, and without a report.
  return range.valid() &&
         write_file(sheet, path, [&](nv3_output& out) { write_range(out, sheet, range); });
}

}  // namespace norvu::inline files

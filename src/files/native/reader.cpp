/*
 * Fills a sheet from a file, one record at a time, and reads the bare cell values of a linked
 * file. For a sheet, the record's type letter picks the function that applies it, and an error
 * stops the reading but keeps what was applied. The view update and the recalculation follow in
 * either case. A linked file uses just its C records, whose values go to `store`.
 */
#include "engine/display/overflow.h"
#include "engine/edit/undo.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/view_port.h"
#include "files/native/attribute_records.h"
#include "files/native/cell_records.h"
#include "files/native/fields.h"
#include "files/native/graph_records.h"
#include "files/native/input.h"
#include "files/native/layout_records.h"
#include "files/native/nv3.h"
#include "files/native/setting_records.h"
#include "files/ports/file_window_port.h"

namespace norvu::inline files {

namespace {

void nv3_read_dispatch(const nv3_input& in) {
  switch (const char& type = in.record().type) {
    case 'C': return nv3_read_cell_at(in);
    case 'D': return nv3_read_settings(in);
    case 'G': return nv3_read_graph(in);
    case 'H': return nv3_read_size(in, sheet_axis::row);
    case 'N': return nv3_read_name(in);
    case 'P': return nv3_read_page_break(in);
    case 'R': return nv3_read_attr_list(in);
    case 'V': return nv3_read_view(in);
    case 'W': return nv3_read_size(in, sheet_axis::column);
    // Holds the source range of a copied block, which matters to a paste but not to a whole sheet.
    case 'X': return;
    default: return in.warn(message::nv3_unknown_record, {&type, 1});
  }
}

bool read_records(sheet_id sheet, const std::string& path) {
  nv3_input in{sheet};
  try {
    in.open_file(path);
    // Undo is dropped once the header has been accepted, so a file that is refused leaves it
    // alone.
    undo_drop(sheet);
    while (in.next()) nv3_read_dispatch(in);
  } catch (const nv3_error& error) {
    // This status comes from a file without any record, which counts as a complete, empty sheet.
    const bool is_empty = error.status == message::nv3_end_of_file;
    if (!is_empty) in.report(error);
    return is_empty;
  }
  return true;
}

bool fill_sheet(sheet_id sheet, const std::string& path) {
  const bulk_change bulk{sheet};
  const bool complete = read_records(sheet, path);
  for (const sheet_axis axis : {sheet_axis::row, sheet_axis::column}) {
    sheet_view().lines_changed(sheet, axis, axis_min(axis));
  }
  recalc_sheet(sheet);
  return complete;
}

}  // namespace

bool nv3_read_sheet(sheet_id sheet, const std::string& path) {
  const bool complete = fill_sheet(sheet, path);
  // Comes last because filling and recalculating may set the flag, and applies after an error too.
  sheet_set_modified(sheet, false);
  return complete;
}

void nv3_load_link_file(sheet_id sheet, const std::string& path,
                        const std::function<void(cell_address, cell_value)>& store) {
  nv3_input in{sheet};
  bool is_open = false;
  try {
    in.open_file(path);
    is_open = true;
    while (in.next()) {
      if (in.record().type != 'C') continue;
      const cell_address at = nv3_get_address(in.record().address);
      cell_value value = nv3_read_cell_value(in);
      if (at.on_sheet() && value.kind() != value_kind::none) store(at, std::move(value));
    }
  } catch (const nv3_error& error) {
    // After the opening, an error just ends the pass; values already handed to `store` are not
    // taken back.
    if (!is_open && error.status != message::nv3_end_of_file) in.report(error);
  }
}

}  // namespace norvu::inline files

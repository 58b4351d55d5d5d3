/*
 * Replaces a block of cells by the C records of a text or a file. `paste` opens the input and
 * reads up to the X record, which fixes the target and the shift; an error until then leaves the
 * cells untouched. After that the target is cleared, the cells are read into place and the sheet
 * is recalculated. A text goes through protection and undo first, a file does not.
 */
#include "engine/display/overflow.h"
#include "engine/edit/clear.h"
#include "engine/edit/commands.h"
#include "engine/edit/undo.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/watch_port.h"
#include "files/native/cell_records.h"
#include "files/native/fields.h"
#include "files/native/input.h"
#include "files/native/nv3.h"
#include "files/ports/file_window_port.h"

namespace norvu::inline files {

namespace {

constexpr std::string_view command_name = "Paste";

/// Where the cells go.
struct paste_place {
  packed_range target;
  cell_offset offset;
  // Set for an undoable paste, where cells outside the target must be checked one by one.
  bool checks_protection = false;
};

/// Reads up to the X record, which holds the range that the cells came from.
paste_place read_place(nv3_input& in, cell_address at) {
  while (in.next()) {
    if (in.record().type != 'X') continue;
    const std::optional<packed_range> source = range_parse(in.record().value);
    if (!source) nv3_fail(message::nv3_bad_record, in.record().value);
    // A source of B2 to C4 pasted at D10 gives the target D10 to E12 and an offset of two columns
    // and eight rows.
    return {range_make_block(at, source->rows(), source->cols()), at - source->first()};
  }
  nv3_fail(message::nv3_missing_x_record);
}

/// A foreign text may have cells outside the range that it announces; `changed` grows to hold them.
bool read_cells(nv3_input& in, const paste_place& place, packed_range& changed) {
  try {
    while (in.next()) {
      if (in.record().type != 'C') continue;
      // Worked out for the checks alone; `nv3_read_cell_at` is given the offset and the record's
      // own address.
      const cell_address at = nv3_get_address(in.record().address) + place.offset;
      if (at.on_sheet() && !place.target.contains(at)) {
        const packed_range stray = range_make_cell(at);
        if (place.checks_protection && refused_by_protection(in.sheet(), stray, command_name)) {
          return false;
        }
        // The range grows before the cell is read, so it covers the cell even if reading it
        // throws.
        changed = range_union(changed, stray);
      }
      nv3_read_cell_at(in, place.offset);
    }
    return true;
  } catch (const nv3_error& error) {
    in.report(error);
    return false;
  }
}

void clear_without_recalculation(sheet_id sheet, packed_range range) {
  // Manual mode holds until the function returns and keeps the clearing from recalculating, as
  // `replace_cells` does that once the new cells are in.
  const auto manual = recalc_mode_scope(sheet, recalc_mode::manual);
  range_clear(sheet, range);
}

/// What was pasted before an error stays, and is recalculated like a whole paste.
bool replace_cells(nv3_input& in, const paste_place& place) {
  const sheet_id sheet = in.sheet();
  const bulk_change bulk{sheet};
  clear_without_recalculation(sheet, place.target);

  packed_range changed = place.target;
  const bool complete = read_cells(in, place, changed);
  // The undo step was opened for the target alone; it has to cover stray cells as well.
  if (undo_is_recording(sheet)) undo_set_target(sheet, changed);
  sheet_set_modified(sheet);
  recalc_note_change(sheet, changed);
  recalc_sheet(sheet);
  return complete;
}

bool replace_cells_undoably(nv3_input& in, paste_place place) {
  if (refused_by_protection(in.sheet(), place.target, command_name)) {
    undo_drop(in.sheet());
    return false;
  }
  place.checks_protection = true;
  // The step has to be open before `replace_cells` clears the target, or the old cells would be
  // lost to undo.
  const undo_scope undo{in.sheet(), undo_kind::paste, place.target};
  return replace_cells(in, place);
}

/// `open(in)` starts the input, and `replace` puts its cells in place.
template <class Open, class Replace>
bool paste(sheet_id sheet, cell_address at, Open open, Replace replace) {
  if (!at.on_sheet()) return false;
  nv3_input in{sheet};
  paste_place place;
  try {
    open(in);
    place = read_place(in, at);
  } catch (const nv3_error& error) {
    in.report(error);
    return false;
  }
  if (!replace(in, place)) return false;
  range_watch_notify(sheet, watch_event::changed, place.target);
  return true;
}

}  // namespace

bool nv3_paste_text(sheet_id sheet, std::string_view text, cell_address at) {
  return paste(
      sheet, at, [&](nv3_input& in) { in.open_text(text); }, replace_cells_undoably);
}

bool nv3_paste_file(sheet_id sheet, const std::string& path, cell_address at) {
  undo_drop(sheet);
  return paste(
      sheet, at, [&](nv3_input& in) { in.open_file(path); }, replace_cells);
}

}  // namespace norvu::inline files

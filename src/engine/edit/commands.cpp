/*
 * Wraps the editing operations as user commands. Arguments and protection are checked first, so a
 * refused command records no undo and changes nothing. The copy, clear, move and line commands
 * then work through `record`, which holds the undo scope and lays out overflow, and the watching
 * hosts are notified after it returns. A page break goes its own way and calls the layout itself.
 */
#include "engine/edit/commands.h"

#include "engine/base/report.h"
#include "engine/display/overflow.h"
#include "engine/edit/clear.h"
#include "engine/edit/copy.h"
#include "engine/edit/line_notice.h"
#include "engine/edit/move.h"
#include "engine/edit/undo.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "engine/sheet/view_damage.h"
#include "engine/sheet/watch_port.h"

namespace norvu::inline engine {

namespace {

// Passes the condition through, so that callers can report and leave in one expression.
bool refuse_if(bool refused, sheet_id sheet, std::string_view command, message reason) {
  if (refused) error_report(sheet, report_level::notice, report_flags::dialog, command, reason);
  return refused;
}

/// Recording ends here, before any host is told: what a host does then is no part of the command.
template <class Operation>
bool record(sheet_id sheet, undo_kind kind, packed_range target, Operation operation) {
  const undo_scope undo{sheet, kind, target};
  const bool done = operation();
  // The layout is refreshed while the undo scope is still open, and also when the operation
  // returned false.
  span_refresh(sheet);
  return done;
}

bool op_copy(sheet_id sheet, packed_range source, packed_range destination,
             bool (*copy)(sheet_id, packed_range, packed_range)) {
  if (!source.valid() || !destination.valid()) return false;
  // The same block is checked for protection, recorded for undo and announced to hosts. It can be
  // larger than the destination that the user gave.
  const packed_range changed = copy_changed_range(source, destination);
  if (refused_by_protection(sheet, changed, "Copy") ||
      !record(sheet, undo_kind::copy, changed, [&] { return copy(sheet, source, destination); })) {
    return false;
  }
  range_watch_notify(sheet, watch_event::copied, changed);
  return true;
}

struct line_command {
  std::string_view name;
  undo_kind kind;
  bool inserts;
};

bool op_shift_lines(sheet_id sheet, const line_command& command, sheet_axis axis, int first,
                    int count) {
  // The arguments are checked as an insertion for both commands, and a deletion is made from it by
  // reversal. Deleting 3 rows at row 5 gives an amount of -3: rows 5 to 7 are lost, and the rows
  // from 8 on move up by 3.
  const std::optional<line_shift> insertion = line_shift_make(axis, first, count);
  if (refused_while_protected(sheet, command.name) || !insertion) return false;

  const line_shift shift = command.inserts ? *insertion : insertion->reversed();
  if (refuse_if(
          range_equal(shift.lost(), whole_sheet), sheet, command.name,
          command.inserts ? message::insert_would_erase_all : message::delete_would_erase_all)) {
    return false;
  }
  // The result can be ignored, because the operation always returns true and refusals are settled
  // above.
  record(sheet, command.kind, shift.affected(), [&] {
    sheet_shift_lines(sheet, shift);
    return true;
  });
  line_shift_notify(sheet, shift);
  return true;
}

}  // namespace

bool refused_by_protection(sheet_id sheet, packed_range range, std::string_view command) {
  // The range is examined only while protection is switched on.
  return refuse_if(sheet_get_protection(sheet) && range_is_protected(sheet, range), sheet, command,
                   message::would_alter_protected);
}

bool refused_while_protected(sheet_id sheet, std::string_view command) {
  return refuse_if(sheet_get_protection(sheet), sheet, command,
                   message::not_allowed_with_protection);
}

bool op_clear(sheet_id sheet, packed_range range) {
  if (!range.valid()) return false;
  // Under protection the range shrinks to the used area, so protected cells beyond that area do
  // not cause a refusal. If nothing is left, the command succeeds without recording undo or
  // telling hosts.
  if (sheet_get_protection(sheet)) {
    const std::optional<packed_range> used = range_clip_to_used(sheet, range);
    if (!used) return true;
    range = *used;
  }
  if (refused_by_protection(sheet, range, "Clear") ||
      !record(sheet, undo_kind::clear, range, [&] { return range_clear(sheet, range); })) {
    return false;
  }
  range_watch_notify(sheet, watch_event::erased, range);
  return true;
}

bool op_copy_formulas(sheet_id sheet, packed_range source, packed_range destination) {
  return op_copy(sheet, source, destination, range_copy_formulas);
}

bool op_copy_values(sheet_id sheet, packed_range source, packed_range destination) {
  return op_copy(sheet, source, destination, range_copy_values);
}

bool op_move(sheet_id sheet, packed_range source, cell_address destination) {
  // The target is cut at the edges of the sheet. It is invalid when the source is invalid or the
  // destination corner is off the sheet, and the command then returns false without a report.
  const packed_range target = block_move{source, destination - source.first()}.target();
  // A move empties the source as well as filling the target, so both are checked. The first
  // refusal ends the test, and only one report appears.
  if (!target.valid() || refused_by_protection(sheet, source, "Move") ||
      refused_by_protection(sheet, target, "Move")) {
    return false;
  }
  record(sheet, undo_kind::move, target, [&] { return range_move(sheet, source, destination); });
  range_watch_notify(sheet, watch_event::moved, source);
  range_watch_notify(sheet, watch_event::moved, target);
  return true;
}

bool op_insert_lines(sheet_id sheet, sheet_axis axis, int first, int count) {
  constexpr line_command rows{"Insert Row(s)", undo_kind::row_insert, true};
  constexpr line_command columns{"Insert Column(s)", undo_kind::column_insert, true};
  return op_shift_lines(sheet, axis == sheet_axis::row ? rows : columns, axis, first, count);
}

bool op_delete_lines(sheet_id sheet, sheet_axis axis, int first, int count) {
  constexpr line_command rows{"Delete Row(s)", undo_kind::row_delete, false};
  constexpr line_command columns{"Delete Column(s)", undo_kind::column_delete, false};
  return op_shift_lines(sheet, axis == sheet_axis::row ? rows : columns, axis, first, count);
}

bool op_set_page_break(sheet_id sheet, sheet_axis axis, int index, bool on) {
  const std::string_view command =
      axis == sheet_axis::row ? "Set Vertical Page Break" : "Set Horizontal Page Break";
  if (refused_while_protected(sheet, command)) return false;

  line_set_page_break(sheet, axis, index, on);
  // Overflow ends at page breaks, so a break that is set or removed can change how far the content
  // of cells reaches.
  span_refresh(sheet);
  damage_range(sheet, range_make_lines(axis, index, index));
  return true;
}

}  // namespace norvu::inline engine

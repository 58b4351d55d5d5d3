/*
 * Serves the host's recalculation, scroll, copy, erase, move, insert and delete commands. The
 * handlers decode ranges or line numbers, refuse invalid ones before the engine is called, and
 * mostly answer with the engine's result. Rows and columns share one helper per action, with the
 * axis as parameter. ScrollRange is the exception: it sends no reply on any path.
 */
#include "channel/operations/sheet_ops.h"

#include <algorithm>

#include "channel/operations/op_support.h"
#include "engine/edit/clear.h"
#include "engine/edit/copy.h"
#include "engine/edit/move.h"
#include "engine/recalc/recalc.h"

// Host commands call the engine below the user's commands: no protection check and no undo
// record, and the reports are captured by the dispatcher.

namespace norvu::inline channel {

namespace {

/// A count cut so that the lines from `first` stay on the sheet; nothing for a line off it or a
/// negative count.
std::optional<int> line_count(sheet_axis axis, int first, int count) {
  if (first < axis_min(axis) || first > axis_max(axis) || count < 0) return std::nullopt;
  // Counts the lines from `first` to the end of the axis. On the last line a count of 5 becomes 1.
  return std::min(count, axis_max(axis) - first + 1);
}

void answer_insert(con_request& request, sheet_axis axis) {
  const std::optional<int> count =
      line_count(axis, request.message.i16(con_at(1, 4)), request.message.i16(con_at(1, 6)));
  // A count of 0 passes line_count, so it is caught here and answered 0 without an engine call.
  if (!count || *count == 0) return con_reply_result(request, 0);
  const op_busy busy{request};
  con_reply_result(
      request, sheet_insert_lines(request.sheet, axis, request.message.i16(con_at(1, 4)), *count));
}

void answer_delete(con_request& request, sheet_axis axis) {
  const int first = request.message.i16(con_at(1, 4));
  const int last = request.message.i16(con_at(1, 6));
  // A last line beyond the sheet is refused, not cut as a count to insert is.
  if (last < first || last > axis_max(axis)) return con_reply_result(request, 0);
  const std::optional<int> count = line_count(axis, first, last - first + 1);
  if (!count) return con_reply_result(request, 0);
  const op_busy busy{request};
  con_reply_result(request, sheet_delete_lines(request.sheet, axis, first, *count));
}

/// Where ScrollRange moves the cells of its range.
enum class scroll_direction : std::uint8_t { up = 0, down = 1, left = 2, right = 3 };

using range_copier = bool (*)(sheet_id, packed_range, packed_range);

// The two copy commands differ only in the engine function passed in.
void answer_copy(con_request& request, range_copier copy) {
  const packed_range source = con_read_bare_range(request.message, con_at(1, 4));
  const packed_range destination = con_read_bare_range(request.message, con_at(1, 12));
  if (!source.valid() || !destination.valid()) return con_reply_result(request, 0);
  const op_busy busy{request};
  con_reply_result(request, copy(request.sheet, source, destination));
}

/// The block one line shorter, from the line after its first, or up to the line before its last.
packed_range shortened(packed_range range, sheet_axis axis, bool from_second) {
  cell_address first = range.first();
  cell_address last = range.last();
  if (from_second) {
    first = first + offset_along(axis, 1);
  } else {
    last = last + -offset_along(axis, 1);
  }
  return range_make(first, last);
}

}  // namespace

void con_serve_recalc(con_request& request) {
  const con_message& fields = request.message;
  // n = m + 1, and a message may say more than it carries.
  const int ranges = std::min<int>(fields.u8(con_at(1, 5)), fields.packets() - 1);
  // Ranges start in packet 2, one to a packet. A message of one packet gives `ranges` 0 and skips
  // the loop.
  for (int k = 2; k < 2 + ranges; ++k) {
    const packed_range range = con_read_range(fields, con_at(k, 4));
    // Changes are noted before the recalculation below so that it can take them into account. An
    // invalid range is passed over and the rest still count.
    if (range.valid()) recalc_note_change(request.sheet, range);
  }
  if (fields.u8(con_at(1, 4)) != 0) {
    recalc_force(request.sheet);
  } else {
    recalc_sheet(request.sheet);
  }
  request.reply(con_outgoing{con_op::recalc});
}

void con_serve_scroll_range(con_request& request) {
  const packed_range range = con_read_bare_range(request.message, con_at(1, 4));
  if (!range.valid()) return;
  const auto direction = static_cast<scroll_direction>(request.message.u8(con_at(1, 13)));
  // The enum has a fixed byte type, so it can hold any code from the message; those above 3 are
  // dropped here.
  if (direction > scroll_direction::right) return;
  const sheet_axis axis = direction == scroll_direction::up || direction == scroll_direction::down
                              ? sheet_axis::row
                              : sheet_axis::column;
  const bool towards_start =
      direction == scroll_direction::up || direction == scroll_direction::left;
  // With a single line there is nothing to shift, and shortened() could not take the range, so its
  // content is just cleared.
  if (range.length(axis) == 1) {
    range_clear(request.sheet, range);
    return;
  }
  // Scrolling rows 5 to 9 up moves 6 to 9 onto row 5; scrolling down moves 5 to 8 onto row 6. From
  // three lines on, source and destination overlap, so range_move has to cope with that.
  const packed_range source = shortened(range, axis, towards_start);
  const cell_address destination =
      towards_start ? range.first() : range.first() + offset_along(axis, 1);
  range_move(request.sheet, source, destination, move_scope::cells_only);
}

void con_serve_copy_formulas(con_request& request) {
  answer_copy(request, range_copy_formulas);
}

void con_serve_copy_values(con_request& request) {
  answer_copy(request, range_copy_values);
}

void con_serve_erase_range(con_request& request) {
  const packed_range range = con_read_bare_range(request.message, con_at(1, 4));
  if (!range.valid()) return con_reply_result(request, 0);
  const op_busy busy{request};
  con_reply_result(request, range_clear(request.sheet, range));
}

void con_serve_move_range(con_request& request) {
  const packed_range source = con_read_bare_range(request.message, con_at(1, 4));
  // The destination is one cell, not a range; this handler checks only that the cell itself is on
  // the sheet.
  const cell_address destination{request.message.i16(con_at(1, 12)),
                                 request.message.i16(con_at(1, 14))};
  if (!source.valid() || !destination.on_sheet()) return con_reply_result(request, 0);
  const op_busy busy{request};
  con_reply_result(request, range_move(request.sheet, source, destination));
}

void con_serve_insert_rows(con_request& request) {
  answer_insert(request, sheet_axis::row);
}

void con_serve_insert_cols(con_request& request) {
  answer_insert(request, sheet_axis::column);
}

void con_serve_delete_rows(con_request& request) {
  answer_delete(request, sheet_axis::row);
}

void con_serve_delete_cols(con_request& request) {
  answer_delete(request, sheet_axis::column);
}

}  // namespace norvu::inline channel

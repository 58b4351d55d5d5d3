#pragma once

#include "engine/base/sheet_id.h"
#include "engine/edit/block_move.h"
#include "engine/sheet/watch_port.h"

namespace norvu::inline engine {

/// Tells watching hosts of an insertion or a deletion; `extra` is added to the event.
inline void line_shift_notify(sheet_id sheet, const line_shift& shift, watch_event extra = {}) {
  const bool rows = shift.axis == sheet_axis::row;
  const watch_event event =
      shift.inserts() ? (rows ? watch_event::rows_inserted : watch_event::columns_inserted)
                      : (rows ? watch_event::rows_deleted : watch_event::columns_deleted);
  range_watch_notify_shift(sheet, event | extra, shift.move().source,
                           shift.reversed().move().source);
}

}  // namespace norvu::inline engine

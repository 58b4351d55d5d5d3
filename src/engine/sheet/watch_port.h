#pragma once

#include "engine/base/port.h"
#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

/// What happened to a range. Hosts see these bits.
enum class watch_event : unsigned {
  changed = 1,
  copied = 2,
  moved = 4,
  erased = 8,
  rows_inserted = 16,
  rows_deleted = 32,
  columns_inserted = 64,
  columns_deleted = 128,
  cursor_moved = 256,
  view_changed = 512,
  /// Added to an event that Undo caused.
  undone = 0x4000,
};

constexpr watch_event operator|(watch_event a, watch_event b) {
  return static_cast<watch_event>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Notices to the hosts that watch ranges. A host may change the sheet before it answers, so no
/// pointer into the sheet is kept across a notice.
class watch_port : public port<watch_port> {
 public:
  virtual void notify(sheet_id, watch_event, packed_range) {}

  /// Lines were inserted or deleted, by moving `source` to `destination`. Both run to the edge of
  /// the sheet; when the inserted or deleted lines reach the edge, the one beyond them is invalid.
  virtual void notify_shift(sheet_id, watch_event, packed_range /*source*/,
                            packed_range /*destination*/) {}
};

inline void range_watch_notify(sheet_id sheet, watch_event event, packed_range range) {
  watch_port::get().notify(sheet, event, range);
}

inline void range_watch_notify_shift(sheet_id sheet, watch_event event, packed_range source,
                                     packed_range destination) {
  watch_port::get().notify_shift(sheet, event, source, destination);
}

}  // namespace norvu::inline engine

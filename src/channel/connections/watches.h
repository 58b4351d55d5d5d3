#pragma once

// Ranges that hosts watch, and the notices of changes to them.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline channel {

/// A host's watch on a range of a sheet.
struct range_watch {
  /// Stays the node's own while it lives, so that a walk can find it again after a notice.
  std::uint64_t id = 0;
  packed_range range;
  /// The part that was last seen inside the visible area.
  std::optional<packed_range> visible_part;
  std::uint32_t mask = 0;
  int channel = 0;
};

/// Adds the event bits to the channel's watch on exactly that range, or starts one.
void range_watch_add(sheet_id sheet, std::uint32_t mask, packed_range range, int channel);
/// Takes the bits from the first such watch that has one of them; a watch left without bits ends.
void range_watch_remove(sheet_id sheet, std::uint32_t mask, packed_range range, int channel);
void range_watch_remove_channel(int channel);
/// The watches of a sheet that another has replaced pass to the new one.
void range_watch_move_sheet(sheet_id from, sheet_id to);
/// A copy of the sheet's watches, in the order they were made.
std::vector<range_watch> range_watches(sheet_id sheet);

/// Tells each host whose watch meets the range; every notice waits for the host's call-back.
void con_range_watch_notify(sheet_id sheet, std::uint32_t events, packed_range range);
/// Lines were inserted or deleted by moving `source` to `destination`.
void con_range_watch_notify_shift(sheet_id sheet, std::uint32_t event, packed_range source,
                                  packed_range destination);

}  // namespace norvu::inline channel

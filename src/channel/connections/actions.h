#pragma once

// The window actions that hosts ask to hear of (`con_action_event`), and who wants graph picks.

#include <cstdint>
#include <span>

#include "engine/base/sheet_id.h"

namespace norvu::inline channel {

namespace con_action {
inline constexpr std::uint32_t visible_area = 1;
inline constexpr std::uint32_t focus_in = 2;
inline constexpr std::uint32_t focus_out = 4;
inline constexpr std::uint32_t mapped = 8;
inline constexpr std::uint32_t unmapped = 16;
inline constexpr std::uint32_t graph_pick = 32;
inline constexpr std::uint32_t cell_click = 64;
}  // namespace con_action

/// Whether an open channel asked for the event.
bool con_action_watched(std::uint32_t event);
/// ActionNotify to every channel that asked for the event, with its second packet's payload.
void con_action_notify(sheet_id sheet, std::uint32_t event,
                       std::span<const std::uint8_t> data = {});

/// How many hosts want graph picks. Chart windows show a crosshair while it is above 0.
int con_pick_watch_count();
void con_recount_pick_watch(sheet_id sheet);

}  // namespace norvu::inline channel

#pragma once

// What the handlers of the sheet, settings, view, attribute and graph requests share.

#include <cstdint>
#include <optional>
#include <string>

#include "channel/connections/request.h"
#include "channel/operations/replies.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {
struct sheet_window;
}  // namespace norvu::inline ui

namespace norvu::inline channel {

/// Whether a request's change mask names the field of `bit`.
constexpr bool mask_has(std::uint32_t mask, std::uint32_t bit) {
  return (mask & bit) != 0;
}

/// The text after `skip` others from packet `first` on. A host sends every text, an empty one in
/// one packet; one that is not there reads as empty.
std::string op_nth_text(const con_message& message, int first, int skip);

/// The packet after a text that begins at `first`; even an absent text takes one.
int op_packet_after_text(const con_text& text, int first);

/// The text in bytes 4..19 of a packet, whatever its kind, up to a NUL: all 16 may be used.
std::string op_packet_text(const con_message& message, int packet);

/// The window that shows the request's sheet; null when there is none.
sheet_window* op_window(const con_request& request);

/// Allocates a colour 1..63 of the sheet's table before a cell or a graph shows it; without a
/// window there is nothing to show it on.
void op_prepare_color(const con_request& request, int color);

/// The hourglass on the sheet's window, if it has one, for as long as it lives.
class [[nodiscard]] op_busy {
 public:
  explicit op_busy(const con_request& request);

 private:
  std::optional<busy_scope> busy_;
};

}  // namespace norvu::inline channel

/*
 * Helpers that step through the texts of a message and reach the window of a request's sheet.
 */
#include "channel/operations/op_support.h"

#include <algorithm>

#include "engine/sheet/attributes.h"
#include "ui/settings/sheet_colors.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline channel {

int op_packet_after_text(const con_text& text, int first) {
  // A text of 3 packets at 2 leads to 5, an absent one to 3.
  return first + std::max(text.packets, 1);
}

std::string op_nth_text(const con_message& message, int first, int skip) {
  // Texts vary in length, so each skipped one must be read to find the next.
  for (int i = 0; i < skip; ++i) first = op_packet_after_text(con_read_text(message, first), first);
  return con_read_text(message, first).text;
}

std::string op_packet_text(const con_message& message, int packet) {
  std::string text;
  for (std::size_t byte = con_byte::payload; byte < con_packet_size; ++byte) {
    const std::uint8_t c = message.u8(con_at(packet, byte));
    if (c == 0) break;
    text.push_back(static_cast<char>(c));
  }
  return text;
}

sheet_window* op_window(const con_request& request) {
  return window_of_sheet(request.sheet);
}

void op_prepare_color(const con_request& request, int color) {
  // Called only for its allocation; the pixel is not needed here.
  if (color >= 1 && color <= max_color && op_window(request) != nullptr)
    resource_color_pixel(color);
}

op_busy::op_busy(const con_request& request) {
  // Without a window `busy_` stays empty and nothing is undone later.
  if (sheet_window* window = op_window(request)) busy_.emplace(*window);
}

}  // namespace norvu::inline channel

/*
 * Serves ColorVal in one pass. con_serve_color_val decodes the entries from packet 2 on and, when
 * the request sets, hands each to set_entry before it decodes the next. It then repaints the
 * window and asks read_back for the slots, so the reply tells what they hold and not what was
 * asked for. Colours go through the default colormap of the top screen; an X error while setting
 * is caught by a trap and leaves the slot as it was.
 */
#include <X11/Xlib.h>

#include <vector>

#include "channel/operations/op_support.h"
#include "channel/operations/settings_ops.h"
#include "channel/x11/error_trap.h"
#include "engine/sheet/attributes.h"
#include "ui/grid/view.h"
#include "ui/settings/sheet_colors.h"
#include "ui/toolkit/application.h"
#include "ui/window/sheet_window.h"

// ColorVal reads and sets the colours of the slots 1..63, by pixel or by red, green and blue.

namespace norvu::inline channel {

namespace {

enum class color_form { pixel = 0, rgb = 1 };

struct color_entry {
  int slot = 0;
  std::uint32_t pixel = 0;
  std::uint16_t red = 0, green = 0, blue = 0;
};

/// Where the two entries of a data packet lie, by form: slot, then the value.
constexpr std::size_t entry_start[2][2] = {{4, 9}, {4, 11}};

Colormap default_colormap() {
  return DefaultColormapOfScreen(top_screen());
}

// In rgb form an entry takes seven bytes: with start 4 the slot lies at 4, red at 5, green at 7
// and blue at 9, so the second entry begins at 11.
color_entry read_entry(const con_message& fields, int packet, std::size_t start, color_form form) {
  color_entry entry{.slot = fields.u8(con_at(packet, start))};
  if (form == color_form::pixel) {
    entry.pixel = fields.u32(con_at(packet, start + 1));
  } else {
    entry.red = fields.u16(con_at(packet, start + 1));
    entry.green = fields.u16(con_at(packet, start + 3));
    entry.blue = fields.u16(con_at(packet, start + 5));
  }
  return entry;
}

void set_entry(const color_entry& entry, color_form form) {
  if (entry.slot < 1 || entry.slot > max_color) return;
  Display* display = top_display();
  x_error_trap trap{display};
  XColor color{};
  if (form == color_form::rgb) {
    color.red = entry.red;
    color.green = entry.green;
    color.blue = entry.blue;
    color.flags = DoRed | DoGreen | DoBlue;
    // XAllocColor gives the nearest colour that the colormap can supply, so the pixel stored may
    // stand for slightly other values than those sent.
    if (XAllocColor(display, default_colormap(), &color) != 0 && !trap.failed()) {
      resource_color_set_pixel(entry.slot, color.pixel);
    }
  } else {
    color.pixel = entry.pixel;
    // The colour found is not used. The query is a test: a pixel that the colormap does not have
    // raises an X error, which the trap records.
    XQueryColor(display, default_colormap(), &color);
    if (!trap.failed()) resource_color_set_pixel(entry.slot, entry.pixel);
  }
}

/// The slot's colour now; a slot outside 1..63 reads 0.
color_entry read_back(int slot, color_form form) {
  color_entry entry{.slot = slot};
  if (slot < 1 || slot > max_color) return entry;
  entry.pixel = static_cast<std::uint32_t>(resource_color_pixel(slot));
  if (form == color_form::rgb) {
    Display* display = top_display();
    x_error_trap trap{display};
    XColor color{};
    color.pixel = entry.pixel;
    XQueryColor(display, default_colormap(), &color);
    if (!trap.failed()) {
      entry.red = color.red;
      entry.green = color.green;
      entry.blue = color.blue;
    }
  }
  return entry;
}

void put_entry(con_outgoing& reply, int packet, std::size_t start, const color_entry& entry,
               color_form form) {
  if (form == color_form::pixel) {
    reply.put_u32(con_at(packet, start + 1), entry.pixel);
  } else {
    reply.put_u16(con_at(packet, start + 1), entry.red);
    reply.put_u16(con_at(packet, start + 3), entry.green);
    reply.put_u16(con_at(packet, start + 5), entry.blue);
  }
}

}  // namespace

void con_serve_color_val(con_request& request) {
  const con_message& fields = request.message;
  // Packet 1 holds the header, so a request of three packets has two of data. Without data the
  // request ends with no reply.
  const int data_packets = fields.packets() - 1;
  if (data_packets < 1) return;
  // Without a window there is no colour table to read or set: the slots read 0.
  const bool shown = op_window(request) != nullptr;
  const bool setting = shown && fields.u8(con_at(1, 4)) != 0;
  const std::size_t count = fields.u8(con_at(1, 5));
  const auto form = fields.u8(con_at(1, 6)) == 1 ? color_form::rgb : color_form::pixel;
  const auto& starts = entry_start[static_cast<int>(form)];

  std::vector<color_entry> entries;
  // The count comes from the host, but the walk also ends with the packets: a count of 9 with one
  // data packet yields two entries.
  for (int k = 2; k <= fields.packets() && entries.size() < count; ++k) {
    for (std::size_t i = 0; i < 2 && entries.size() < count; ++i) {
      entries.push_back(read_entry(fields, k, starts[i], form));
      // Two entries for one slot are set in turn; if both succeed, the later wins and both read
      // back its value.
      if (setting) set_entry(entries.back(), form);
    }
  }
  if (setting) {
    if (sheet_window* window = op_window(request)) {
      view_repaint_range(request.sheet, window->current_pane->visible());
    }
  }

  con_outgoing reply{con_op::color_val};
  for (int k = 2; k <= data_packets; ++k) reply.add_packet();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The reply has no header packet: entry 2, the first of request packet 3, goes to reply packet
    // 2.
    const int packet = static_cast<int>(i / 2) + 1;
    const color_entry now = shown ? read_back(entries[i].slot, form) : color_entry{};
    put_entry(reply, packet, starts[i % 2], now, form);
  }
  request.reply(reply);
}

}  // namespace norvu::inline channel

#pragma once

#include <X11/Intrinsic.h>

#include <optional>
#include <string>

#include "engine/base/port.h"
#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"
#include "ui/toolkit/menu.h"

namespace norvu::inline ui {

enum class connect_mode;
struct sheet_window;

/// What happened to the sheet window itself. Hosts see these bits.
enum class window_notice : unsigned { focus_in = 2, focus_out = 4, mapped = 8, unmapped = 16 };

/// What the user interface and the event loop ask of the host channel. (Notices about watched
/// ranges go through the engine's `watch_port`.) By default there are no hosts.
class host_port : public port<host_port> {
 public:
  // Start-up, in this order.

  /// Before the window is built.
  virtual void start(const std::string& /*instance_name*/) {}
  /// Adds the Connections menu to the menu bar; not called for a window without menus.
  virtual menu_record create_menu(sheet_window&) { return {}; }
  /// The window is built and its file is open.
  virtual void window_ready(sheet_window&, connect_mode) {}

  // The event loop.

  /// Offered every event first; true when it is dealt with.
  virtual bool take_event(XEvent&) { return false; }
  /// Whether a host has locked the user out, so that key and pointer events are dropped.
  virtual bool input_blocked() { return false; }
  /// Whether an X error is the channel's own affair, such as a packet sent to a host that has
  /// just gone; it is then not shown.
  virtual bool ignores_x_error(const XErrorEvent&) { return false; }

  // Notices.

  virtual void window_changed(sheet_id, window_notice) {}
  /// New or Open has filled the main pane, which shows `visible`.
  virtual void sheet_shown(sheet_id, packed_range /*visible*/) {}
  /// `event_type` is ButtonPress or ButtonRelease.
  virtual void cell_clicked(sheet_id, cell_address, int /*event_type*/, unsigned /*button*/) {}
  /// Whether some host wants `graph_picked`. Chart windows then show a crosshair.
  virtual bool watches_graph_picks() { return false; }
  /// The user clicked near the value that came from those cells. In an editor, `graph` is negative.
  virtual void graph_picked(sheet_id, int /*graph*/, cell_address, cell_address) {}
  /// The end of `edit_mode::host_pick`: the range, or nothing when the user has cancelled.
  virtual void range_picked(std::optional<packed_range>) {}
  /// The watched ranges of the destroyed sheet pass to the new one. The two ids may be equal.
  virtual void sheet_replaced(sheet_id /*destroyed*/, sheet_id /*created*/) {}
};

inline host_port& hosts() {
  return host_port::get();
}

}  // namespace norvu::inline ui

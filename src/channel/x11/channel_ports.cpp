/*
 * Connects the window, sheet and function-call ports to the channel that hosts listen on. What
 * happens in a window or sheet arrives as a port call, is packed into u16 and u8 fields where it
 * carries data, and leaves through the action, range watch or host call functions. `start` makes
 * the transport that the X event methods share.
 */
#include "channel/channel_ports.h"

#include <cstdlib>
#include <memory>

#include "channel/connections/actions.h"
#include "channel/connections/connections.h"
#include "channel/connections/hooks.h"
#include "channel/connections/host_calls.h"
#include "channel/connections/watches.h"
#include "channel/x11/x_transport.h"
#include "engine/base/bytes.h"
#include "engine/sheet/watch_port.h"
#include "ui/settings/app_settings.h"
#include "ui/toolkit/application.h"
#include "ui/window/host_port.h"
#include "ui/window/pane.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline channel {

namespace {

// Empty until `start` has run. The event methods test it first, so an X event or error that comes
// earlier is left to the caller.
std::unique_ptr<x_transport> transport;

// Sends what the first pane shows as four u16: first row, first column, last row, last column.
// Nothing is packed when the sheet has no window or the action is not watched.
void notify_visible_area(sheet_id sheet) {
  const sheet_window* window = window_of_sheet(sheet);
  if (!window || !con_action_watched(con_action::visible_area)) return;
  const packed_range visible = window->panes[0].visible();
  byte_writer data;
  data.u16(visible.first_row()).u16(visible.first_col()).u16(visible.last_row());
  data.u16(visible.last_col());
  con_action_notify(sheet, con_action::visible_area, data.view());
}

class channel_hosts final : public host_port {
 public:
  void start(const std::string& instance_name) override {
    con_reset(std::getenv("NORV_TRACE") != nullptr);
    transport = std::make_unique<x_transport>(top_display(), instance_name);
    transport->connect();
  }

  menu_record create_menu(sheet_window& window) override { return conmenu_create(window); }

  void window_ready(sheet_window& window, connect_mode mode) override {
    // Each channel is tied to this window's sheet before the mode decides about connections.
    for (channel_rec& record : con_table().channels) record.sheet = window.sheet;
    remote_menus_reset();
    switch (mode) {
      case connect_mode::accept: return con_accept_connections();
      case connect_mode::refuse: return con_refuse_connections();
      case connect_mode::lock: return con_lock_connections();
    }
  }

  bool take_event(XEvent& event) override { return transport && transport->take_event(event); }

  bool input_blocked() override { return con_input_blocked(); }

  bool ignores_x_error(const XErrorEvent& error) override {
    return transport && transport->is_expected_error(error);
  }

  void window_changed(sheet_id sheet, window_notice notice) override {
    // The notice's number is passed on unchanged as the action, so renumbering `window_notice`
    // changes which action is notified.
    con_action_notify(sheet, static_cast<std::uint32_t>(notice));
  }

  // The range passed in is ignored; what is sent is read from the window itself.
  void sheet_shown(sheet_id sheet, packed_range) override { notify_visible_area(sheet); }

  void cell_clicked(sheet_id sheet, cell_address at, int event_type, unsigned button) override {
    byte_writer data;
    // The button goes before the event type, the reverse of the parameter order.
    data.u16(at.row).u16(at.col).u8(button).u8(event_type);
    con_action_notify(sheet, con_action::cell_click, data.view());
  }

  bool watches_graph_picks() override { return con_pick_watch_count() > 0; }

  void graph_picked(sheet_id sheet, int graph, cell_address first, cell_address second) override {
    byte_writer data;
    data.u8(graph).u16(first.row).u16(first.col).u16(second.row).u16(second.col);
    con_action_notify(sheet, con_action::graph_pick, data.view());
  }

  void range_picked(std::optional<packed_range> range) override { con_send_range_ack(range); }

  void sheet_replaced(sheet_id destroyed, sheet_id created) override {
    // Range watches and channels each keep a sheet id, so both must move or one would still name
    // the destroyed sheet.
    range_watch_move_sheet(destroyed, created);
    for (channel_rec& record : con_table().channels) {
      if (record.sheet == destroyed) record.sheet = created;
    }
  }
};

class channel_watches final : public watch_port {
 public:
  void notify(sheet_id sheet, watch_event event, packed_range range) override {
    con_range_watch_notify(sheet, static_cast<std::uint32_t>(event), range);
    // A view change is told twice: to range watches, and as the visible-area action with the
    // pane's range.
    if (event == watch_event::view_changed) notify_visible_area(sheet);
  }

  void notify_shift(sheet_id sheet, watch_event event, packed_range source,
                    packed_range destination) override {
    con_range_watch_notify_shift(sheet, static_cast<std::uint32_t>(event), source, destination);
  }
};

class channel_calls final : public host_call_port {
 public:
  host_answer call_ext_function(std::string_view name, ext_function_binding binding,
                                eval_args args) override {
    return con_call_ext_function(name, binding, args);
  }
};

}  // namespace

void channel_connect_ports() {
  // Statics, because the ports must outlive this call once they are connected.
  static channel_hosts hosts;
  static channel_watches watches;
  static channel_calls calls;
  hosts.connect();
  watches.connect();
  calls.connect();
}

}  // namespace norvu::inline channel

#include "channel/connections/hooks.h"

// Until host menus, the Connections menu and picks are served, a host leaves none of them behind.

void remote_menus_reset() {}
void host_menus_free_channel(int /*channel*/) {}
void remote_menus_restore_channel(int /*channel*/) {}
void con_recount_cursor(sheet_id /*sheet*/) {}
menu_record conmenu_create(sheet_window& /*window*/) {
  return {};
}
void conmenu_show_mode(con_mode /*mode*/) {}
void con_send_range_ack(std::optional<packed_range> /*range*/) {}

#pragma once

// What the connections ask of the operations, the host menus, the Connections menu and the view
// requests, which are defined after them.

#include <cstdint>
#include <optional>
#include <string_view>

#include "channel/connections/channel_table.h"
#include "channel/connections/request.h"
#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"
#include "ui/toolkit/menu.h"

namespace norvu::inline ui {
struct sheet_window;
}  // namespace norvu::inline ui

namespace norvu::inline channel {

/// Runs the handler of the request's code. While it runs, reports are recorded and not shown; that
/// is restored afterwards, so a request served while another waits leaves the outer one as it was.
/// No exception leaves.
void con_dispatch(con_request& request);

/// Whether the evaluation in progress is a host's EvaluateCell; hosts see it in the flags of a
/// call.
bool con_host_evaluation();

/// The name that traces show: "GetVal"; "?" for a code without one.
std::string_view con_op_name(std::uint8_t code);

/// Clears the table of host menus; once, when the window is built.
void remote_menus_reset();
/// Deletes the host's own menus and buttons.
void host_menus_free_channel(int channel);
/// Gives back the sheet's menu items that the host took over, and ends its pending prompt.
void remote_menus_restore_channel(int channel);
/// Gives the sheet its own cursor again once no host has set one.
void con_recount_cursor(sheet_id sheet);

/// The Connections pulldown of the menu bar.
menu_record conmenu_create(sheet_window& window);
/// Shows the mode in the Connections menu.
void conmenu_show_mode(con_mode mode);

/// The end of a host's range pick: the range, or nothing when it was cancelled. Answers the
/// waiting host, if any, and lifts the input block of the pick.
void con_send_range_ack(std::optional<packed_range> range);

}  // namespace norvu::inline channel

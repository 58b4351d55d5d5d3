#pragma once

// Handlers of the view and window requests: the cursor, scrolling, titles, messages, picks, the
// window title and NorvQuit.

#include <optional>

#include "channel/connections/request.h"
#include "engine/sheet/range.h"

namespace norvu::inline channel {

void con_serve_get_loc(con_request& request);
/// Clears the selection that it reports.
void con_serve_get_select(con_request& request);
void con_serve_go_to(con_request& request);
void con_serve_move_to(con_request& request);
void con_serve_set_titles(con_request& request);
void con_serve_clear_titles(con_request& request);
void con_serve_put_msg(con_request& request);
void con_serve_win_title(con_request& request);
void con_serve_top_window(con_request& request);
void con_serve_set_nv_cursor(con_request& request);
/// Saves a modified sheet unless asked not to, and ends the program.
[[noreturn]] void con_serve_norv_quit(con_request& request);

/// Lets the user pick a range for the host, which is answered at once when another pick is
/// pending or the window is busy with something else.
void con_serve_get_range(con_request& request);

}  // namespace norvu::inline channel

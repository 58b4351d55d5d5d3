#pragma once

// Handlers of the graph requests: GGenChar to GWindow, V3GDataChar and GEdit. A graph number that
// names no graph of the sheet changes nothing and answers 0, with zeros and empty texts.

#include "channel/connections/request.h"

namespace norvu::inline channel {

// In the codes of version 2.
void con_serve_g_gen_char(con_request& request);
void con_serve_g_axis_char(con_request& request);
void con_serve_g_data_char(con_request& request);

void con_serve_v3_g_data_char(con_request& request);
void con_serve_g_rotate(con_request& request);
/// Pixels; a changed size opens the graph's viewer again.
void con_serve_g_geometry(con_request& request);
void con_serve_g_name(con_request& request);

void con_serve_g_redraw(con_request& request);
void con_serve_g_duplicate(con_request& request);
void con_serve_g_delete(con_request& request);
/// Only a graph that a viewer shows is printed.
void con_serve_g_print(con_request& request);
void con_serve_g_cancel(con_request& request);
void con_serve_g_display(con_request& request);
void con_serve_g_edit(con_request& request);
void con_serve_g_new(con_request& request);
void con_serve_g_window(con_request& request);

}  // namespace norvu::inline channel

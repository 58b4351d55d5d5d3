#pragma once

// Handlers of the requests for host menus, buttons and dialogs. A handle, slot or entry that
// names nothing changes nothing and answers 0 where the request has an answer.

#include "channel/connections/request.h"

namespace norvu::inline channel {

void con_serve_menu_create(con_request& request);
void con_serve_menu_delete(con_request& request);
void con_serve_button_create(con_request& request);
void con_serve_sep_create(con_request& request);
void con_serve_button_delete(con_request& request);
void con_serve_button_sensitivity(con_request& request);
void con_serve_menu_sensitivity(con_request& request);
void con_serve_button_label(con_request& request);
void con_serve_menu_label(con_request& request);
void con_serve_set_button_accel(con_request& request);

// The sheet's own menus, by slot and entry.
void con_serve_button_modify(con_request& request);
void con_serve_menu_modify(con_request& request);
void con_serve_button_state(con_request& request);
void con_serve_menu_state(con_request& request);

void con_serve_remote_dialog(con_request& request);
/// The answer is not shown as it is typed.
void con_serve_rem_dialog_ne(con_request& request);

}  // namespace norvu::inline channel

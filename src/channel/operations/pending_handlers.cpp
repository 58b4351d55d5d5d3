/*
 * Gives empty bodies to a group of request handlers that cover connections, names, reading,
 * evaluating, storing and notifications. None of them looks at its request or calls
 * con_request::reply, so the handler itself sends the host no answer and leaves the sheet as it
 * was.
 */
#include "channel/operations/call_ops.h"
#include "channel/operations/cell_ops.h"
#include "channel/operations/channel_ops.h"
#include "channel/operations/watch_ops.h"

// Requests whose handlers are still to come are received and change nothing.

void con_serve_con_close(con_request&) {}
// The parameter stays unnamed here and below because the bodies do not use it; a body that reads
// the message or replies has to name it first.
void con_serve_con_req(con_request&) {}
void con_serve_mgr_con(con_request&) {}
void con_serve_acc_con(con_request&) {}
void con_serve_user_lock(con_request&) {}
void con_serve_inquire_con(con_request&) {}
void con_serve_norv_msg(con_request&) {}
void con_serve_create_name(con_request&) {}
void con_serve_delete_name(con_request&) {}
void con_serve_resolve_name(con_request&) {}
void con_serve_get_extent(con_request&) {}
void con_serve_find_label(con_request&) {}
void con_serve_get_formula(con_request&) {}
void con_serve_get_number(con_request&) {}
void con_serve_get_string(con_request&) {}
void con_serve_get_val(con_request&) {}
void con_serve_get_sparse(con_request&) {}
void con_serve_eval_expr(con_request&) {}
void con_serve_evaluate_cell(con_request&) {}
void con_serve_eval_cell_constraint(con_request&) {}
void con_serve_recalc_constraints(con_request&) {}
void con_serve_put_formula(con_request&) {}
void con_serve_put_str(con_request&) {}
void con_serve_put_val(con_request&) {}
void con_serve_put_fmt_val(con_request&) {}
void con_serve_put_tagged(con_request&) {}
void con_serve_put_tagged_str(con_request&) {}
void con_serve_fn_install(con_request&) {}
void con_serve_action_notify(con_request&) {}
void con_serve_rng_action_notify(con_request&) {}

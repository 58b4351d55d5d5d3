#pragma once

// Handlers of the requests that read and write cells, names and values.

#include "channel/connections/request.h"

namespace norvu::inline channel {

void con_serve_create_name(con_request& request);
void con_serve_delete_name(con_request& request);
void con_serve_resolve_name(con_request& request);
void con_serve_get_extent(con_request& request);
void con_serve_find_label(con_request& request);

void con_serve_get_formula(con_request& request);
void con_serve_get_number(con_request& request);
void con_serve_get_string(con_request& request);
void con_serve_get_val(con_request& request);
void con_serve_get_sparse(con_request& request);

void con_serve_eval_expr(con_request& request);
void con_serve_evaluate_cell(con_request& request);
void con_serve_eval_cell_constraint(con_request& request);
void con_serve_recalc_constraints(con_request& request);

void con_serve_put_formula(con_request& request);
void con_serve_put_str(con_request& request);
void con_serve_put_val(con_request& request);
void con_serve_put_fmt_val(con_request& request);
void con_serve_put_tagged(con_request& request);
void con_serve_put_tagged_str(con_request& request);

}  // namespace norvu::inline channel

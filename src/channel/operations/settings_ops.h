#pragma once

// Handlers of the settings requests: sheet, cell, page and print defaults, import characters,
// recalculation and colours. Each request carries a mask of the fields to set; values that fail
// their checks are skipped, and the answer shows what is in force.

#include "channel/connections/request.h"

namespace norvu::inline channel {

// In the codes of version 2.
void con_serve_sheet_defs(con_request& request);
void con_serve_cell_defs(con_request& request);

void con_serve_v3_cell_defs(con_request& request);
void con_serve_v3_sheet_defs(con_request& request);
void con_serve_recalc_opt(con_request& request);
void con_serve_misc_opts(con_request& request);

void con_serve_ps_defs(con_request& request);
void con_serve_print_defs(con_request& request);
void con_serve_imp_char(con_request& request);

/// The colours of the slots 1..63. Without a data packet there is nothing to answer.
void con_serve_color_val(con_request& request);

}  // namespace norvu::inline channel

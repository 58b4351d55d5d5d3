#pragma once

// Handlers of the range attributes and the sizes of columns and rows. A range off the sheet
// changes nothing and answers 0.

#include "channel/connections/request.h"

namespace norvu::inline channel {

// In the codes of version 2.
void con_serve_set_format(con_request& request);
void con_serve_set_font(con_request& request);
void con_serve_set_protect(con_request& request);

/// Any of the attributes at once; the answer gives those of the range's first cell.
void con_serve_range_attr(con_request& request);

void con_serve_col_width(con_request& request);
void con_serve_row_height(con_request& request);
void con_serve_page_break(con_request& request);

}  // namespace norvu::inline channel

#pragma once

// The records W and H (sizes), P (page breaks), N (names) and V (panes).

#include "engine/base/sheet_id.h"
#include "engine/sheet/address.h"

namespace norvu::inline files {

class nv3_input;
class nv3_output;

/// All of them, in that order.
void nv3_write_layout(nv3_output& out, sheet_id sheet);

void nv3_read_size(const nv3_input& in, sheet_axis axis);
void nv3_read_page_break(const nv3_input& in);
void nv3_read_name(const nv3_input& in);
void nv3_read_view(const nv3_input& in);

}  // namespace norvu::inline files

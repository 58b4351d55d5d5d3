#pragma once

#include "engine/base/sheet_id.h"
#include "files/print/page_plan.h"
#include "files/print/postscript.h"

namespace norvu::inline files {

/// The size of a character and of a line of the print font, in points.
struct print_units {
  double character;
  double line;
};

/// Draws the cells of those rows and columns, the first with its top left corner at the origin.
/// The caller holds a `cell_pools_lock`.
void print_cells(ps_ctx& ps, sheet_id sheet, const page_plan& plan, print_units units,
                 index_span rows, index_span columns);

}  // namespace norvu::inline files

#pragma once

// The graphs that are redrawn when a recalculation changes their data.

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

/// Whether the recalculation that is ending changed something in the range. Formulas in it that are
/// out of date are computed on the way.
bool range_data_changed(sheet_id sheet, packed_range range);

/// Whether the graph exists, is redrawn on recalculation, and has data that changed.
bool graph_live_changed(sheet_id sheet, int number);

/// Has the view redraw every such graph: 1..100, then the temporary ones.
void graph_redraw_live_all(sheet_id sheet);

}  // namespace norvu::inline engine

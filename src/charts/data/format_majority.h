#pragma once

#include "charts/scale/axis_scale.h"
#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline charts {

/// Whether most positions of the range, blank ones included, are formatted as numbers, dates or
/// times. A tie goes to the earlier of these.
axis_value_kind format_majority(sheet_id sheet, packed_range range);

}  // namespace norvu::inline charts

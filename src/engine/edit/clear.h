#pragma once

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

/// Removes the contents of the range and recalculates; attributes stay. False when the range
/// lies outside the used area.
bool range_clear(sheet_id sheet, packed_range range);

}  // namespace norvu::inline engine

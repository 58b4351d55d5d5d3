#pragma once

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline files {

/// Computes the stale formulas of the range and lays out the overflow of their results, so that
/// the sheet no longer changes while the range is written or printed.
void settle_range(sheet_id sheet, packed_range range);

}  // namespace norvu::inline files

#pragma once

#include "engine/base/sheet_id.h"
#include "engine/formula/formula.h"
#include "engine/sheet/range.h"

// A cell, a row or a column is repeated to fill the destination; a block needs a single cell or
// its own shape. Both recalculate, and return false when the shapes do not fit (which they
// report) or the source lies outside the used area.
bool range_copy_formulas(sheet_id sheet, packed_range source, packed_range destination);
bool range_copy_values(sheet_id sheet, packed_range source, packed_range destination);

/// Shifts the relative references, as copying the formula by that distance does.
void expr_shift_references(formula_rec& formula, cell_offset by);

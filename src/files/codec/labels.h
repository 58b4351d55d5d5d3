#pragma once

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell.h"

/// True for a label that the edit line would take for something else without its leading
/// quote, such as "=x"; the files mark such a label with 1-2-3's label prefix.
bool codec_label_quoted(sheet_id sheet, const cell_rec& cell);

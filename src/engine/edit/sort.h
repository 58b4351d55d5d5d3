#pragma once

#include <vector>

#include "engine/base/collation.h"
#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

inline constexpr int max_sort_keys = 5;

struct sort_key {
  int col = 0;
  bool ascending = true;
};

struct sort_request {
  packed_range block = {};
  std::vector<sort_key> keys = {};
  case_order cases = {};
  accent_order accents = {};
  /// References to a sorted cell, anywhere in the sheet, follow it to its new row.
  bool update_references = false;
  /// Check protection and record undo.
  bool interactive = true;
};

/// Reorders the rows of the block and recalculates; false when refused.
bool sort_range(sheet_id sheet, const sort_request& request);

}  // namespace norvu::inline engine

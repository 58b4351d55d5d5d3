#pragma once

#include <vector>

#include "engine/edit/sort.h"

namespace norvu::inline engine {

/// The rows of `block` in the order of the request's keys, which are computed first. Texts come
/// before numbers, or after them for a descending key; errors and the like always follow the
/// numbers, and blanks come last. Rows with equal keys keep their order.
std::vector<int> rows_in_key_order(sheet_id sheet, packed_range block, const sort_request& request);

}  // namespace norvu::inline engine

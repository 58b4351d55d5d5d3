/*
 * Files each name under the normalized corners of its range, so that lookups compare cells and not
 * the way a range was written.
 */
#include "files/lotus/wks_names.h"

wks_name_table::corners wks_name_table::corners_of(packed_range range) {
  const packed_range block = range_normalize(range);
  return {block.first_row(), block.first_col(), block.last_row(), block.last_col()};
}

// `try_emplace` leaves an existing entry untouched, which keeps the first name.
bool wks_name_table::add(std::string_view name, packed_range range) {
  return by_range_.try_emplace(corners_of(range), name).second;
}

const std::string* wks_name_table::find(packed_range range) const {
  const auto found = by_range_.find(corners_of(range));
  return found != by_range_.end() ? &found->second : nullptr;
}

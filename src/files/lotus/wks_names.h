#pragma once

// The range names of one WKS or WK1 file, as its formulas refer to them.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/sheet/range.h"

/// A decoded range prints as the first name given to exactly its cells.
class wks_name_table {
 public:
  /// False when the range has a name already; the first one stays.
  bool add(std::string_view name, packed_range range);

  /// Null when no name has exactly these cells.
  const std::string* find(packed_range range) const;

 private:
  using corners = std::array<int, 4>;
  static corners corners_of(packed_range range);

  std::map<corners, std::string> by_range_;
};

#pragma once

#include <array>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell_props.h"

namespace norvu::inline engine {

/// The attribute lists of a sheet as they were before a command moved or cut their ranges.
class attr_snapshot {
 public:
  void take(sheet_id sheet);

  /// Leaves in the lists only the nodes that were set since, so that they can be moved back alone.
  void withdraw(sheet_id sheet);

  /// Puts the former nodes back among them, except into a list that was emptied since.
  void restore(sheet_id sheet) const;

 private:
  struct saved_list {
    std::vector<attr_node> nodes;
    int clearings = 0;
  };

  std::array<saved_list, attr_kind_count> lists_;
};

}  // namespace norvu::inline engine

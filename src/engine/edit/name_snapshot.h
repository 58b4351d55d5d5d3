#pragma once

#include <string>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

/// What the names of a sheet stood for before and after a command.
class name_snapshot {
 public:
  void take_before(sheet_id sheet);
  void take_after(sheet_id sheet);

  /// Forgets the names that were deleted or redefined since the command.
  void forget_changed(sheet_id sheet);

  /// Gives the others their former ranges.
  void restore(sheet_id sheet) const;

 private:
  struct entry {
    std::string name;
    packed_range before;
    packed_range after;
  };

  std::vector<entry> entries_;
};

}  // namespace norvu::inline engine

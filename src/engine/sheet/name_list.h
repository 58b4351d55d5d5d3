#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/sheet/names.h"

namespace norvu::inline engine {

/// The named ranges of a sheet.
struct name_list {
  /// Every node ever made. A deleted one stays, since a formula under evaluation may point at it.
  std::vector<std::unique_ptr<name_node>> storage;
  std::vector<const name_node*> in_order;
  std::map<std::string_view, name_node*> by_name;
};

}  // namespace norvu::inline engine

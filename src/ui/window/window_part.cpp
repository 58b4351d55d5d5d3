/*
 * Finds a window's parts by type and owns them; `add` does not look for a duplicate, so `find`
 * must come first.
 */
#include "ui/window/window_part.h"

namespace norvu::inline ui {

window_part* window_parts::find(std::type_index type) const {
  for (const entry& each : entries_) {
    if (each.type == type) return each.part.get();
  }
  return nullptr;
}

window_part& window_parts::add(std::type_index type, std::unique_ptr<window_part> part) {
  entries_.push_back({type, std::move(part)});
  return *entries_.back().part;
}

}  // namespace norvu::inline ui

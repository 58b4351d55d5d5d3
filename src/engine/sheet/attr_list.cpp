/*
 * Keeps attribute ranges in an index and their order in ranks, where the lowest rank wins. Front
 * nodes take -1, -2 and so on, back nodes 0, 1 and so on, so neither end renumbers the others.
 */
#include "engine/sheet/attr_list.h"

#include <algorithm>
#include <limits>

namespace norvu::inline engine {

void attr_list::push_front(packed_range range, attr_value value) {
  index_.erase_inside(range);
  index_.insert(range, {value, --front_rank_});
}

void attr_list::push_back(packed_range range, attr_value value) {
  index_.insert(range, {value, back_rank_++});
}

void attr_list::assign(const std::vector<attr_node>& nodes) {
  // Clears the index directly, so `clearings_` does not count it.
  index_.clear();
  for (const attr_node& node : nodes) index_.insert(node.range, {node.value, node.rank});
}

attr_value attr_list::lookup(cell_address at) const {
  // The starting rank loses to any real node, and its zeros are the answer when none contains the
  // address.
  ranked_value best{{}, std::numeric_limits<std::int64_t>::max()};
  index_.for_each_overlapping({at, at, 0}, [&](packed_range, const ranked_value& candidate) {
    if (candidate.rank < best.rank) best = candidate;
  });
  return best.value;
}

std::vector<attr_node> attr_list::nodes(packed_range within) const {
  std::vector<attr_node> found;
  index_.for_each_overlapping(within, [&](packed_range range, const ranked_value& node) {
    found.push_back({range, node.value, node.rank});
  });
  std::ranges::sort(found, {}, &attr_node::rank);
  return found;
}

}  // namespace norvu::inline engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/sheet/cell_props.h"
#include "engine/sheet/range_index.h"

namespace norvu::inline engine {

/// The ranges that were given one kind of attribute. For any address, the first node that
/// contains it holds.
class attr_list {
 public:
  bool empty() const { return index_.empty(); }

  /// Adds a node before all others, and drops those that it hides.
  void push_front(packed_range range, attr_value value);
  void push_back(packed_range range, attr_value value);
  void assign(const std::vector<attr_node>& nodes);

  void clear() {
    index_.clear();
    ++clearings_;
  }

  /// How often the list was cleared; it tells Undo not to bring back the nodes of before.
  int clearings() const { return clearings_; }

  /// Zeros when no node contains the address.
  attr_value lookup(cell_address at) const;

  /// The nodes that meet the range, in list order.
  std::vector<attr_node> nodes(packed_range within = whole_sheet) const;

 private:
  struct ranked_value {
    attr_value value;
    std::int64_t rank;
  };

  range_index<ranked_value> index_;
  std::int64_t front_rank_ = 0;
  std::int64_t back_rank_ = 0;
  int clearings_ = 0;
};

}  // namespace norvu::inline engine

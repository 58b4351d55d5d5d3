#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/sheet/range.h"

namespace norvu::inline engine {

/// Ranges with a value each, from which those that meet a given range are found without looking
/// at the rest. Ranges are classed by size, and sorted within a class by their first corner: one
/// that meets a block then starts no further above or left of it than its class allows.
template <class Value>
class range_index {
 public:
  bool empty() const { return entries_.empty(); }

  void clear() {
    entries_.clear();
    classes_ = 0;
  }

  void insert(packed_range range, Value value) {
    const int size_class = class_of(range);
    classes_ |= 1U << size_class;
    const auto where = key(size_class, range.first_col() / width_of(size_class), range.first_row());
    entries_.emplace_hint(entries_.end(), where, entry{range, std::move(value)});
  }

  /// Calls `visit(range, value)` for the entries that meet `range`, in no particular order.
  template <class Visit>
  void for_each_overlapping(packed_range range, Visit visit) const {
    search(range, [&](iterator item) {
      visit(item->second.range, item->second.value);
      return false;
    });
  }

  bool any_overlapping(packed_range range) const {
    return search(range, [](iterator) { return true; });
  }

  /// Removes the entries that lie wholly inside `range`.
  void erase_inside(packed_range range) {
    search(range, [&](iterator item) {
      if (range.contains(item->second.range)) entries_.erase(item);
      return false;
    });
  }

 private:
  struct entry {
    packed_range range;
    Value value;
  };
  using map = std::multimap<std::uint64_t, entry>;
  using iterator = typename map::const_iterator;

  static constexpr std::array<int, 5> limits{1, 16, 256, 4096, 32768};
  static constexpr int levels = limits.size();

  static constexpr int level_of(int length) {
    int level = 0;
    while (limits[level] < length) ++level;
    return level;
  }
  static int class_of(packed_range range) {
    return level_of(range.rows()) * levels + level_of(range.cols());
  }
  static constexpr int height_of(int size_class) { return limits[size_class / levels]; }
  static constexpr int width_of(int size_class) { return limits[size_class % levels]; }

  /// A band is as many columns as the class is wide.
  static constexpr std::uint64_t key(std::uint64_t size_class, std::uint64_t band, int row) {
    return size_class << 32 | band << 16 | static_cast<std::uint64_t>(row);
  }

  /// Stops, with true, when `found` returns true; `found` may erase the entry that it is given.
  template <class Found>
  bool search(packed_range range, Found found) const {
    for (int size_class = 0; classes_ >> size_class != 0; ++size_class) {
      if ((classes_ >> size_class & 1) != 0 && search_class(size_class, range, found)) return true;
    }
    return false;
  }

  template <class Found>
  bool search_class(int size_class, packed_range range, Found& found) const {
    const int width = width_of(size_class);
    const int top = std::max(range.first_row() - height_of(size_class) + 1, min_row);
    const int left = std::max(range.first_col() - width + 1, min_col);
    const auto last_key = key(size_class, range.last_col() / width, range.last_row());

    auto item = entries_.lower_bound(key(size_class, left / width, top));
    while (item != entries_.end() && item->first <= last_key) {
      const packed_range candidate = item->second.range;
      const int band = candidate.first_col() / width;
      if (candidate.first_row() < top) {
        item = entries_.lower_bound(key(size_class, band, top));
      } else if (candidate.first_row() > range.last_row()) {
        item = entries_.lower_bound(key(size_class, band + 1, top));
      } else if (const auto current = item++; range_overlaps(candidate, range) && found(current)) {
        return true;
      }
    }
    return false;
  }

  map entries_;
  /// One bit for each class that has had an entry.
  std::uint32_t classes_ = 0;
};

}  // namespace norvu::inline engine

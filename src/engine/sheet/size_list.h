#pragma once

#include <cstdint>
#include <vector>

#include "engine/sheet/sizes.h"

namespace norvu::inline engine {

/// The sizes and page breaks of the rows, or of the columns, of a sheet.
struct size_list {
  struct line {
    std::int16_t size = default_line_size;
    bool page_break = false;

    bool operator==(const line&) const = default;
  };

  line get(int index) const {
    return static_cast<std::size_t>(index) < lines.size() ? lines[index] : line{};
  }

  int default_size = 0;
  /// By index, as far as one was ever set.
  std::vector<line> lines;
};

}  // namespace norvu::inline engine

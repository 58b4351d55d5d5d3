#pragma once

// Finds the columns in plain text, and cuts its lines into cells.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sheet/settings.h"

namespace norvu::inline files {

struct text_layout {
  std::size_t lines = 0;
  std::size_t columns = 0;  ///< 0 when the text has nothing that can be seen
  bool one_word_per_cell = false;
  /// The positions at which the second and the later columns start.
  std::vector<std::size_t> boundaries;
};

text_layout import_scan_layout(std::string_view text, const import_options& options);

/// Makes `expanded` the line as it looks: tabs become blanks, control characters are dropped.
void import_expand_line(std::string_view line, std::string& expanded);

/// Makes `cells` the texts of an expanded line by column, without the blanks around them. Empty
/// ones at the end may be left out.
void import_cut_line(std::string_view expanded, const text_layout& layout,
                     std::vector<std::string_view>& cells);

}  // namespace norvu::inline files

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "converters/file_pair.h"

namespace norvu::inline converters {

/// The data blocks whose elements have a fixed layout, and no element header.
enum class fixed_block { none, cstm, gpdt, gpl };

/// What the main program and the element routines share.
struct converter_state {
  /// The element records that are under way.
  std::vector<ut1_word> words;

  int table_code = 0;
  int element_type = 0;
  int words_per_element = 0;
  fixed_block block_kind = fixed_block::none;

  int unit_in = 1;
  int unit_out = 2;

  /// Set by the open routine.
  std::unique_ptr<file_pair> files;
  /// Why the open routine refused a file, where its name alone would not tell.
  std::string open_failure;
};

inline converter_state EXUT1;

}  // namespace norvu::inline converters

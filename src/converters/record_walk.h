#pragma once

#include <vector>

namespace norvu::inline converters {

/// Converts one element data section whose first record has `count` words.
using section_routine = void(const int* count);

/// Converts the record stream between the files of EXUT1: one logical file for each of the
/// `transient` flags, and one that is not transient when there are none.
void records_convert(const std::vector<bool>& transient, section_routine* section);

}  // namespace norvu::inline converters

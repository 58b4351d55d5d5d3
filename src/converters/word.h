#pragma once

#include <cstdint>

namespace norvu::inline converters {

/// A value of a UT1 record. Only the edit descriptor it is coded with tells whether it is an
/// integer, a single-precision real or four characters.
using ut1_word = std::int32_t;

/// The longest record, counting the words it takes over from the records before it.
inline constexpr int max_record_words = 1'500'000;

/// The count line that ends a logical file in the coded form.
inline constexpr ut1_word end_marker = -999;

}  // namespace norvu::inline converters

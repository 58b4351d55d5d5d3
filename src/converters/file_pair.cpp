/*
 * Builds the steps shared by both directions on the virtual ones, and words refusals with the
 * input's current place.
 */
#include "converters/file_pair.h"

#include <fmt/core.h>

#include "converters/refusal.h"

namespace norvu::inline converters {

void file_pair::record(const line_format& format, std::span<ut1_word> words) {
  fetch(words);
  lines(format, words);
  deliver(words);
}

ut1_word file_pair::count(const line_format& format) {
  ut1_word value = 0;
  record(format, {&value, 1});
  return value;
}

void file_pair::check_length(ut1_word length, std::size_t carried) const {
  // Tested before the sum, which is unsigned: with 5 words carried, a length of -1 would add up to
  // 4 and pass the limit.
  if (length < 0) refuse(fmt::format("a record cannot have {} words", length));
  if (carried + length > max_record_words) {
    refuse(fmt::format("a record of {} words is over the limit of {}", carried + length,
                       max_record_words));
  }
}

void file_pair::refuse(std::string_view reason) const {
  throw refusal{fmt::format("{}: {}", place(), reason)};
}

// Infinities and NaNs have all exponent bits set. 0x7F7FFFFF, the largest finite value, lacks one
// and passes; -1 as bits is a NaN and does not.
bool file_pair::is_finite_real(ut1_word word) {
  constexpr ut1_word exponent_bits = 0x7F800000;
  return (word & exponent_bits) != exponent_bits;
}

}  // namespace norvu::inline converters

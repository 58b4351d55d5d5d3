#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/line_format.h"
#include "converters/word.h"

namespace norvu::inline converters {

/// The input and the output of a conversion, which hide its direction from the record walk.
///
/// Every record passes `fetch`, `lines` and `deliver`, in this order. A dump fills the words in
/// the first step and writes them in the second; a load fills them in the second and writes them
/// in the third. Either way they can be looked at once their lines have passed.
/// A failure is thrown as a `refusal`.
class file_pair {
 public:
  virtual ~file_pair() = default;

  virtual void fetch(std::span<ut1_word> /*record*/) {}
  virtual void lines(const line_format& format, std::span<ut1_word> words) = 0;
  virtual void deliver(std::span<const ut1_word> /*record*/) {}

  /// Stands in for `lines` where the layout has no place for the words.
  virtual void without_lines(std::span<const ut1_word> /*words*/) {}

  /// Converts a count at a place where the logical file may end; nothing when it has ended.
  /// With `next_file_may_start`, a positive binary count belongs to the next logical file.
  virtual std::optional<ut1_word> count_or_end(bool next_file_may_start) = 0;

  /// Closes both files. Returns a message for each kind of data that the output lacks.
  virtual std::vector<std::string> close() = 0;

  /// Converts a whole record that has one format.
  void record(const line_format& format, std::span<ut1_word> words);

  /// Converts a record of one word.
  ut1_word count(const line_format& format = integer_lines);

  /// Refuses a count that cannot be the length of a record with `carried` words before it.
  void check_length(ut1_word length, std::size_t carried = 0) const;

  /// Refuses with the place that the input has reached.
  [[noreturn]] void refuse(std::string_view reason) const;

 protected:
  /// As in "a.ut1, record 12".
  virtual std::string place() const = 0;

  /// False for the bits of an infinity or a NaN, which have no coded form.
  static bool is_finite_real(ut1_word word);
};

}  // namespace norvu::inline converters

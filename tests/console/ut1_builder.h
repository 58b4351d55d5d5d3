#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norvu::test {

using words = std::vector<std::int32_t>;

std::int32_t real_word(float value);

/// The characters, padded with blanks to `size` words.
words text_words(std::string_view text, std::size_t size);

/// Puts a binary UT1 file together.
class ut1_builder {
 public:
  ut1_builder& record(const words& contents);

  /// A record for each count.
  ut1_builder& counts(const words& values);

  /// The date and the title of a logical file.
  ut1_builder& start_file(const words& date = {6, 1, 86}, std::string_view title = "TEST");

  ut1_builder& start_block(std::string_view name);

  /// An element group of a fixed block.
  ut1_builder& group(const std::vector<words>& records);

  /// An element group of a general block; `header` is filled up to 146 words.
  ut1_builder& group(words header, const std::vector<words>& records);

  ut1_builder& end_block();

  /// The count that says no further block follows.
  ut1_builder& end_file();

  const std::string& bytes() const { return bytes_; }

 private:
  ut1_builder& section(const std::vector<words>& records);

  std::string bytes_;
};

}  // namespace norvu::test

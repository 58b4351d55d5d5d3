/*
 * Builds binary UT1 files in memory, record by record, for the converter tests. Larger pieces such
 * as blocks and groups are made of counts and records, and the calls chain in file order:
 * start_file, start_block, groups, end_block, end_file. Nothing enforces that order, so tests can
 * also build damaged files.
 */
#include "console/ut1_builder.h"

#include <bit>
#include <cstring>

namespace norvu::test {
namespace {

std::int32_t length_of(const words& record) {
  return static_cast<std::int32_t>(record.size());
}

}  // namespace

std::int32_t real_word(float value) {
  return std::bit_cast<std::int32_t>(value);
}

words text_words(std::string_view text, std::size_t size) {
  std::string padded{text};
  // Pads or cuts: with 2 words, "GPL" gets five blanks and a ninth character is dropped.
  padded.resize(size * sizeof(std::int32_t), ' ');
  words result(size);
  std::memcpy(result.data(), padded.data(), padded.size());
  return result;
}

// The length in bytes stands before and after the contents, as in Fortran's unformatted sequential
// files: {5} becomes 4, 5, 4, or 12 bytes. An empty record is two zero markers.
ut1_builder& ut1_builder::record(const words& contents) {
  const auto size = static_cast<std::int32_t>(contents.size() * sizeof(std::int32_t));
  const std::string_view marker{reinterpret_cast<const char*>(&size), sizeof size};
  bytes_.append(marker).append(reinterpret_cast<const char*>(contents.data()), size).append(marker);
  return *this;
}

ut1_builder& ut1_builder::counts(const words& values) {
  for (const std::int32_t value : values) record({value});
  return *this;
}

ut1_builder& ut1_builder::start_file(const words& date, std::string_view title) {
  return counts({length_of(date)})
      .record(date)
      .counts({2})
      .record(text_words(title, 2))
      .counts({-1, 0});
}

ut1_builder& ut1_builder::start_block(std::string_view name) {
  counts({2}).record(text_words(name, 2));
  counts({-1, 3}).record({101, 102, 103});
  return counts({-2, 1, 0, 2}).record(text_words(name, 2)).counts({-3});
}

ut1_builder& ut1_builder::group(const std::vector<words>& records) {
  return counts({1, 0}).section(records);
}

ut1_builder& ut1_builder::group(words header, const std::vector<words>& records) {
  // Shorter headers are filled with zeros and longer ones cut, so that 50 words and the 96 of the
  // title make the 146 announced.
  header.resize(50);
  for (const std::int32_t word : text_words("TITLE", 96)) header.push_back(word);
  return counts({1, 0, 146}).record(header).counts({-4, 1, 0}).section(records);
}

ut1_builder& ut1_builder::end_block() {
  // The last 0 stands where another group would have the length of its first record.
  return counts({1, 0, 0});
}

ut1_builder& ut1_builder::end_file() {
  return counts({0});
}

ut1_builder& ut1_builder::section(const std::vector<words>& records) {
  // A record is preceded by its length in words, and -5 ends the section.
  for (const words& contents : records) counts({length_of(contents)}).record(contents);
  return counts({-5});
}

}  // namespace norvu::test

/*
 * Parses text by shrinking a view from the front, without copying characters. The number readers
 * work on a trimmed copy of the cursor and move `rest_` only on success, so a failed read leaves
 * even the white space in place.
 */
#include "files/io/text_cursor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace norvu::inline files {

std::string_view text_cursor::line() {
  // On a last line without a line feed `find` gives npos, so `substr` takes everything, and the
  // `min` below keeps the removal within the text.
  std::string_view text = rest_.substr(0, rest_.find('\n'));
  rest_.remove_prefix(std::min(text.size() + 1, rest_.size()));
  if (text.ends_with('\r')) text.remove_suffix(1);
  return text;
}

std::string_view text_cursor::word() {
  skip_white_space();
  const std::string_view text{rest_.begin(), std::ranges::find_if(rest_, is_white_space)};
  rest_.remove_prefix(text.size());
  return text;
}

std::optional<char> text_cursor::character() {
  if (at_end()) return std::nullopt;
  const char first = rest_.front();
  rest_.remove_prefix(1);
  return first;
}

/// The rest without the white space and the plus sign that <charconv> does not expect.
std::string_view text_cursor::number_start() {
  text_cursor ahead = *this;
  ahead.skip_white_space();
  ahead.skip("+");
  return ahead.rest();
}

std::optional<int> text_cursor::integer() {
  using limits = std::numeric_limits<int>;
  const std::string_view text = number_start();
  // `from_chars` leaves `value` alone when the number is out of range, so the limit chosen by the
  // sign is returned: 99999999999 gives the largest `int`, with its digits consumed.
  int value = text.starts_with('-') ? limits::min() : limits::max();
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::invalid_argument) return std::nullopt;
  rest_ = text.substr(result.ptr - text.data());
  return value;
}

std::optional<double> text_cursor::real() {
  const std::string_view text = number_start();
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` also reads "inf" and "nan"; they are refused here like a number out of range.
  if (result.ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
  rest_ = text.substr(result.ptr - text.data());
  return value;
}

bool text_cursor::skip(std::string_view expected) {
  if (!rest_.starts_with(expected)) return false;
  rest_.remove_prefix(expected.size());
  return true;
}

void text_cursor::skip_white_space() {
  while (!rest_.empty() && is_white_space(rest_.front())) rest_.remove_prefix(1);
}

}  // namespace norvu::inline files

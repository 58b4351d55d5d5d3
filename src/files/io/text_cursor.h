#pragma once

#include <optional>
#include <string_view>

namespace norvu::inline files {

/// Takes lines, words and numbers from the front of a text. What does not match is not consumed.
/// Words and numbers may be preceded by white space.
class text_cursor {
 public:
  explicit text_cursor(std::string_view text) : rest_(text) {}

  bool at_end() const { return rest_.empty(); }
  std::string_view rest() const { return rest_; }

  /// The text up to the next LF or CRLF, which is consumed with it.
  std::string_view line();

  /// The text up to the next white space; empty at the end.
  std::string_view word();

  std::optional<char> character();

  /// A decimal integer; one that is too large gives the nearest `int`.
  std::optional<int> integer();

  /// A finite decimal number.
  std::optional<double> real();

  /// Consumes `expected` when the text goes on with it.
  bool skip(std::string_view expected);

  void skip_white_space();

 private:
  std::string_view number_start();

  std::string_view rest_;
};

/// Blank, tab, line feed, vertical tab, form feed or carriage return.
constexpr bool is_white_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace norvu::inline files

#pragma once

#include <optional>
#include <string_view>

#include "files/io/text_cursor.h"

namespace norvu::inline files {

namespace nv2 {

/// Takes one field by its type: a character, an integer, a real number or a word.
bool take_field(text_cursor& text, char& field);
bool take_field(text_cursor& text, int& field);
bool take_field(text_cursor& text, double& field);
bool take_field(text_cursor& text, std::string_view& field);

/// Matches the pattern up to its next "%", or its end, and removes that much from it.
bool take_literals(text_cursor& text, std::string_view& pattern);

/// Matches the start of a line with a pattern in which each "%" stands for the next of `fields` and
/// a blank for any white space. Gives what follows; none when the line does not match, and then
/// some of the fields may have changed.
template <class... Fields>
std::optional<std::string_view> match(std::string_view line, std::string_view pattern,
                                      Fields&... fields) {
  text_cursor text{line};
  const bool matches = ((take_literals(text, pattern) && take_field(text, fields)) && ...) &&
                       take_literals(text, pattern);
  return matches ? std::optional{text.rest()} : std::nullopt;
}

}  // namespace nv2

}  // namespace norvu::inline files

/*
 * Counts lines, folds case and trims blanks for other engine code, working on the characters of
 * latin1.h one at a time and leaving the caller's text unchanged.
 */
#include "engine/base/text.h"

#include <algorithm>

#include "engine/base/latin1.h"

namespace norvu::inline engine {

int str_count_lines(std::string_view text) {
  // An empty text counts as one line, and "a\n" as two.
  return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

int str_compare_folded(std::string_view a, std::string_view b) {
  const int order = str_to_lower(a).compare(str_to_lower(b));
  // `compare` promises only a sign, so the result is reduced to -1, 0 or 1.
  return (order > 0) - (order < 0);
}

std::string str_to_upper(std::string_view text) {
  std::string upper{text};
  for (char& c : upper) c = char_to_upper(c);
  return upper;
}

std::string str_to_lower(std::string_view text) {
  std::string lower{text};
  for (char& c : lower) c = char_to_lower(c);
  return lower;
}

std::string_view str_trim_trailing_space(std::string_view text) {
  while (!text.empty() && char_is_blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace norvu::inline engine

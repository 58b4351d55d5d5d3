/*
 * Decides from the text of an entry and a position in it whether an operand is due, whether the
 * text is more than a number, and which characters a picked reference replaces.
 */
#include "ui/entry/pointing.h"

#include <algorithm>

#include "engine/base/latin1.h"

namespace norvu::inline ui {

namespace {

constexpr std::string_view before_an_operand = "=(+-*/^&<>,.|!~?:;";
constexpr std::string_view operators = "/*@%?|&~><^;:,\\(){}";

bool is_one_of(char c, std::string_view set) {
  return set.find(c) != set.npos;
}

bool is_reference_char(char c) {
  return char_is_digit(c) || char_is_ascii_letter(c) || c == '$' || c == '.';
}

}  // namespace

bool pointing_possible(std::string_view text, std::size_t position) {
  if (!text.starts_with('=') || position == 0) return false;
  // A position past the end counts as the end. The leading "=" is not blank, so it stops the
  // backward search.
  std::size_t index = std::min(position, text.size()) - 1;
  while (char_is_blank(text[index])) --index;
  return is_one_of(text[index], before_an_operand);
}

bool text_is_expression(std::string_view text) {
  if (!text.starts_with('=')) return false;
  if (text.size() == 1) return true;

  std::size_t exponent = 0;
  for (std::size_t i = text[1] == '-' ? 2 : 1; i < text.size(); ++i) {
    const char c = text[i];
    // The sign right after an exponent belongs to the number: "=1e-5" is no expression, but
    // "=1e5-2" is.
    if (c == 'e' && exponent == 0 && (char_is_digit(text[i - 1]) || text[i - 1] == '.')) {
      exponent = i;
    } else if (c == '+' || c == '-') {
      if (exponent == 0 || i != exponent + 1) return true;
    } else if (char_is_ascii_letter(c) || is_one_of(c, operators)) {
      return true;
    }
  }
  return false;
}

text_span reference_span(std::string_view text, std::size_t position) {
  // In "=A1+B2" with the position at 6, the span is 4 to 6, which covers "B2".
  std::size_t first = std::min(position, text.size());
  while (first > 0 && text[first - 1] == ' ') --first;
  while (first > 0 && (is_reference_char(text[first - 1]) || text[first - 1] == ')')) --first;

  std::size_t end = first;
  while (end < text.size() && is_reference_char(text[end])) ++end;
  return {first, end};
}

}  // namespace norvu::inline ui

/*
 * Decides whether a word is a number, and in which format and with how many decimals it was
 * written. The outer signs are peeled off first, then one walk over the characters counts digits
 * and commas and turns down what cannot belong to a number. Apart from the commas, that walk does
 * not check the order of the characters; the parser has the last word on that, after the commas
 * are taken out.
 */
#include "files/text/import_number.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/base/latin1.h"
#include "engine/base/number_text.h"

namespace norvu::inline files {

namespace {

constexpr int max_commas = 19;
constexpr std::size_t group_width = 4;  ///< a comma and three digits

/// What one walk over a numeral finds.
struct numeral_shape {
  int digits = 0;    ///< before any exponent
  int decimals = 0;  ///< those of them after the point
  int commas = 0;
  bool has_sign = false;
  bool has_exponent = false;
};

/// None when a character cannot be part of a number, or a comma does not start a group of three.
std::optional<numeral_shape> shape_of(std::string_view numeral) {
  numeral_shape shape;
  bool after_point = false;
  for (std::size_t i = 0; i < numeral.size(); ++i) {
    const char c = numeral[i];
    if (char_is_digit(c)) {
      shape.digits += !shape.has_exponent;
      shape.decimals += after_point && !shape.has_exponent;
    } else if (c == '.') {
      after_point = true;
    } else if (c == 'e' || c == 'E') {
      shape.has_exponent = true;
    } else if (c == '+' || c == '-') {
      shape.has_sign = true;
    } else if (c == ',') {
      // Groups are counted back from the point, the exponent or the end. In "1,234.50" the comma
      // is 4 before the point and passes; in "12,34" it is 3 before the end, which makes the whole
      // word a text.
      const std::size_t integer_end = std::min(numeral.find_first_of(".eE"), numeral.size());
      const bool starts_group = i < integer_end && (integer_end - i) % group_width == 0;
      if (!starts_group || ++shape.commas > max_commas) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return shape;
}

std::optional<double> value_of(std::string_view numeral, const numeral_shape& shape) {
  if (shape.commas == 0) return number_parse(numeral);
  std::string plain;
  std::ranges::remove_copy(numeral, std::back_inserter(plain), ',');
  return number_parse(plain);
}

}  // namespace

std::string_view trim_blanks(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

std::optional<imported_number> import_scan_token(std::string_view text) {
  text = trim_blanks(text);
  const bool in_parentheses = text.starts_with('(') && text.ends_with(')');
  if (in_parentheses) text = text.substr(1, text.size() - 2);
  const bool is_money = text.starts_with('$');
  if (is_money) text.remove_prefix(1);

  const std::optional<numeral_shape> shape = shape_of(text);
  // Parentheses already mean a negative number, so "(-12)" stays a text.
  if (!shape || (in_parentheses && (shape->has_sign || shape->has_exponent))) return std::nullopt;
  const std::optional<double> value = value_of(text, *shape);
  if (!value || !std::isfinite(*value)) return std::nullopt;

  // Scientific form has one digit before the point, so "12.5e3" with its 3 digits gets 2 places.
  if (shape->has_exponent) {
    return imported_number{*value, cell_format::scientific,
                           std::min(shape->digits - 1, max_places)};
  }
  // The dollar sign outweighs the rest: "($1,200)" is -1200 as dollars, while "(12)" is -12 in the
  // comma format.
  const cell_format format = is_money                              ? cell_format::dollars
                             : in_parentheses || shape->commas > 0 ? cell_format::comma
                                                                   : cell_format::fixed;
  return imported_number{in_parentheses ? -*value : *value, format,
                         std::min(shape->decimals, max_places)};
}

}  // namespace norvu::inline files

#pragma once

// Classes and forms of the characters of ISO 8859-1, whatever the locale.

namespace norvu::inline engine {

/// The code of a character, 0..255, fit to index a table.
constexpr unsigned char char_code(char c) {
  return static_cast<unsigned char>(c);
}

constexpr bool char_in(char c, int first, int last) {
  return char_code(c) >= first && char_code(c) <= last;
}

constexpr bool char_is_digit(char c) {
  return char_in(c, '0', '9');
}
constexpr bool char_is_ascii_letter(char c) {
  return char_in(c, 'A', 'Z') || char_in(c, 'a', 'z');
}

/// The space, the no-break space and the controls from tab to carriage return.
constexpr bool char_is_blank(char c) {
  return c == ' ' || c == '\xA0' || char_in(c, '\t', '\r');
}
constexpr bool char_is_control(char c) {
  return char_in(c, 0, 0x1F) || char_in(c, 0x7F, 0x9F);
}

constexpr bool char_is_upper(char c) {
  constexpr char times_sign = '\xD7';
  return char_in(c, 'A', 'Z') || (char_in(c, 0xC0, 0xDE) && c != times_sign);
}

constexpr bool char_is_lower(char c) {
  constexpr char division_sign = '\xF7';
  return char_in(c, 'a', 'z') || (char_in(c, 0xDF, 0xFF) && c != division_sign);
}

constexpr bool char_is_letter(char c) {
  return char_is_upper(c) || char_is_lower(c);
}

constexpr char char_to_lower(char c) {
  return char_is_upper(c) ? static_cast<char>(char_code(c) + ('a' - 'A')) : c;
}

/// Sharp s and y with diaeresis, which have no capitals, become S and Y.
constexpr char char_to_upper(char c) {
  if (c == '\xDF') return 'S';
  if (c == '\xFF') return 'Y';
  return char_is_lower(c) ? static_cast<char>(char_code(c) - ('a' - 'A')) : c;
}

/// The base letter of an accented letter, in the same case. Eth and thorn stay as they are.
constexpr char char_unaccented(char c) {
  constexpr int first_accented = 0xC0;
  constexpr const char* base_letters =
      "AAAAAAACEEEEIIII\xD0NOOOOO\xD7OUUUUY\xDEs"
      "aaaaaaaceeeeiiii\xF0nooooo\xF7ouuuuy\xFEy";
  return char_code(c) < first_accented ? c : base_letters[char_code(c) - first_accented];
}

constexpr bool char_is_accented(char c) {
  return char_unaccented(c) != c;
}

/// 0..15, or -1 for a character that is no hexadecimal digit.
constexpr int hex_digit_value(char c) {
  if (char_is_digit(c)) return c - '0';
  const char lower = char_to_lower(c);
  return char_in(lower, 'a', 'f') ? lower - 'a' + 10 : -1;
}

constexpr bool char_is_hex_digit(char c) {
  return hex_digit_value(c) >= 0;
}

}  // namespace norvu::inline engine

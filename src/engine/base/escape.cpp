/*
 * Writes texts with backslash escapes and reads them back. Writing copies plain stretches whole
 * and escapes the characters between them; reading takes characters off the front of a view until
 * it is empty, a NUL appears or the length limit is reached. A file-wide flag, set through
 * ascii_escape_scope, affects writing alone.
 */
#include "engine/base/escape.h"

#include <algorithm>

#include "engine/base/latin1.h"
#include "engine/base/text.h"

namespace norvu::inline engine {

namespace {

/// The escape letters of the consecutive codes from bell to carriage return.
constexpr std::string_view control_letters = "abtnvfr";
constexpr int octal = 8;
constexpr int hexadecimal = 16;

bool ascii_escape = false;

bool is_digit_in_base(char c, int base) {
  return char_is_hex_digit(c) && hex_digit_value(c) < base;
}

bool starts_with_digit(std::string_view text, int base) {
  return !text.empty() && is_digit_in_base(text.front(), base);
}

bool is_written_as_itself(char c) {
  // Codes from 0x7F to 0xA0 are escaped in either mode. With the flag on, those above are too:
  // 0xE9 becomes \351.
  return char_in(c, ' ', '~') || (!ascii_escape && char_in(c, 0xA1, 0xFF));
}

/// A digit that follows the escape must not be read as part of it, hence `padded`.
void append_octal(std::string& out, unsigned code, bool padded) {
  // Code 27 is \33 by itself, but \033 before a digit such as 5. Since take_code stops after three
  // octal digits, the 5 then stays a character of its own.
  if (padded || code >= octal * octal) out += static_cast<char>('0' + code / (octal * octal));
  if (padded || code >= octal) out += static_cast<char>('0' + code / octal % octal);
  out += static_cast<char>('0' + code % octal);
}

char take_code(std::string_view& text, int base, int max_digits) {
  int code = 0;
  for (; max_digits > 0 && starts_with_digit(text, base); --max_digits) {
    code = code * base + hex_digit_value(text.front());
    text.remove_prefix(1);
  }
  // Three octal digits can exceed a byte, and the cast keeps the low eight bits: \777 is 511 and
  // gives 255.
  return static_cast<char>(code);
}

/// Decodes what follows a backslash; NUL at the end of the text.
char take_escaped(std::string_view& text) {
  if (text.empty()) return '\0';
  if (starts_with_digit(text, octal)) return take_code(text, octal, 3);
  const char c = text.front();
  text.remove_prefix(1);
  // An x without a hexadecimal digit after it falls through and stands for itself.
  if (c == 'x' && starts_with_digit(text, hexadecimal)) return take_code(text, hexadecimal, 2);
  const std::size_t control = control_letters.find(c);
  // The position in control_letters is the distance from bell: n is at 3, and 7 + 3 = 10 is the
  // newline. Any other character stands for itself, which is how an escaped backslash or quote
  // comes back.
  return control == std::string_view::npos ? c : static_cast<char>('\a' + control);
}

}  // namespace

void str_append_escaped(std::string& out, std::string_view text, quote_style quotes) {
  const auto is_plain = [quotes](char c) {
    return is_written_as_itself(c) && c != '\\' && (c != '"' || quotes != quote_style::escaped);
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Most texts are plain throughout, and go in a stretch at a time.
    const std::size_t plain_end =
        std::find_if_not(text.begin() + i, text.end(), is_plain) - text.begin();
    out.append(text.substr(i, plain_end - i));
    if (plain_end == text.size()) return;
    // `i` now points at the character to escape, and the loop's increment steps past it.
    i = plain_end;
    const char c = text[i];
    // A character that is written as itself yet ended the stretch can only be a backslash, or a
    // quote in the escaped style.
    if (is_written_as_itself(c)) {
      out += '\\';
      out += c;
    } else if (char_in(c, '\a', '\r')) {
      out += '\\';
      out += control_letters[c - '\a'];
    } else {
      out += '\\';
      // At the last character the substring is empty, so the code needs no padding.
      append_octal(out, char_code(c), starts_with_digit(text.substr(i + 1), octal));
    }
  }
}

std::string str_escape(std::string_view text, quote_style quotes) {
  std::string escaped;
  escaped.reserve(text.size());
  str_append_escaped(escaped, text, quotes);
  return escaped;
}

std::string str_unescape(std::string_view text) {
  std::string decoded;
  // Reserves no more than the limit, however long the input is.
  decoded.reserve(text.substr(0, max_text_length).size());
  while (!text.empty() && decoded.size() < max_text_length) {
    char c = text.front();
    text.remove_prefix(1);
    if (c == '\\') c = take_escaped(text);
    // A NUL ends the text whether it stands there literally, comes from an escape such as \0, or
    // marks a backslash with nothing after it.
    if (c == '\0') break;
    decoded += c;
  }
  return decoded;
}

ascii_escape_scope::ascii_escape_scope(bool on) : mode_{ascii_escape, on} {}

bool str_get_ascii_escape() {
  return ascii_escape;
}

}  // namespace norvu::inline engine

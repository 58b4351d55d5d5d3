/*
 * Spells numbers, strings, cell addresses and line names as NV3 text and parses them again. A
 * field begins with its key letter, which the field readers step over, so they need a field that
 * is not empty. Whole numbers go through append_masked and nv3_parse_hex, doubles travel as their
 * bit pattern, and strings are quoted and escaped. The nv3_get functions hand malformed text to
 * nv3_fail, while the nv3_parse functions tell of it in their result.
 */
#include "files/native/fields.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/base/escape.h"
#include "engine/base/latin1.h"
#include "files/io/text_cursor.h"
#include "files/native/output.h"
#include "files/native/record.h"

namespace norvu::inline files {

namespace {

constexpr int hexadecimal = 16;
constexpr int bits_per_digit = 4;
constexpr std::size_t digits_of_double = 16;
constexpr int int_field_mask = 0xffff;

/// The value of a hexadecimal digit in either case, or -1.
constexpr int digit_value(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

/// Hexadecimal digits and nothing else, as every cell of a file has a few of; none when there are
/// none or the number is too large.
template <class Unsigned>
std::optional<Unsigned> parse_digits(std::string_view text) {
  constexpr Unsigned largest = std::numeric_limits<Unsigned>::max();
  if (text.empty()) return std::nullopt;
  Unsigned number = 0;
  for (const char digit : text) {
    const int value = digit_value(digit);
    // Tested before multiplying, so the number cannot wrap. For 32 bits, 0fffffff may still take
    // an f, while 10000000 is above (ffffffff - 0) / 16 = 0fffffff and takes no further digit.
    if (value < 0 || number > (largest - value) / hexadecimal) return std::nullopt;
    number = number * hexadecimal + static_cast<Unsigned>(value);
  }
  return number;
}

/// Far enough off the sheet that no paste offset brings it back, and far from overflowing.
constexpr int far_off_sheet = 1 << 24;

/// Consumes the leading characters to which `value_of` gives a value (-1 for any other), and
/// gives the number that they write in `base`, stopping at `far_off_sheet`.
template <class Value>
int take_number(std::string_view& text, int base, Value value_of) {
  int number = 0;
  for (; !text.empty() && value_of(text.front()) >= 0; text.remove_prefix(1)) {
    // With the cap at 2^24 the largest step is 2^24 * 26 + 26, about 436 million, which an int
    // holds. Digits past the cap are still consumed.
    number = std::min(number * base + value_of(text.front()), far_off_sheet);
  }
  return number;
}

void append_masked(std::string& out, std::span<const int> numbers, unsigned mask) {
  for (const int& number : numbers) {
    if (&number != numbers.data()) out += ',';
    std::array<char, 2 * sizeof number> digits;
    const auto end = std::to_chars(digits.begin(), digits.end(), number & mask, hexadecimal);
    out.append(digits.begin(), end.ptr);
  }
}

}  // namespace

void nv3_append_hex(std::string& out, std::span<const int> numbers) {
  append_masked(out, numbers, ~0U);
}

std::optional<int> nv3_parse_hex(std::string_view text) {
  const auto number = parse_digits<std::uint32_t>(text);
  return number ? std::optional{static_cast<int>(*number)} : std::nullopt;
}

bool nv3_parse_hex(std::string_view text, std::span<int> numbers) {
  for (int& number : numbers) {
    // The last number takes the whole rest, so a surplus comma fails as a bad digit; before that,
    // a missing comma fails through npos. For two numbers, 1,3 gives 1, drops two characters and
    // then reads 3. Numbers parsed before a failure have already been stored.
    const std::size_t end = &number == &numbers.back() ? text.size() : text.find(',');
    const std::optional<int> parsed = nv3_parse_hex(text.substr(0, end));
    if (!parsed || end == text.npos) return false;
    number = *parsed;
    text.remove_prefix(end + (end < text.size()));
  }
  return true;
}

void nv3_put_int(nv3_output& out, char key, int number) {
  nv3_put_ints(out, key, {&number, 1});
}

void nv3_put_ints(nv3_output& out, char key, std::span<const int> numbers) {
  append_masked(out.begin_field(key), numbers, int_field_mask);
}

void nv3_put_double(nv3_output& out, char key, double number) {
  std::string& text = out.begin_field(key) += 'd';
  auto bits = std::bit_cast<std::uint64_t>(number);
  do {
    // Rotating brings the top digit to the bottom, where the remainder picks it out; the shift
    // then drops it. The loop ends once only zeros are left: 1.0, whose bits are 3ff0000000000000,
    // becomes d3ff, and 0.0 still gets one digit, d0.
    text += "0123456789abcdef"[std::rotl(bits, bits_per_digit) % hexadecimal];
    bits <<= bits_per_digit;
  } while (bits != 0);
}

void nv3_put_string(nv3_output& out, char key, std::string_view text) {
  std::string& field = out.begin_field(key) += '"';
  str_append_escaped(field, text, quote_style::escaped);
  field += '"';
}

int nv3_get_int(std::string_view field) {
  int number = 0;
  nv3_get_ints(field, {&number, 1});
  return number;
}

void nv3_get_ints(std::string_view field, std::span<int> numbers) {
  if (!nv3_parse_hex(field.substr(1), numbers)) nv3_fail(message::nv3_bad_option, field);
}

double nv3_get_double(std::string_view field) {
  const std::string_view digits = field.substr(1).starts_with('d') ? field.substr(2) : "";
  const auto bits = parse_digits<std::uint64_t>(digits);
  // The length is tested apart from the value, since leading zeros let longer text parse and the
  // subtraction below would then wrap. The shift puts back the zeros left out in writing: 3ff
  // moves up by (16 - 3) * 4 = 52 bits.
  if (!bits || digits.size() > digits_of_double) nv3_fail(message::nv3_bad_option, field);
  return std::bit_cast<double>(*bits << (digits_of_double - digits.size()) * bits_per_digit);
}

std::string nv3_get_string(std::string_view field) {
  const std::string_view quoted = field.substr(1);
  if (quoted.size() < 2 || !quoted.starts_with('"') || !quoted.ends_with('"')) {
    nv3_fail(message::nv3_bad_option, field);
  }
  return str_unescape(quoted.substr(1, quoted.size() - 2));
}

nv3_item nv3_split_item(std::string_view value) {
  const std::size_t slash = value.find('/');
  if (slash == value.npos) return {value, {}};
  return {value.substr(0, slash), value.substr(slash + 1)};
}

std::string nv3_line_name(sheet_axis axis, int index) {
  return axis == sheet_axis::row ? std::to_string(index) : col_name(index);
}

std::optional<int> nv3_parse_line_name(sheet_axis axis, std::string_view text) {
  if (axis == sheet_axis::column) return col_from_letters(text);
  const std::optional<int> row = text_cursor{text}.integer();
  // An empty optional compares less than a number, so text that gives no integer fails the first
  // test.
  return row >= min_row && row <= max_row ? row : std::nullopt;
}

cell_address nv3_get_address(std::string_view address) {
  constexpr int alphabet = 26;
  constexpr int decimal = 10;
  // Column letters count from 1, so that A is told from no letter.
  const auto letter = [](char c) { return char_is_ascii_letter(c) ? (c | ' ') - 'a' + 1 : -1; };
  const auto digit = [](char c) { return char_is_digit(c) ? c - '0' : -1; };

  std::string_view text = address;
  const int letters = take_number(text, alphabet, letter);
  const std::size_t before_digits = text.size();
  const int row = take_number(text, decimal, digit);
  // Letters count in base 26 from 1: AB12 gives 1 * 26 + 2 = 28, hence column 27 and row 12.
  // Comparing sizes tells missing digits from a row of 0, which passes here.
  if (letters == 0 || text.size() == before_digits) nv3_fail(message::nv3_bad_cell, address);
  return {row, letters - 1};
}

}  // namespace norvu::inline files

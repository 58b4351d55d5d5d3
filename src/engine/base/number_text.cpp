#include "engine/base/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/base/latin1.h"
#include "engine/base/number.h"

namespace norvu::inline engine {

namespace {

using limits = std::numeric_limits<double>;

/// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> exact_powers_of_ten{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
static_assert(shown_digits < exact_powers_of_ten.size());

/// Room for nearly every number that a sheet shows.
constexpr std::size_t usual_length = 40;

/// Room for the sign, the integer digits and the point of any double.
constexpr std::size_t longest_integer_part = limits::max_exponent10 + 3;

void append_formatted(std::string& out, double value, std::chars_format format, int precision) {
  precision = std::max(precision, 0);
  std::array<char, usual_length> usual;
  const auto [end, error] = std::to_chars(usual.begin(), usual.end(), value, format, precision);
  if (error == std::errc{}) {
    out.append(usual.data(), end - usual.data());
    return;
  }
  std::string room(longest_integer_part + precision, '\0');
  char* const first = room.data();
  out.append(first, std::to_chars(first, first + room.size(), value, format, precision).ptr);
}

/// Appends a number that `digits` significant digits show exactly and without an exponent, as
/// nearly all that were typed are, by integer arithmetic. False, with nothing done, for any other.
bool append_short_decimal(std::string& out, double value, int digits) {
  constexpr double smallest_without_exponent = 1e-4;
  const double size = std::abs(value);
  if (digits < 0 || digits > shown_digits) return false;
  if (!(size >= smallest_without_exponent && size < exact_powers_of_ten[digits])) return false;

  int places = digits;
  while (size >= exact_powers_of_ten[digits - places]) --places;
  auto scaled = static_cast<unsigned long long>(std::llround(size * exact_powers_of_ten[places]));
  // Both operands are exact, so the division rounds as reading the decimal would.
  if (static_cast<double>(scaled) / exact_powers_of_ten[places] != size) return false;
  for (; places >= 4 && scaled % 10000 == 0; places -= 4) scaled /= 10000;
  for (; places >= 1 && scaled % 10 == 0; places -= 1) scaled /= 10;

  std::array<char, usual_length> text;
  char* first = text.end();
  for (int written = 0; scaled > 0 || written <= places; ++written, scaled /= 10) {
    if (written == places && places > 0) *--first = '.';
    *--first = static_cast<char>('0' + scaled % 10);
  }
  if (value < 0) *--first = '-';
  out.append(first, text.end() - first);
  return true;
}

struct short_decimal {
  double value;
  const char* end;
};

/// Reads digits with a point or none and no exponent, as nearly every number in a file or typed
/// is, when 15 significant digits hold them and at most 22 follow the point: the digits make an
/// exact integer and the power of ten is exact, so one division rounds as reading the decimal
/// would. None, with nothing read, for any other numeral.
std::optional<short_decimal> take_short_decimal(std::string_view numeral) {
  constexpr int most_digits = 15;
  constexpr int most_places = exact_powers_of_ten.size() - 1;

  const char* at = numeral.data();
  const char* const end = at + numeral.size();
  const bool negative = at != end && *at == '-';
  if (negative) ++at;
  std::uint64_t digits = 0;
  int significant = 0;
  int places = 0;
  bool any = false;
  bool after_point = false;
  for (; at != end; ++at) {
    if (*at == '.' && !after_point) {
      after_point = true;
      continue;
    }
    if (!char_is_digit(*at)) break;
    any = true;
    digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
    if (digits != 0) ++significant;
    if (after_point) ++places;
    if (significant > most_digits || places > most_places) return std::nullopt;
  }
  if (!any || (at != end && (*at == 'e' || *at == 'E'))) return std::nullopt;
  const double magnitude = static_cast<double>(digits) / exact_powers_of_ten[places];
  return short_decimal{negative ? -magnitude : magnitude, at};
}

/// Drops a leading "+", which from_chars refuses; nothing unless a digit or point follows the sign.
std::optional<std::string_view> numeral_of(std::string_view text) {
  const std::size_t sign = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  if (text.size() == sign || !(char_is_digit(text[sign]) || text[sign] == '.')) return std::nullopt;
  return text.starts_with('+') ? text.substr(1) : text;
}

}  // namespace

void number_append_general(std::string& out, double value, int digits) {
  if (append_short_decimal(out, value, digits)) return;
  append_formatted(out, value, std::chars_format::general, digits);
}

void number_append_fixed(std::string& out, double value, int places) {
  append_formatted(out, value, std::chars_format::fixed, places);
}

void number_append_scientific(std::string& out, double value, int places) {
  append_formatted(out, value, std::chars_format::scientific, places);
}

void number_append_exact(std::string& out, double value) {
  if (append_short_decimal(out, value, shown_digits)) return;
  const std::size_t start = out.size();
  for (int digits = shown_digits; digits < limits::max_digits10; ++digits) {
    number_append_general(out, value, digits);
    if (number_parse(std::string_view{out}.substr(start)) == value) return;
    out.resize(start);
  }
  number_append_general(out, value, limits::max_digits10);
}

void number_append_hex(std::string& out, double value) {
  std::array<char, usual_length> digits;
  const char* const end =
      std::to_chars(digits.begin(), digits.end(), num_low_32_bits(value), 16).ptr;
  out += "0x";
  for (const char* digit = digits.data(); digit != end; ++digit) out += char_to_upper(*digit);
}

std::string number_text(double value, int digits) {
  std::string text;
  number_append_general(text, value, digits);
  return text;
}

std::string number_text_exact(double value) {
  std::string text;
  number_append_exact(text, value);
  return text;
}

std::optional<double> number_take(std::string_view& text) {
  const std::optional<std::string_view> numeral = numeral_of(text);
  if (!numeral) return std::nullopt;
  if (const std::optional<short_decimal> quick = take_short_decimal(*numeral)) {
    text.remove_prefix(quick->end - text.data());
    return quick->value;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(numeral->begin(), numeral->end(), value);
  if (error == std::errc::invalid_argument) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // from_chars does not say which end of the range was passed.
    value = std::strtod(std::string{numeral->begin(), end}.c_str(), nullptr);
  }
  text.remove_prefix(end - text.data());
  return value;
}

std::optional<double> number_parse(std::string_view text) {
  const std::optional<double> value = number_take(text);
  return text.empty() ? value : std::nullopt;
}

std::optional<int> integer_parse(std::string_view text) {
  const std::optional<std::string_view> numeral = numeral_of(text);
  if (!numeral) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(numeral->begin(), numeral->end(), value);
  if (error != std::errc{} || end != numeral->end()) return std::nullopt;
  return value;
}

}  // namespace norvu::inline engine

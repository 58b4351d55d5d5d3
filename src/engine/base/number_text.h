#pragma once

// Numbers to text and back, several times faster than printf and strtod.

#include <optional>
#include <string>
#include <string_view>

namespace norvu::inline engine {

/// The significant digits with which a number is shown for editing.
inline constexpr int shown_digits = 15;

/// Append as printf's "%.*g", "%.*f" and "%.*e" would.
void number_append_general(std::string& out, double value, int digits = shown_digits);
void number_append_fixed(std::string& out, double value, int places);
void number_append_scientific(std::string& out, double value, int places);

/// Appends the first of "%.15g", "%.16g" and "%.17g" that reads back as the same number.
void number_append_exact(std::string& out, double value);

/// Appends "0x" and the upper-case hexadecimal digits of `num_low_32_bits`.
void number_append_hex(std::string& out, double value);

/// What `number_append_general` and `number_append_exact` append.
std::string number_text(double value, int digits = shown_digits);
std::string number_text_exact(double value);

/// Reads a decimal number, with optional sign, fraction and exponent, from the front of `text` and
/// removes it. One that is too large is infinite, one too small 0. Blanks, "inf", "nan" and
/// hexadecimal forms are not accepted; then `text` is left alone.
std::optional<double> number_take(std::string_view& text);

/// As `number_take`, but the number must be the whole text.
std::optional<double> number_parse(std::string_view text);

/// A whole text of decimal digits with an optional sign, within the range of int.
std::optional<int> integer_parse(std::string_view text);

}  // namespace norvu::inline engine

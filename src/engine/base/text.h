#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace norvu::inline engine {

/// The longest label, string value, display text or edit line.
inline constexpr std::size_t max_text_length = 511;

/// Newlines + 1.
int str_count_lines(std::string_view text);

/// Compares the lower-case forms of two texts: -1, 0 or 1.
int str_compare_folded(std::string_view a, std::string_view b);

std::string str_to_upper(std::string_view text);
std::string str_to_lower(std::string_view text);

/// The text without the `char_is_blank` characters at its end.
std::string_view str_trim_trailing_space(std::string_view text);

}  // namespace norvu::inline engine

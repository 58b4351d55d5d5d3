#pragma once

// Making a label fit a width in pixels.

#include <functional>
#include <string>
#include <string_view>

namespace norvu::inline ui {

/// The text with blanks between words turned into line ends, so that no line passes `limit`. A word
/// that is wider stays whole, on a line of its own.
std::string text_wrapped(std::string_view text, int limit,
                         const std::function<int(std::string_view)>& width_of);

/// Enough copies of a text that is `width` wide to pass `limit`, within the longest cell text.
std::string text_repeated(std::string_view text, int width, int limit);

}  // namespace norvu::inline ui

#pragma once

// Pointing: while a formula is typed, the arrows and the mouse pick cells whose references go into
// it. These are the rules on the text alone.

#include <string_view>

namespace norvu::inline ui {

/// Whether the text is a formula in which an operand is due at `position`.
bool pointing_possible(std::string_view text, std::size_t position);

/// Whether the text is a formula that is more than a number.
bool text_is_expression(std::string_view text);

struct text_span {
  std::size_t first = 0;
  std::size_t end = 0;

  bool operator==(const text_span&) const = default;
};

/// What a reference inserted at `position` replaces: the reference or number just before it, or
/// else nothing.
text_span reference_span(std::string_view text, std::size_t position);

}  // namespace norvu::inline ui

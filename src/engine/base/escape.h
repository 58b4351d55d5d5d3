#pragma once

// The backslash escapes in which labels and strings are typed and saved.

#include <string>
#include <string_view>

#include "engine/base/scoped_value.h"

namespace norvu::inline engine {

/// Whether a double quote is written with a backslash before it.
enum class quote_style { plain, escaped };

/// The text with its backslashes doubled and its control characters as C or octal escapes.
std::string str_escape(std::string_view text, quote_style quotes = quote_style::plain);

/// Appends `str_escape(text, quotes)` to `out`.
void str_append_escaped(std::string& out, std::string_view text,
                        quote_style quotes = quote_style::plain);

/// Decodes C, octal and hexadecimal escapes. The result has at most `max_text_length` characters,
/// and ends where a character would be NUL.
std::string str_unescape(std::string_view text);

/// While one of these lives, every code above 126 is escaped, so that a file stays ASCII.
class [[nodiscard]] ascii_escape_scope {
 public:
  explicit ascii_escape_scope(bool on = true);

 private:
  scoped_value<bool> mode_;
};

bool str_get_ascii_escape();

}  // namespace norvu::inline engine

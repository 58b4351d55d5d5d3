#pragma once

// The dialogue on the console. Every line written starts with a blank; a failure is refused.

#include <string>
#include <string_view>

namespace norvu::inline converters {

inline constexpr int file_name_length = 20;

void console_line(std::string_view text);

/// The word counts of an element record.
void console_word_counts(int total_words, int words_per_element);

/// The answer's first 20 characters, padded with blanks.
std::string console_ask_name(std::string_view prompt);

/// The integer in the answer's first two columns.
int console_ask_number(std::string_view prompt);

void console_flush();

}  // namespace norvu::inline converters

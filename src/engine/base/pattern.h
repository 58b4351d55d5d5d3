#pragma once

// Regular expressions in the style of ed: ^ $ . [set] [^set] * + \( \) \1..\9 \< \>

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace norvu::inline engine {

/// What a match overlooks. A set is tested against the folded character as it was written, so
/// [A-Z] matches nothing when case is ignored. Back-references are compared exactly.
struct pattern_folding {
  bool ignore_case = false;
  bool ignore_accents = false;
};

/// One step of a compiled pattern.
struct pattern_step {
  enum class operation : std::uint8_t {
    character,
    closure,
    text_start,
    text_end,
    word_start,
    word_end,
    group_start,
    group_end,
    back_reference,
  };

  operation op = operation::character;
  int group = 0;               ///< Of a group mark or a back-reference.
  std::bitset<256> members{};  ///< What a character or a closure accepts, folding included.
};

/// A compiled pattern.
struct text_pattern {
  static constexpr int max_groups = 9;

  std::vector<pattern_step> steps;
};

/// A pattern, or else the reason why there is none.
struct pattern_result {
  std::optional<text_pattern> pattern;
  std::string_view error;
};

/// Compiles a pattern of the program's own. An empty one is refused.
pattern_result pattern_compile(std::string_view source, pattern_folding folding = {});

/// Compiles a user's pattern. An empty one stands for the last that was given here, unless that
/// was refused.
pattern_result pattern_compile_or_previous(std::string_view source, pattern_folding folding = {});

/// Whether the pattern matches somewhere in the text. No match starts at the end of a text, except
/// that a pattern with a leading "^" may match the empty text. Without back-references the time is
/// at most in proportion to the pattern's length times the text's.
bool pattern_matches(const text_pattern& pattern, std::string_view text);

}  // namespace norvu::inline engine

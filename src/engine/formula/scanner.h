#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/char_scanner.h"
#include "engine/base/message.h"
#include "engine/base/spelling.h"

namespace norvu::inline engine {

/// In the order of the messages "expected to find ...", from `message::expected_semicolon` on.
enum class expr_token_code : std::uint8_t {
  semicolon,
  colon,
  comma,
  question_mark,
  hash,
  backslash,
  plus,
  minus,
  times,
  divide,
  percent,
  bar,
  caret,
  ampersand,
  logical_not,
  tilde,
  less,
  greater,
  left_parenthesis,
  right_parenthesis,
  left_brace,
  right_brace,
  equals,
  power,
  logical_and,
  logical_or,
  shift_left,
  shift_right,
  less_equal,
  greater_equal,
  not_equal,
  double_equals,
  dots,
  cell_name,
  name,
  function_name,
  string,
  number,
  hex_number,
  comment,
  end,
  error,
  dot,
  invalid_reference,
};

struct expr_token {
  expr_token_code code = expr_token_code::end;
  /// Part of the formula's text, without a leading "@", "0x" or "//" and without the outer quotes.
  std::string_view text = {};
  /// What is wrong with an `error` token.
  message error = {};
  /// Counted from 0; line feeds between tokens do not count.
  int position = 0;
};

/// Cuts the text of a formula, which must outlive it, into the longest tokens that match.
class expr_scanner {
 public:
  expr_scanner(std::string_view text, formula_dialect dialect);

  /// After the last token, always `end`.
  expr_token next();

 private:
  void skip_space();
  expr_token scan();
  expr_token scan_word();
  expr_token scan_number();
  expr_token scan_string();
  expr_token scan_operator();

  char_scanner input_;
  formula_dialect dialect_;
  int line_feeds_ = 0;
};

/// Whether the whole text is one token of that kind.
bool expr_is_token(std::string_view text, expr_token_code code);

}  // namespace norvu::inline engine

#pragma once

#include <optional>

#include "engine/formula/scanner.h"

namespace norvu::inline engine {

/// The tokens of a formula as the parser sees them: with look-ahead, and with the means to give up.
/// Giving up throws a `parse_status`.
class token_stream {
 public:
  token_stream(std::string_view text, formula_dialect dialect)
      : scanner_{text, dialect}, next_{scanner_.next()} {}

  const expr_token& next() const { return next_; }
  bool next_is(expr_token_code code) const { return next_.code == code; }
  const expr_token& after_next();

  /// Returns the text of the token taken.
  std::string_view take();

  bool accept(expr_token_code code) {
    const bool found = next_is(code);
    if (found) take();
    return found;
  }

  /// Takes a token of that kind, or fails with "expected to find ...".
  std::string_view expect(expr_token_code code);

  /// Blames the next token. An error token gives its own message instead.
  [[noreturn]] void fail_at_next(message error) const;

  /// Blames the token that was taken last.
  [[noreturn]] void fail_at_taken(message error) const;

  [[noreturn]] static void fail_at(int position, message error);

 private:
  expr_scanner scanner_;
  expr_token next_;
  std::optional<expr_token> after_next_;
  int taken_position_ = 0;
};

}  // namespace norvu::inline engine

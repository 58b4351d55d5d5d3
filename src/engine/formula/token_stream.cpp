/*
 * Feeds the parser from a buffer of one token, or two after a further look ahead, and turns a
 * mismatch into a thrown status with a position.
 */
#include "engine/formula/token_stream.h"

#include "engine/sheet/formula_rec.h"

namespace norvu::inline engine {

namespace {

constexpr message expected(expr_token_code code) {
  return static_cast<message>(message_number(message::expected_semicolon) + static_cast<int>(code));
}

// Stops the build when a code or message before dot is added on one side only.
static_assert(expected(expr_token_code::dot) == message::expected_dot);

}  // namespace

const expr_token& token_stream::after_next() {
  if (!after_next_) after_next_ = scanner_.next();
  return *after_next_;
}

std::string_view token_stream::take() {
  const std::string_view text = next_.text;
  taken_position_ = next_.position;
  // A token already looked at comes first, or it would be lost; the reset makes the next
  // look-ahead scan afresh.
  next_ = after_next_ ? *after_next_ : scanner_.next();
  after_next_.reset();
  return text;
}

std::string_view token_stream::expect(expr_token_code code) {
  if (!next_is(code)) fail_at_next(expected(code));
  return take();
}

void token_stream::fail_at_next(message error) const {
  fail_at(next_.position, next_is(expr_token_code::error) ? next_.error : error);
}

void token_stream::fail_at_taken(message error) const {
  fail_at(taken_position_, error);
}

void token_stream::fail_at(int position, message error) {
  throw parse_status{.ok = false, .code = error, .position = position};
}

}  // namespace norvu::inline engine

/*
 * Turns message numbers into texts through a table built from messages.def in row order, so that a
 * number serves directly as an index.
 */
#include "engine/base/message.h"

#include <iterator>

namespace norvu::inline engine {

namespace {

constexpr std::string_view message_table[] = {
#define MESSAGE(number, name, text) text,
#include "engine/base/messages.def"
#undef MESSAGE
};

constexpr bool numbered_in_order() {
  int next = 0;
  bool ordered = true;
// A gap, repeat or swap makes a row's number differ from the count.
#define MESSAGE(number, name, text) ordered &= (number) == next++;
#include "engine/base/messages.def"
#undef MESSAGE
  return ordered;
}
static_assert(numbered_in_order(), "a message's number is its place in the table");

}  // namespace

message message_from_number(int number) {
  static_assert(std::size(message_table) == message_count);
  const bool known = number >= 0 && number < message_count;
  return known ? static_cast<message>(number) : message::unknown_error;
}

// A value cast from an unlisted number gets the text of unknown_error instead of reading outside
// the table.
std::string_view message_text(message code) {
  return message_table[message_number(message_from_number(message_number(code)))];
}

}  // namespace norvu::inline engine

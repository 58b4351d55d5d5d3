#pragma once

#include <cstdint>
#include <string_view>

namespace norvu::inline engine {

/// The one vocabulary of errors and notices. messages.def lists the numbers, names and texts.
enum class message : std::uint16_t {
#define MESSAGE(number, name, text) name = (number),
#include "engine/base/messages.def"
#undef MESSAGE
};

/// How many messages there are: they are numbered from 0 to one less.
inline constexpr int message_count = [] {
  int count = 0;
#define MESSAGE(number, name, text) ++count;
#include "engine/base/messages.def"
#undef MESSAGE
  return count;
}();

/// The number by which files and hosts know a message.
constexpr int message_number(message code) {
  return static_cast<int>(code);
}

/// The message of a number that came from outside; `unknown_error` when there is none.
message message_from_number(int number);

/// The text of a message, which is followed by a NUL. It may hold a "%": never use it as a format.
std::string_view message_text(message code);

}  // namespace norvu::inline engine

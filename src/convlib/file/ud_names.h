#pragma once

// Names the platform file layer makes or compares: options, wildcards, unique names.

#include <string>
#include <string_view>

namespace norvu::inline convlib {

struct parsed_option {
  std::string name;  ///< upper-cased
  std::string value;
};

/// The next "-name=value" from `position`, which moves past it; false when none is left.
bool udParse(std::string_view text, std::size_t& position, parsed_option& out);

/// '*' any run, '?' one character, others ignoring case; the whole name must match.
bool udMatch(std::string_view pattern, std::string_view name);

/// A fresh name: the user's first four letters, the process's seed and a counter in base 36.
std::string udUnique();

/// Stores `c` in prefix slot 1..3 when it is punctuation; false when refused.
bool udSetPrefix(char c, int slot);

/// The user's login name, at most 16 characters; empty when the system cannot name the user.
const std::string& ud_user_name();

}  // namespace norvu::inline convlib

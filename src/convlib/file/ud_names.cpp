/*
 * Parses options, matches wildcards, makes unique names and holds the file layer's settings. The
 * settings live in one object that ud_state creates on first use, and ud_multibyte and udSetPrefix
 * change it for all later callers. udUnique builds on the cached user name and on a seed and
 * counter that last as long as the process.
 */
#include "convlib/file/ud_names.h"

#include <cctype>
#include <vector>

#include "convlib/file/runtime_links.h"
#include "convlib/file/ud_spec.h"
#include "convlib/file/ud_state.h"
#include "convlib/platform/posix_shims.h"

namespace norvu::inline convlib {

namespace {

constexpr int unique_counter_limit = 1679616;  // 36 to the fourth

struct unique_state {
  bool seeded = false;
  std::uint32_t seed = 0;
  int counter = 0;
} unique;

bool equal_ignoring_case(char a, char b) {
  // The casts matter: tolower is undefined for a negative char other than EOF.
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

ud_settings& ud_state() {
  static ud_settings settings;
  return settings;
}

bool ud_multibyte() {
  ud_settings& settings = ud_state();
  if (!settings.multibyte) {
    // The variable is read once and the answer kept. Finding it also switches off the name-case
    // options set so far, since folding single bytes could damage multibyte characters.
    settings.multibyte = cfi_variable("MB_CHARS").has_value();
    if (*settings.multibyte) settings.name_case &= ~name_case::all;
  }
  return *settings.multibyte;
}

bool udParse(std::string_view text, std::size_t& position, parsed_option& out) {
  while (position < text.size() && text[position] == '-') ++position;
  if (position >= text.size()) {
    position = text.size();
    return false;
  }
  const std::size_t name_end = text.find_first_of("-=", position);
  const std::size_t stop = name_end == std::string_view::npos ? text.size() : name_end;
  out.name.clear();
  for (std::size_t i = position; i < stop; ++i) {
    out.name += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  }
  out.value.clear();
  position = stop;
  if (position < text.size() && text[position] == '=') {
    // A value runs to the next '-', so it cannot contain one. For "-a=1-b" the first call gives
    // "A" with "1" and leaves `position` at 4; the second gives "B" with an empty value.
    const std::size_t value_end = text.find('-', position + 1);
    const std::size_t end = value_end == std::string_view::npos ? text.size() : value_end;
    out.value = std::string{text.substr(position + 1, end - position - 1)};
    position = end;
  }
  return true;
}

bool udMatch(std::string_view pattern, std::string_view name) {
  // Iterative, with one remembered star: no depth that the pattern decides.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || equal_ignoring_case(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star takes in one more character and matching restarts after it.
      // With "*.c" and "a.b.c", the first dot matches but 'b' is not 'c', so the star grows until
      // it covers "a.b".
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

const std::string& ud_user_name() {
  static const std::string name = posix::cuserid().value_or(std::string{}).substr(0, 16);
  return name;
}

std::string udUnique() {
  if (!unique.seeded) {
    const std::uint64_t now = platform::file_time_now();
    unique.seed = now != 0 ? static_cast<std::uint32_t>(now) >> 4
                           : static_cast<std::uint32_t>(platform::process_id());
    unique.seeded = true;
  }
  // The counter runs from 1 to 1679615, so it always fits four base-36 digits; after that the
  // names repeat.
  unique.counter = unique.counter + 1 >= unique_counter_limit ? 1 : unique.counter + 1;

  constexpr char hex[] = "0123456789ABCDEF";
  constexpr char base36[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name = ud_user_name().substr(0, 4);
  for (int shift = 12; shift >= 0; shift -= 4) name += hex[(unique.seed >> shift) & 0xF];
  int rest = unique.counter;
  std::string digits(4, '0');
  for (int i = 3; i >= 0; --i, rest /= 36) digits[static_cast<std::size_t>(i)] = base36[rest % 36];
  // The user name "user", a seed ending in 0x1A2B and counter 37 give "user1A2B0011", as 37 is 1 *
  // 36 + 1.
  name += digits;

  spec_result checked = spec_run(name, 0, spec_option::remove_extension);
  std::string result = checked.status >= 0 ? checked.text : name;
  return result.substr(0, 30);
}

bool udSetPrefix(char c, int slot) {
  const auto in = [c](char low, char high) { return c >= low && c <= high; };
  if (slot < 1 || slot > 3) return false;
  // These ranges are the ASCII punctuation without '/', so letters, digits, spaces and that
  // separator are refused.
  if (!(in('!', '.') || in(':', '@') || in('[', '`') || in('{', '~'))) return false;
  ud_state().prefix[static_cast<std::size_t>(slot - 1)] = c;
  return true;
}

}  // namespace norvu::inline convlib

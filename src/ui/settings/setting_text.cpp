/*
 * Turns the text of a setting into a flag, a number or a code. Unrecognised names give the
 * caller's otherwise, but plain numbers have no such fallback and become 0.
 */
#include "ui/settings/setting_text.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "engine/sheet/attributes.h"

namespace norvu::inline ui {

namespace {

/// The name's place in the list, counted from 1.
int numbered_setting(std::string_view text, std::initializer_list<std::string_view> names,
                     int otherwise) {
  const auto found = std::find_if(names.begin(), names.end(), [&](std::string_view name) {
    return str_compare_folded(text, name) == 0;
  });
  return found != names.end() ? static_cast<int>(found - names.begin()) + 1 : otherwise;
}

}  // namespace

bool flag_setting(std::string_view text, bool otherwise) {
  return letter_setting(text, {{"t", true}, {"f", false}}, otherwise);
}

int integer_setting(std::string_view text) {
  // Copied into a string first, since strtol needs a terminating null that a string_view need not
  // have.
  const long value = std::strtol(std::string{text}.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

int index_setting(std::string_view text, int otherwise) {
  const int index = integer_setting(text);
  // Text without a number reads as 0, which is below the range and so gives otherwise.
  return index >= 1 && index <= max_color ? index : otherwise;
}

int family_setting(std::string_view text, int otherwise) {
  // The code is the place in this list, so the order is fixed: User1 is ninth and must equal
  // first_user_font_family.
  return numbered_setting(
      text,
      {"Courier", "Times-Roman", "Helvetica", "Souvenir", "Lubalin-Graph", "New-Century-Schoolbook",
       "Avant-Garde", "Symbol", "User1", "User2", "User3", "User4", "User5", "User6", "User7"},
      otherwise);
}

int style_setting(std::string_view text, int otherwise) {
  return numbered_setting(text, {"normal", "bold", "italic", "bold-italic"}, otherwise);
}

int size_setting(std::string_view text, int otherwise) {
  if (text.starts_with('d') || text.starts_with('D')) return otherwise;
  constexpr int next_size_from[] = {10, 12, 14, 16, 20};
  // Finds the first bound above the number: 12 stops at 14, index 2, and gives size 3. Below 10
  // gives 1, and 20 or more gives 6.
  const auto* above =
      std::upper_bound(std::begin(next_size_from), std::end(next_size_from), integer_setting(text));
  return static_cast<int>(above - next_size_from) + 1;
}

}  // namespace norvu::inline ui

/*
 * Turns a choice of case and accent rules into a table of 256 ranks, and compares texts through
 * such a table. collation_build gives each character a sort key and then packs the keys in use
 * into ranks. Comparisons that name no order use the active one, a file-wide pointer that
 * collation_scope redirects.
 */
#include "engine/base/collation.h"

#include <algorithm>
#include <numeric>

#include "engine/base/latin1.h"
#include "engine/base/text.h"

namespace norvu::inline engine {

namespace {

constexpr int code_count = 256;

// Each character has four places: itself, its accented forms, its lower case, and the accented
// forms of that.
constexpr int places_per_code = 4;
constexpr int accented_place = 1;
constexpr int lower_case_place = 2;

constexpr collation_order byte_order;
const collation_order* active_order = &byte_order;

// Works out a key that places related characters side by side. With both rules adjacent, E gets 69
// * 4 = 276, its accented form 277, e 278 and accented e 279. With both ignored, all four get 276.
// Under byte_order a character keeps its own code for that property.
int sort_key(char c, case_order cases, accent_order accents) {
  char base = c;
  int place = 0;
  if (char_is_accented(c) && accents != accent_order::byte_order) {
    base = char_unaccented(c);
    if (accents == accent_order::adjacent) place += accented_place;
  }
  if (char_is_lower(c) && cases != case_order::byte_order) {
    base = char_to_upper(base);
    if (cases == case_order::adjacent) place += lower_case_place;
  }
  return char_code(base) * places_per_code + place;
}

}  // namespace

collation_order collation_build(case_order cases, accent_order accents) {
  const auto key_of = [&](int code) { return sort_key(static_cast<char>(code), cases, accents); };

  std::array<int, code_count * places_per_code> keys_up_to{};
  for (int code = 0; code < code_count; ++code) keys_up_to[key_of(code)] = 1;
  // After the running sum, each used key holds the number of used keys up to it, so subtracting 1
  // gives ranks from 0 without gaps. Equal keys share a rank, and at most 256 distinct keys exist,
  // so a rank fits a byte.
  std::partial_sum(keys_up_to.begin(), keys_up_to.end(), keys_up_to.begin());

  collation_order order;
  for (int code = 0; code < code_count; ++code) {
    order.rank[code] = static_cast<std::uint8_t>(keys_up_to[key_of(code)] - 1);
  }
  return order;
}

const collation_order& collation_get() {
  return *active_order;
}

collation_scope::collation_scope(const collation_order& order) : active_{active_order, &order} {}

int collation_compare(std::string_view a, std::string_view b, const collation_order& order) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int difference = order.rank[char_code(a[i])] - order.rank[char_code(b[i])];
    if (difference != 0) return difference < 0 ? -1 : 1;
  }
  // With the common part equal, the longer text ranks later: "ab" against "abc" gives 0 - 1 = -1.
  return (a.size() > common) - (b.size() > common);
}

int collation_compare_trimmed(std::string_view a, std::string_view b,
                              const collation_order& order) {
  return collation_compare(str_trim_trailing_space(a), str_trim_trailing_space(b), order);
}

}  // namespace norvu::inline engine

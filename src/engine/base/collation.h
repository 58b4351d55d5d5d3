#pragma once

// The order of texts in sorting, searching, lookups and comparisons.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/scoped_value.h"

namespace norvu::inline engine {

/// Where a lower-case letter ranks. Files and hosts hold the numbers.
enum class case_order : std::uint8_t {
  byte_order = 0,  ///< After all upper-case letters.
  adjacent = 1,    ///< Right after its upper-case letter.
  ignored = 2,     ///< Equal to it.
};

/// Where an accented letter ranks. Files and hosts hold the numbers.
enum class accent_order : std::uint8_t {
  byte_order = 0,  ///< After all unaccented letters.
  adjacent = 1,    ///< Right after its unaccented letter.
  ignored = 2,     ///< Equal to it.
};

/// The rank of every character code. By default that is the code itself.
struct collation_order {
  constexpr collation_order() {
    for (std::size_t code = 0; code < rank.size(); ++code) {
      rank[code] = static_cast<std::uint8_t>(code);
    }
  }

  std::array<std::uint8_t, 256> rank{};
};

collation_order collation_build(case_order cases, accent_order accents);

/// The active order: that of the innermost `collation_scope`, else byte order.
const collation_order& collation_get();

/// Makes an order active for the guard's lifetime. The order must outlive the guard.
class [[nodiscard]] collation_scope {
 public:
  explicit collation_scope(const collation_order& order);
  explicit collation_scope(collation_order&&) = delete;

 private:
  scoped_value<const collation_order*> active_;
};

/// -1, 0 or 1 as `a` ranks before, with or after `b`. A text ranks before its continuations.
int collation_compare(std::string_view a, std::string_view b,
                      const collation_order& order = collation_get());

/// `collation_compare` of the texts without their trailing blanks.
int collation_compare_trimmed(std::string_view a, std::string_view b,
                              const collation_order& order = collation_get());

}  // namespace norvu::inline engine

#pragma once

// The settings of the platform file layer that shape every specification.

#include <array>
#include <optional>
#include <string>

namespace norvu::inline convlib {

namespace name_case {
inline constexpr unsigned upper = 0x40, lower = 0x80, hi_name = 0x100, lo_name = 0x200,
                          all = upper | lower | hi_name | lo_name;
}

enum class ud_directory { default_dir = 0, library1 = 1, library2 = 2, utility = 3, printer = 4 };

struct ud_settings {
  std::array<char, 3> prefix{'$', '!', '>'};
  unsigned name_case = 0;
  std::array<std::string, 5> directories;
  std::optional<bool> multibyte;  ///< decided on first use
};

ud_settings& ud_state();

/// True when the environment names "MB_CHARS": components split only at '/', no character
/// classes and no name-case options.
bool ud_multibyte();

inline std::string& ud_dir(ud_directory which) {
  return ud_state().directories[static_cast<int>(which)];
}

}  // namespace norvu::inline convlib

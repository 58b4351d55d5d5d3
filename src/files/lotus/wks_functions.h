#pragma once

// The @functions of WKS and WK1 formula code, from opcode 0x1F to 0x79.

#include <cstdint>
#include <optional>
#include <string_view>

namespace norvu::inline files {

inline constexpr int variable_arguments = -1;

struct wks_function {
  std::uint8_t opcode = 0;
  /// In upper case, without the "@"; the same as ours.
  std::string_view name;
  /// `variable_arguments` when a count byte follows the opcode.
  int arguments = 0;
};

/// None for an opcode outside the table.
std::optional<wks_function> wks_function_by_opcode(std::uint8_t opcode);

/// None for a name that the format does not know.
std::optional<wks_function> wks_function_by_name(std::string_view name);

}  // namespace norvu::inline files

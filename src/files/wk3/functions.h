#pragma once

// The function opcodes of WK3 formula code, and the add-in functions that it calls by name.

#include <optional>
#include <string_view>

struct wk3_fn_entry {
  std::string_view name;  ///< empty for an opcode that names no function
  int arguments = 0;      ///< the count, or the least count of a counted function
  bool counted = false;   ///< a count byte follows the opcode
};

inline constexpr int wk3_first_function = 31;
inline constexpr int wk3_add_in_call = 122;
inline constexpr int wk3_counted_days360 = 214;

/// The function of an opcode; null for one that is none.
const wk3_fn_entry* wk3_function(int opcode);

/// The name under which the trace shows an opcode: "UNKNOWN" for one without a name.
std::string_view wk3_opcode_name(unsigned opcode);

/// The first opcode with our name, or -1.
int wk3_fn_opcode(std::string_view name);

/// Our name of a 1-2-3 add-in function; none when it is not one.
std::optional<std::string_view> wk3_program_name(std::string_view lotus);

/// The 1-2-3 add-in function that one of ours is; none when it is not one.
std::optional<std::string_view> wk3_lotus_name(std::string_view ours);

#pragma once

namespace norvu::inline files {

/// As the program tells it, and as files name the program that wrote them.
inline constexpr const char* program_version = "3.1.1h";

}  // namespace norvu::inline files

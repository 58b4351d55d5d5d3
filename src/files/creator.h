#pragma once

#include <string_view>

/// The version by which files name the program that wrote them.
inline constexpr std::string_view creator_version = "3.1.1h";

#pragma once

#include <initializer_list>
#include <string>

namespace norvu::inline files {

/// Appends the numbers to six significant digits, each followed by a blank. What an interpreter
/// could not read (a huge number, an infinity, NaN) is replaced by something it can.
void ps_append_operands(std::string& out, std::initializer_list<double> numbers);

}  // namespace norvu::inline files

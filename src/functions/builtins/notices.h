#pragma once

#include <string_view>

namespace norvu::inline functions {

/// Shows the text in the message line and rings the bell, unless the line has already been used in
/// this recalculation of the evaluated sheet.
void notice_once(std::string_view text);

}  // namespace norvu::inline functions

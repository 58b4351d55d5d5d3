#pragma once

// Row heights and column widths as the user reads and types them: in lines or characters.

#include <optional>
#include <string>

#include "engine/base/message.h"
#include "engine/sheet/address.h"

namespace norvu::inline ui {

struct sheet_window;

/// "12.57" for 1257 hundredths.
std::string size_text(int size);

/// The hundredths of a typed number, cut off after its second decimal. What is too small to be seen
/// becomes the least size; what exceeds `largest` gives nothing.
std::optional<int> size_of_number(const sheet_window& window, sheet_axis axis, double number,
                                  int largest);

message illegal_size_message(sheet_axis axis);

}  // namespace norvu::inline ui

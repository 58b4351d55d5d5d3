#pragma once

// Lengths on paper as the user reads and types them: "1 IN", "2.54 cm", "72".

#include <X11/Intrinsic.h>

#include <string>
#include <string_view>

#include "engine/sheet/page_options.h"

namespace norvu::inline ui {

/// The length in the unit, to three digits, with the unit's two letters.
std::string length_text(double points, length_unit unit);

/// A percentage in the same form.
std::string percent_text(double percent);

/// The points that the text stands for. A number without a known unit counts in `unit`; one
/// followed by "%" is left as it is; a text without a number gives 0.
double length_parse(std::string_view text, length_unit unit);

void set_length_text(Widget text, double points, length_unit unit);
double parse_length_text(Widget text, length_unit unit);

}  // namespace norvu::inline ui

#pragma once

#include <X11/Intrinsic.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/sheet_id.h"

namespace norvu::inline ui {

/// The text of a print area or title field as it is stored: empty, a range or a range name. Any
/// other text rings the bell and is reported with the field's `label`.
std::optional<std::string> print_range_field_read(sheet_id sheet, Widget field,
                                                  std::string_view label);

}  // namespace norvu::inline ui

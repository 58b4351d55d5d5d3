#pragma once

#include <string>

#include "engine/sheet/attributes.h"

namespace norvu::inline engine {

/// A number written in one of the cell formats.
struct formatted_number {
  std::string text;
  /// What automatic justification becomes.
  cell_justification justification = cell_justification::right;
  /// The format cannot show this number, and the text says so.
  bool failed = false;
  /// It is shown as a negative quantity, rather than as a date, a time, a truth value or bits.
  bool negative = false;
};

/// The format must be an actual one, not the sheet's default.
formatted_number number_format(double number, cell_format format, int places);

}  // namespace norvu::inline engine

#pragma once

// What the find, sort and extract dialogs have in common.

#include <string_view>

#include "ui/dialogs/controls.h"

namespace norvu::inline ui {

struct sheet_window;

/// The width of a field for a range.
inline constexpr int range_columns = 18;

/// A `create_labeled_text` that the middle button fills with the address of the selection.
labeled_text create_range_field(sheet_window& window, Widget form, std::string_view name,
                                int columns, Widget above, Widget left = nullptr);

/// Writes a shown selection into the field and hides it; without one the field stays as it is.
void field_take_selection(sheet_window& window, Widget field);

/// "Ignore case" and, right of it, "Ignore accents". Each starts on when the sheet's own order
/// ignores that difference.
struct folding_toggles {
  /// `place` holds the form attachments of the first.
  folding_toggles(const sheet_window& window, Widget form, const arg_list& place);

  Widget ignore_case;
  Widget ignore_accents;
};

}  // namespace norvu::inline ui

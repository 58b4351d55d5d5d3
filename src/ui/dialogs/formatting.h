#pragma once

// Setting attributes on what is selected, for the Format menu, its dialogs and the tool bar.

#include "engine/sheet/attributes.h"

namespace norvu::inline ui {

struct sheet_window;

/// The attributes of the first cell of `sel_target`, with 0 where it has none of its own.
cell_attrs target_attributes(const sheet_window& window);

/// Sets an attribute on `sel_target` and shows the result. When that is the whole sheet, whatever
/// is not 0 in `value` becomes the sheet's default instead, and all cells get `whole_sheet_value`.
void format_target(sheet_window& window, attr_kind kind, attr_value value,
                   attr_value whole_sheet_value = {});

}  // namespace norvu::inline ui

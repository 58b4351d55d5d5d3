#pragma once

// What reading a Lotus or Excel worksheet does to the sheet around its records.

#include <optional>
#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/sheet/address.h"
#include "engine/sheet/attributes.h"
#include "files/ports/file_window_port.h"

namespace norvu::inline files {

// Lotus keeps ERR and NA as cells of their own and as infinite numbers; here they are the
// formulas that give them.
inline constexpr std::string_view codec_error_formula = "=@ERR";
inline constexpr std::string_view codec_na_formula = "=@NA";

/// Stores a number of a Lotus file: +infinity is ERR and -infinity NA.
void codec_set_lotus_number(sheet_id sheet, cell_address at, double value, const cell_attrs& attrs);

/// Read into a new sheet, the file is what the sheet shows; read into one that has cells (a host's
/// import), it is a change. Asked before the first record is read.
bool codec_read_is_change(sheet_id sheet);

/// Lays the lines out again, shows the pane that the file gave, recalculates, and leaves the sheet
/// modified exactly when the read `is_change`.
void codec_end_read(sheet_id sheet, const std::optional<saved_pane>& pane, bool is_change);

}  // namespace norvu::inline files

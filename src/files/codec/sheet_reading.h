#pragma once

// What reading a Lotus or Excel worksheet does to the sheet around its records.

#include <optional>

#include "engine/base/sheet_id.h"
#include "files/ports/file_window_port.h"

/// Read into a new sheet, the file is what the sheet shows; read into one that has cells (a host's
/// import), it is a change. Asked before the first record is read.
bool codec_read_is_change(sheet_id sheet);

/// Lays the lines out again, shows the pane that the file gave, recalculates, and leaves the sheet
/// modified exactly when the read `is_change`.
void codec_end_read(sheet_id sheet, const std::optional<saved_pane>& pane, bool is_change);

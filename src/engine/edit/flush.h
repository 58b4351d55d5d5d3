#pragma once

#include "engine/base/sheet_id.h"

namespace norvu::inline engine {

/// Ends a key, command, request or file: lays out the overflow that its changes left, and paints
/// each place that they damaged once. Inside a bulk change it waits for the end.
void sheet_flush(sheet_id sheet);

/// The same for every sheet.
void sheet_flush_all();

}  // namespace norvu::inline engine

#pragma once

namespace norvu::inline engine {

/// The handle of a sheet: its slot in the sheet table, counted from 1.
enum class sheet_id : int { none = 0 };

}  // namespace norvu::inline engine

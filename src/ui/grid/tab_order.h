#pragma once

#include <optional>

#include "engine/base/sheet_id.h"
#include "ui/grid/motion.h"

namespace norvu::inline ui {

/// The first address after `from`, in reading order and round the end, that is not protected;
/// nothing when there is no other. When cells are protected by default, only the unprotected
/// extent is searched.
std::optional<cell_address> next_unprotected_cell(sheet_id sheet, cell_address from, direction way);

}  // namespace norvu::inline ui

#pragma once

#include "engine/edit/undo.h"
#include "engine/sheet/range.h"

/// The last command of a sheet. The cells that it removed are in the sheet's journal.
struct undo_rec {
  undo_kind kind = undo_kind::none;
  packed_range target = {};
};

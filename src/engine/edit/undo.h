#pragma once

// One level of undo for each sheet.

#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

enum class undo_kind {
  none,
  edit,
  move,
  copy,
  clear,
  row_insert,
  column_insert,
  row_delete,
  column_delete,
  paste,
  extract,
  sort,
  goalseek,
};

/// Replaces the sheet's undo record and records for as long as it lives: whatever the cell
/// setters and `cell_remove` change meanwhile is taken back by `undo_perform`.
class undo_scope {
 public:
  /// `target` is what is recalculated, and reported to hosts, after undoing.
  undo_scope(sheet_id sheet, undo_kind kind, packed_range target);
  ~undo_scope();
  undo_scope(const undo_scope&) = delete;
  undo_scope& operator=(const undo_scope&) = delete;

 private:
  sheet_id sheet_;
};

/// Leaves nothing to undo, and ends any recording.
void undo_drop(sheet_id sheet);

bool undo_is_recording(sheet_id sheet);

/// For a command that learns its extent only on the way.
void undo_set_target(sheet_id sheet, packed_range target);

undo_kind undo_get_kind(sheet_id sheet);

/// The text of the Undo menu item.
std::string_view undo_label(undo_kind kind);

void undo_perform(sheet_id sheet);

}  // namespace norvu::inline engine

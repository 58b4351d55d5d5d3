#pragma once

#include "engine/base/scoped_value.h"
#include "engine/sheet/sheet.h"

namespace norvu::inline files {

/// While one lives, the sheet takes and gives texts as NV3 spells them, with escapes and in our own
/// formula syntax, whatever work was going on when the reading or writing began.
class [[nodiscard]] nv3_dialect {
 public:
  explicit nv3_dialect(sheet_id sheet)
      : raw_text_{raw_text_scope(sheet, false)}, lotus_mode_{lotus_mode_scope(sheet, false)} {}

 private:
  scoped_value<bool> raw_text_;
  scoped_value<bool> lotus_mode_;
};

}  // namespace norvu::inline files

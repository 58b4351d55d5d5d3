#pragma once

#include "engine/base/scoped_value.h"
#include "engine/sheet/sheet.h"

namespace norvu::inline files {

/// While one lives, the sheet parses and prints formulas in the Lotus dialect, and decodes the
/// escapes in formula strings. Labels go through `raw_text_scope` of their own.
class [[nodiscard]] wks_dialect {
 public:
  explicit wks_dialect(sheet_id sheet)
      : raw_text_{raw_text_scope(sheet, false)}, lotus_mode_{lotus_mode_scope(sheet, true)} {}

 private:
  scoped_value<bool> raw_text_;
  scoped_value<bool> lotus_mode_;
};

}  // namespace norvu::inline files

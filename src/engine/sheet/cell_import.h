#pragma once

#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/base/spelling.h"
#include "engine/sheet/cell.h"

namespace norvu::inline engine {

/// What a file reader hands the sheet, cell by cell. Its texts are final: a reader whose file
/// spells labels with escapes decodes them first. Its formulas are spelled as the file's syntax
/// says.
class cell_import {
 public:
  cell_import(sheet_id sheet, formula_syntax formulas) : sheet_{sheet}, formulas_{formulas} {}

  sheet_id sheet() const { return sheet_; }

  bool label(cell_address at, std::string_view text, const cell_attrs* attrs = nullptr) const;
  bool repeat_label(cell_address at, std::string_view text,
                    const cell_attrs* attrs = nullptr) const;

  /// When the text does not parse, nothing changes; see `cell_set_formula`.
  parse_status formula(cell_address at, std::string_view text, const cell_attrs* attrs = nullptr,
                       const cell_value* shown = nullptr) const;

  /// A formula that does not parse is kept as its text, a label justified to the left.
  void formula_or_label(cell_address at, std::string_view text, const cell_attrs& attrs,
                        const cell_value* shown = nullptr) const;

 private:
  sheet_id sheet_;
  formula_syntax formulas_;
};

}  // namespace norvu::inline engine

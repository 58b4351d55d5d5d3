#pragma once

#include <map>

#include "engine/sheet/attributes.h"
#include "engine/sheet/cell.h"
#include "files/excel/tables.h"

namespace norvu::inline files {

/// Gives each combination of attributes its XF row, adding font, format and XF rows in the order
/// in which they are first needed.
class xls_xf_builder {
 public:
  xls_xf_builder(sheet_id sheet, xls_tables& tables);

  /// The XF index for a cell (null for a place without one) with these attributes; a format of
  /// 0 means the sheet's default format. A cell that XF 15 describes takes it.
  int xf_of(const cell_attrs& attrs, const cell_rec* cell);

 private:
  /// The byte of an XF that says which attributes differ from its style's.
  static constexpr std::size_t used_byte = 5;

  xls_font font_of(const cell_attrs& attrs) const;
  int font_index(const cell_attrs& attrs);
  int format_index(cell_format format, int places);
  xls_xf row_of(const cell_attrs& attrs, const cell_rec* cell, int format);

  sheet_id sheet_;
  xls_tables& tables_;
  cell_attrs defaults_;
  int default_format_ = 0;
  std::map<xls_xf, int> known_;
};

}  // namespace norvu::inline files

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"

namespace norvu::inline files {

/// The names that the tokens of a file refer to by index.
struct xls_name_tables {
  std::vector<std::string> names;           ///< NAME records, in file order
  std::vector<std::string> external_names;  ///< EXTERNNAME records
};

struct xls_decoded {
  std::string text;
  /// The tokens hold a reference operator, an array or a shared formula, which our formulas
  /// lack; the text stands for them, but our parser refuses it.
  bool foreign = false;
};

/// Our formula text, without "=", for BIFF4 formula tokens; none for tokens that we cannot
/// express. Function calls are rewritten where our meaning differs. Above trace level 10 each
/// token is traced.
std::optional<xls_decoded> xls_formula_text(byte_view tokens, const xls_name_tables& names,
                                            int trace_level = 0);

/// "B7" or "$B$7" for a row word (bit 15: the row is relative; bit 14: the column) and a column.
std::string xls_cell_text(unsigned row_word, unsigned col);

}  // namespace norvu::inline files

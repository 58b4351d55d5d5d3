#pragma once

#include <optional>
#include <string>

#include "engine/base/collation.h"
#include "engine/base/message.h"
#include "engine/base/sheet_id.h"
#include "engine/base/spelling.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

enum class match_mode {
  pattern,    ///< A regular expression, applied to the display text.
  condition,  ///< A formula without its "=", evaluated at the cell.
};

struct find_state {
  packed_range range = {};
  /// The last match. From a position outside the range, the search starts at its corner.
  cell_address current = {0, 0};
  bool by_column = false;
  bool backward = false;
  bool stop_at_end = false;
  match_mode mode = match_mode::pattern;
  bool ignore_case = false;
  bool ignore_accents = false;
  std::string pattern = {};
  /// What the string constants of a condition are.
  text_form condition_strings = text_form::typed;
  /// Why the last search failed, when it was not for lack of a match.
  std::optional<message> error = {};
};

/// Steps to the next match and makes it current.
bool find_next(sheet_id sheet, find_state& state);

/// The sheet's own state, for searching again; null before the first `find_state_reset`.
find_state* find_state_get(sheet_id sheet);
find_state& find_state_reset(sheet_id sheet);

struct extract_request {
  packed_range source = {};
  cell_address destination = {};
  int key_col = 0;
  match_mode mode = match_mode::pattern;
  std::string pattern = {};
  text_form condition_strings = text_form::typed;
  case_order cases = {};
  accent_order accents = {};
  /// Check protection and record undo.
  bool interactive = true;
};

/// Copies the values of the rows whose key cell matches, and counts those rows; nothing after an
/// error, which it reports.
std::optional<int> range_extract(sheet_id sheet, const extract_request& request);

}  // namespace norvu::inline engine

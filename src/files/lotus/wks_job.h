#pragma once

// The errors of the Lotus WKS and WK1 files, and the state of one read or write that reports them.

#include <optional>
#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/sheet/address.h"

namespace norvu::inline files {

/// The numbered errors of the format. Their texts are what users see after "Cell A1, ".
enum class wks_error {
  duplicate_name = 1,
  no_space_for_symbol = 2,
  bad_character = 4,
  column_beyond_iv = 5,
  row_beyond_8192 = 6,
  invalid_name = 7,
  string_too_long = 11,
  bad_number = 12,
  syntax_error = 14,
  unsupported_function = 15,
  wrong_argument_count = 17,
  no_room_to_decode = 18,
  bad_stack_entry = 21,
  unimplemented_operator = 22,
  column_out_of_range = 23,
  row_out_of_range = 24,
  formula_too_long = 26,
  read_error = 27,
  seek_error = 28,
  write_error = 32,
  width_column_out_of_range = 33,
  both_names_empty = 37,
  open_error = 38,
  not_lotus_file = 39,
};

/// "unknown error" for a number outside 1..40.
std::string_view wkser(int code);

inline std::string_view wkser(wks_error code) {
  return wkser(static_cast<int>(code));
}

/// While it is set, the library reports nothing; its calls fail all the same. Returns the setting
/// that it replaces.
bool wks_set_quiet(bool quiet);

/// Keeps the library quiet while it lives, such as while a file's kind is tested.
class [[nodiscard]] wks_quiet_scope {
 public:
  wks_quiet_scope() : was_quiet_{wks_set_quiet(true)} {}
  ~wks_quiet_scope() { wks_set_quiet(was_quiet_); }
  wks_quiet_scope(const wks_quiet_scope&) = delete;
  wks_quiet_scope& operator=(const wks_quiet_scope&) = delete;

 private:
  bool was_quiet_;
};

/// One read or write of a sheet. Its reports go to the sheet under "wks/wk1 file error"; the first
/// rings the bell and shows on the message line, later ones are only recorded.
class wks_job {
 public:
  explicit wks_job(sheet_id sheet) : sheet_{sheet} {}

  sheet_id sheet() const { return sheet_; }
  bool reported() const { return reported_; }

  /// Reports name the cell from now on: "Cell B7, text".
  void set_cell(cell_address at) { cell_ = at; }
  void clear_cell() { cell_.reset(); }

  void report(std::string_view text);
  void report(wks_error code) { report(wkser(code)); }

 private:
  sheet_id sheet_;
  std::optional<cell_address> cell_;
  bool reported_ = false;
};

}  // namespace norvu::inline files

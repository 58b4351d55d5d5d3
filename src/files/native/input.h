#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/io/input_file.h"
#include "files/native/record.h"

namespace norvu::inline files {

/// The records of a file, of which only a piece is in memory at a time, or of a text. Whatever is
/// wrong with them is thrown as an `nv3_error`.
class nv3_input {
 public:
  /// Warnings are reported for `sheet`.
  explicit nv3_input(sheet_id sheet) : sheet_{sheet} {}

  /// Both read the header record, and fail with `nv3_end_of_file` when there is no record at all.
  void open_file(const std::string& path);
  /// The text must outlive the input.
  void open_text(std::string_view text);

  /// Reads the next record; false at the end.
  bool next();

  /// Good until the next one is read.
  const nv3_record& record() const { return record_; }
  sheet_id sheet() const { return sheet_; }

  void warn(message warning, std::string_view text) const {
    nv3_report_warning(sheet_, line_number_, warning, text);
  }
  void report(const nv3_error& error) const { nv3_report_error(sheet_, line_number_, error); }

 private:
  void read_header();
  void refill();
  std::optional<std::string_view> read_line();
  std::optional<std::string_view> read_record_text();

  sheet_id sheet_;
  std::optional<input_file> file_;  ///< none once all of it has been read
  std::string buffer_;
  std::string_view unread_;
  std::string joined_;
  int line_number_ = 0;
  nv3_record record_;
};

/// Whether the file starts with the header record.
bool nv3_probe(const std::string& path);

}  // namespace norvu::inline files

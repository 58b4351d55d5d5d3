#pragma once

// The parts of an NV2 file, in their order. Each routine takes the lines that are its own.

#include <compare>
#include <optional>
#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/sheet/address.h"
#include "files/io/text_cursor.h"

namespace norvu::inline files {

namespace nv2 {

struct file_version {
  int major = 0;
  int minor = 0;

  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the defaulted comparison
  auto operator<=>(const file_version&) const = default;

  /// These versions have record lines in place of width and format lines, and today's operators.
  bool has_records() const { return (major == 2 && minor >= 6) || (major == 3 && minor >= 1); }
};

/// The main pane.
struct view {
  cell_address cursor;
  cell_address top_left;
  int title_rows = 0;
  int title_columns = 0;
};

/// A file being read.
struct source {
  sheet_id sheet;
  text_cursor lines;
  file_version version{};
  view pane{};

  /// The next line that is not empty; empty at the end of the file.
  std::string_view take_line() {
    lines.skip_white_space();
    return lines.line();
  }
  std::string_view peek_line() const { return source{*this}.take_line(); }
};

/// The settings line and the view line.
void read_settings(source& file);

void read_column_widths(source& file);
void read_format_lines(source& file);
void read_record_lines(source& file);

/// False at a line that is damaged. Other text after the last cell is passed over.
bool read_cells(source& file);

bool is_cell_line(std::string_view line, file_version version);

}  // namespace nv2

}  // namespace norvu::inline files

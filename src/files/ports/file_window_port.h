#pragma once

#include <optional>

#include "engine/base/port.h"
#include "engine/base/sheet_id.h"
#include "engine/sheet/address.h"

namespace norvu::inline files {

/// Consecutive rows or columns.
struct index_span {
  int first;
  int last;

  bool operator==(const index_span&) const = default;
};

/// Pane 0 is the main area of a window; the others are its view windows.
inline constexpr int saved_pane_count = 10;

/// A pane as files store it. What comes from a file may lie outside the sheet.
struct saved_pane {
  index_span rows;  ///< of the data area
  index_span columns;
  std::optional<index_span> title_rows{};
  std::optional<index_span> title_columns{};
  cell_address cursor{};

  bool operator==(const saved_pane&) const = default;
};

/// What a writer saves as the main pane of a sheet without a window: A1..H20, the cursor on A1.
inline constexpr saved_pane windowless_pane{.rows = {1, 20}, .columns = {0, 7}};

/// What readers, writers and printers ask of a sheet's window. By default no sheet has one.
class file_window_port : public port<file_window_port> {
 public:
  /// None when the pane does not exist. Also asked by the rescue save, so it must not call X.
  virtual std::optional<saved_pane> get_pane(sheet_id, int /*index*/) { return std::nullopt; }

  /// Creates the pane or changes it, and lays out its rows and columns.
  virtual void set_pane(sheet_id, int /*index*/, const saved_pane&) {}

  /// The column width, in hundredths, that holds so many characters of a foreign file.
  virtual double chars_to_col_width(sheet_id, double characters) { return characters * 100; }

  /// Allocates a colour 0..63 that a file uses, unless that has been done.
  virtual void allocate_color(int /*index*/) {}

  /// Takes over the sheet's default font, and lays out and repaints the window.
  virtual void fonts_changed(sheet_id) {}

  /// Refreshes the Printer Options dialog.
  virtual void printer_changed(sheet_id) {}
};

inline file_window_port& file_window() {
  return file_window_port::get();
}

}  // namespace norvu::inline files

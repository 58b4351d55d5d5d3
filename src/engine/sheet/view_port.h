#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/port.h"
#include "engine/base/sheet_id.h"
#include "engine/sheet/attributes.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

struct cell_rec;

/// How far a cell's content reaches from the top left corner of the cell, in the units of row
/// heights and column widths. `right` and `below` include the cell's own size.
struct overflow_extent {
  int left = 0;
  int right = 0;
  int above = 0;
  int below = 0;
};

/// What the engine asks of the window that shows a sheet. A sheet without one draws nothing and
/// has no overflow.
class view_port : public port<view_port> {
 public:
  virtual void repaint_cell(sheet_id, cell_address) {}
  virtual void repaint_range(sheet_id, packed_range) {}
  virtual void repaint_all(sheet_id) {}
  /// The ranges that the window shows cells of, while it paints.
  virtual std::vector<packed_range> shown_ranges(sheet_id) { return {}; }
  virtual void redraw_cursor(sheet_id) {}
  /// Returns the former state.
  virtual bool set_paint_suppressed(sheet_id, bool /*suppressed*/) { return false; }

  /// The rows, or columns, from `first` on have moved.
  virtual void lines_changed(sheet_id, sheet_axis, int /*first*/) {}
  virtual void update_scrollbars(sheet_id) {}
  /// A name was defined, moved or deleted.
  virtual void names_changed(sheet_id) {}
  virtual void graph_changed(sheet_id, int /*graph*/) {}
  virtual void set_undo_label(sheet_id, std::string_view /*label*/, bool /*sensitive*/) {}
  virtual void goalseek_undone(sheet_id) {}

  /// Replaces the message line; an empty text clears it.
  virtual void show_message(sheet_id, std::string_view /*text*/) {}
  virtual void ring_bell(sheet_id) {}

  virtual overflow_extent cell_overflow_extent(sheet_id, cell_rec&) { return {}; }
  /// Breaks the text into lines that fit the column.
  virtual void wrap_text(sheet_id, int /*col*/, const cell_attrs&, std::string& /*text*/) {}
  /// Repeats the text until it fills the column.
  virtual void repeat_text(sheet_id, int /*col*/, const cell_attrs&, std::string& /*text*/) {}
};

inline view_port& sheet_view() {
  return view_port::get();
}

/// Suppresses painting for as long as it lives.
class paint_suppression {
 public:
  explicit paint_suppression(sheet_id sheet)
      : sheet_{sheet}, was_suppressed_{sheet_view().set_paint_suppressed(sheet, true)} {}
  ~paint_suppression() { sheet_view().set_paint_suppressed(sheet_, was_suppressed_); }
  paint_suppression(const paint_suppression&) = delete;
  paint_suppression& operator=(const paint_suppression&) = delete;

 private:
  sheet_id sheet_;
  bool was_suppressed_;
};

}  // namespace norvu::inline engine

#pragma once

#include <X11/Intrinsic.h>

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/sheet/address.h"

namespace norvu::inline ui {

/// Something that belongs to a sheet window but that the window's record does not name: a dialog,
/// the tool bar, the chart windows. It is made on first use by `window_part_get`, lives as long as
/// the window, and is told what happens there.
class window_part {
 public:
  window_part() = default;
  window_part(const window_part&) = delete;
  window_part& operator=(const window_part&) = delete;
  virtual ~window_part() = default;

  /// The window has a new, empty sheet. A dialog closes.
  virtual void sheet_replaced() {}
  /// The cell cursor was put on a cell, perhaps the same as before.
  virtual void cursor_placed(cell_address) {}
  /// A range name was defined, moved or deleted.
  virtual void names_changed() {}
  /// Undo has taken a goal seek back.
  virtual void goalseek_undone() {}
  /// A file or a host has chosen a printer.
  virtual void printer_selected() {}
};

/// A window's parts, at most one of each type, in the order in which they were made.
class window_parts {
 public:
  window_part* find(std::type_index type) const;
  window_part& add(std::type_index type, std::unique_ptr<window_part> part);

  /// Calls a method of every part: `notify(&window_part::names_changed)`.
  template <class... Args>
  void notify(void (window_part::*method)(Args...), Args... args) {
    // By index, as a part may make another one meanwhile and so move the entries.
    // NOLINTNEXTLINE(modernize-loop-convert): iterators would not survive that
    for (std::size_t i = 0; i < entries_.size(); ++i) (*entries_[i].part.*method)(args...);
  }

 private:
  struct entry {
    std::type_index type;
    std::unique_ptr<window_part> part;
  };
  std::vector<entry> entries_;
};

}  // namespace norvu::inline ui

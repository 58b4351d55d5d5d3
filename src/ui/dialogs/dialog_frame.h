#pragma once

// What all dialogs share: the four buttons, the help topic, and the reading of fields. A dialog
// builds its controls in its constructor and says how to `fill` and `apply` them.

#include <optional>
#include <string_view>

#include "engine/base/message.h"
#include "ui/help/help.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

enum class dialog_kind {
  options,  ///< a prompt dialog without its own field
  prompt,   ///< a prompt dialog with it
  list,     ///< a selection dialog
  file,     ///< a file selection dialog, in which Apply is the Filter button
};

struct dialog_spec {
  dialog_kind kind;
  std::string_view name;  ///< its title is the resource `name`_popup.title
  std::string_view topic;
  std::string_view report_prefix = {};
};

class dialog_frame {
 public:
  dialog_frame(sheet_window& window, Widget parent, const dialog_spec& spec);
  dialog_frame(const dialog_frame&) = delete;
  dialog_frame& operator=(const dialog_frame&) = delete;
  virtual ~dialog_frame() = default;

  /// Fills the dialog and opens it.
  void show();
  virtual void close();
  bool is_open() const;

  /// Makes the controls show what they edit.
  virtual void fill() {}

 protected:
  /// Does what the controls say. False keeps the dialog open as it is.
  virtual bool apply() = 0;

  /// Applies and closes.
  virtual void on_ok();
  virtual void on_apply() { apply(); }
  virtual void on_cancel() { close(); }

  sheet_window& window() const { return window_; }
  sheet_id sheet() const { return window_.sheet; }
  Widget dialog() const { return dialog_; }

  /// For a dialog that works on the selection: the one that is shown, or else the one that was
  /// shown when the dialog opened, if the cursor has not moved since (a field of the dialog may
  /// have taken PRIMARY, which hides the sheet's selection); nothing when there is neither.
  std::optional<packed_range> selected() const;
  /// The selection of `selected`, or else the cell under the cursor.
  packed_range target() const;

  /// The text field that comes with every kind of dialog but `options`.
  Widget own_field() const;

  /// Makes `field` the one that has the keyboard whenever the dialog is shown; at first it is the
  /// dialog's own field, or for an `options` dialog the dialog.
  void start_in(Widget field) { first_field_ = field; }

  /// Shows an error dialog, with the dialog's prefix.
  void report(message code, std::string_view suffix = {}) const;

  /// The range or range name, or the cell, in a field. Any other text is reported.
  std::optional<packed_range> read_range(Widget field) const;
  std::optional<cell_address> read_cell(Widget field) const;

 private:
  struct sheet_at_opening {
    packed_range selection;
    cell_address cursor;
  };

  sheet_window& window_;
  Widget dialog_;
  dialog_kind kind_;
  std::string_view report_prefix_;
  Widget first_field_ = nullptr;
  std::optional<sheet_at_opening> opened_on_;
};

/// A dialog of the sheet window itself. It is made on first use and closes with the sheet.
class sheet_dialog : public window_part, public dialog_frame {
 public:
  sheet_dialog(sheet_window& window, const dialog_spec& spec)
      : dialog_frame{window, window.widgets.shell, spec} {}

  void sheet_replaced() override { close(); }
};

template <class Dialog>
void dialog_show(sheet_window& window) {
  window_part_get<Dialog>(window).show();
}

/// Fills the dialog again if it is open; a closed one is filled when it is shown.
template <class Dialog>
void dialog_refresh(sheet_window& window) {
  dialog_frame* dialog = window_part_find<Dialog>(window);
  if (dialog != nullptr && dialog->is_open()) dialog->fill();
}

}  // namespace norvu::inline ui

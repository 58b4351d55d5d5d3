// Row Height and Column Width, and the commands that they share with the Format menu.

#include "engine/display/overflow.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "ui/dialogs/controls.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/dialogs/size_text.h"
#include "ui/grid/selection.h"
#include "ui/grid/view.h"
#include "ui/toolkit/text_widget.h"
#include "ui/window/line_sizes.h"
#include "ui/window/view_metrics.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

// Both ends of the range count: for rows 3 to 5, sizes set on rows 3, 4 and 5 go back to the
// default, and the others stay.
void remove_own_sizes(sheet_id sheet, sheet_axis axis, packed_range range) {
  for (const size_node& node : line_sizes(sheet, axis)) {
    if (node.index >= range.first().along(axis) && node.index <= range.last().along(axis)) {
      line_set_size(sheet, axis, node.index, default_line_size);
    }
  }
}

void set_sizes(sheet_id sheet, sheet_axis axis, packed_range range, int size) {
  // Just the length along the axis is compared. A single full column holds every row, so setting a
  // row height on it changes the default height of the sheet. Sizes set on single lines are then
  // removed, as they would hide the new default.
  if (range.length(axis) == whole_sheet.length(axis)) {
    sheet_set_default_size(sheet, axis, size);
    remove_own_sizes(sheet, axis, range);
    return;
  }
  for (int index = range.first().along(axis); index <= range.last().along(axis); ++index) {
    line_set_size(sheet, axis, index, size);
  }
}

void show_new_sizes(sheet_window& window, sheet_axis axis, packed_range target) {
  // The first line is enough to pass on, since a line that changes its size shifts those after it.
  view_lines_changed(window.sheet, axis, target.first().along(axis));
  span_refresh(window.sheet);
}

/// Fits the lines of `target` that hold cells to their contents.
void fit_lines(sheet_window& window, sheet_axis axis, packed_range target) {
  const busy_scope busy{window};
  // Widens the target to full lines before clipping: with B2 selected, column B as a whole is
  // fitted. Lines outside the used range keep their size, and an empty sheet is left alone.
  const packed_range lines =
      range_make_lines(axis, target.first().along(axis), target.last().along(axis));
  if (const std::optional<packed_range> used = range_clip_to_used(window.sheet, lines)) {
    for (int index = used->first().along(axis); index <= used->last().along(axis); ++index) {
      view_fit_line(window.sheet, axis, index);
    }
  }
}

class line_size_dialog : public sheet_dialog {
 public:
  void fill() override {
    // When the lines of the target differ in size, the field shows that of the first.
    const int first = target().first().along(axis_);
    text_set(own_field(), size_text(line_get_size(sheet(), axis_, first)));
  }

 protected:
  // The joined name is a temporary that ends with the base initializer. That suffices because the
  // frame uses the name just to create the widget.
  line_size_dialog(sheet_window& window, sheet_axis axis, const std::string& name,
                   std::string_view topic)
      : sheet_dialog{window, {dialog_kind::prompt, name + "Dialog", topic}}, axis_{axis} {
    set_values(dialog(), {{XmNchildPlacement, XmPLACE_BELOW_SELECTION}});
    Widget row = create_row(dialog(), name + "DialogRC");
    // Acts at once, without OK. The target is worked out at the press, so it follows the selection
    // while the dialog is open.
    create_push_button(row, name + "DefB", [this] {
      remove_own_sizes(sheet(), axis_, target());
      show_sizes();
    });
    create_push_button(row, name + "SnapB", [this] {
      // The constructor's parameter hides the method `window`, hence the `this->`.
      fit_lines(this->window(), axis_, target());
      show_sizes();
    });
    start_in(own_field());
  }

 private:
  bool apply() override {
    const std::optional<double> number = text_read_number(own_field());
    // Text without a number and a number that gives no valid size both end as an empty size, so
    // one message covers them and no line is changed.
    const std::optional<int> size =
        number ? size_of_number(window(), axis_, *number, max_line_size(axis_)) : std::nullopt;
    if (!size) {
      report(illegal_size_message(axis_));
      return false;
    }
    set_sizes(sheet(), axis_, target(), *size);
    show_sizes();
    return true;
  }

  // Filling reads the size back from the sheet, so the field shows what is stored and not what was
  // typed.
  void show_sizes() {
    show_new_sizes(window(), axis_, target());
    fill();
  }

  sheet_axis axis_;
};

// Each axis has a type of its own because `dialog_show` and `dialog_refresh` pick the dialog by
// type. Both can thus exist in one window.
struct row_height_dialog : line_size_dialog {
  explicit row_height_dialog(sheet_window& window)
      : line_size_dialog{window, sheet_axis::row, "rowHeight", help_topic::row_height} {}
};

struct column_width_dialog : line_size_dialog {
  explicit column_width_dialog(sheet_window& window)
      : line_size_dialog{window, sheet_axis::column, "columnWidth", help_topic::column_width} {}
};

// An open dialog has to be filled again, or its field would still show the old size.
void finish_command(sheet_window& window, sheet_axis axis, packed_range target) {
  show_new_sizes(window, axis, target);
  axis == sheet_axis::row ? dialog_refresh<row_height_dialog>(window)
                          : dialog_refresh<column_width_dialog>(window);
}

}  // namespace

void line_size_dialog_show(sheet_window& window, sheet_axis axis) {
  axis == sheet_axis::row ? dialog_show<row_height_dialog>(window)
                          : dialog_show<column_width_dialog>(window);
}

// The menu commands work on `sel_target`, whereas the buttons of the dialog use `target`, which
// can fall back on the selection at opening.
void line_size_default_cb(sheet_window& window, sheet_axis axis) {
  remove_own_sizes(window.sheet, axis, sel_target(window));
  finish_command(window, axis, sel_target(window));
}

void line_size_snap_cb(sheet_window& window, sheet_axis axis) {
  fit_lines(window, axis, sel_target(window));
  finish_command(window, axis, sel_target(window));
}

}  // namespace norvu::inline ui

/*
 * Collects a range, sort keys, text orders and a reference option, and sorts the sheet by them.
 * `fill` takes over a shown selection and the sheet's own orders. `apply` reads the fields into
 * one `sort_request` and returns false at the first one it cannot read, so `sort_range` runs only
 * with complete input. It passes the chosen orders in the request rather than setting them on the
 * sheet.
 */
#include <fmt/core.h>

#include "engine/edit/sort.h"
#include "engine/sheet/settings.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/option_choices.h"
#include "ui/dialogs/range_fields.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/toolkit/text_widget.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

constexpr int field_columns = 10;

struct key_row {
  labeled_text cell;
  Widget descending;
};

class sort_dialog : public sheet_dialog {
 public:
  explicit sort_dialog(sheet_window& window)
      : sheet_dialog{window, {dialog_kind::options, "sortShell", help_topic::sort}} {
    // Set here rather than in `fill`, so that filling the dialog again keeps the user's choice.
    toggle_set(update_references_, true);
    start_in(range_.text);
    align_labels({case_order_.widget(), accent_order_.widget()});
  }

  void fill() override {
    field_take_selection(window(), range_.text);
    case_order_.set(sheet_get_case_order(sheet()));
    accent_order_.set(sheet_get_accent_order(sheet()));
  }

 private:
  // Runs while the members are being initialised, so it may use only `form_` and `range_`, which
  // are declared before `keys_`. Each field goes below the previous one, the first below the
  // range.
  std::vector<key_row> create_keys() {
    std::vector<key_row> keys;
    std::vector<Widget> labels{range_.label};
    for (int number = 1; number <= max_sort_keys; ++number) {
      const labeled_text cell =
          create_range_field(window(), form_, fmt::format("sortKey{}", number), field_columns,
                             keys.empty() ? range_.text : keys.back().cell.text);
      keys.push_back({cell, create_toggle_button(form_, "sortOrderDescendingB",
                                                 attach_left(cell.text) + align_top(cell.text) +
                                                     align_bottom(cell.text))});
      labels.push_back(cell.label);
    }
    align_labels(labels);
    return keys;
  }

  bool apply() override {
    const std::optional<packed_range> block = read_range(range_.text);
    if (!block) return false;
    sort_request request{.block = *block,
                         .cases = case_order_.get<case_order>(),
                         .accents = accent_order_.get<accent_order>(),
                         .update_references = toggle_get(update_references_)};
    for (const key_row& key : keys_) {
      // The first field is read even when blank, so a request has at least one key; later blanks
      // are passed over. A filled, a blank and a filled field give two keys.
      if (!request.keys.empty() && text_get(key.cell.text).empty()) continue;
      const std::optional<cell_address> cell = read_cell(key.cell.text);
      if (!cell) return false;
      // Only the column counts, not the row. The second value is true for ascending, the reverse
      // of the toggle.
      request.keys.push_back({cell->col, !toggle_get(key.descending)});
    }
    const busy_scope busy{window()};
    sort_range(sheet(), request);
    return true;
  }

  Widget form_ = create_form(dialog(), "sortForm");
  labeled_text range_ = create_range_field(window(), form_, "sortRange", field_columns, nullptr);
  std::vector<key_row> keys_ = create_keys();
  Widget update_references_ = create_toggle_button(
      form_, "sortUpdateB", attach_top(keys_.back().cell.text) + attach_left());
  option_button_group case_order_{form_, "caseOrder", case_order_choices(),
                                  attach_top(update_references_) + attach_left()};
  option_button_group accent_order_{form_, "accentOrder", accent_order_choices(),
                                    attach_top(case_order_.widget()) + attach_left()};
};

}  // namespace

void sort_dialog_show(sheet_window& window) {
  dialog_show<sort_dialog>(window);
}

}  // namespace norvu::inline ui

// Select Range and Goto Cell: one field each, for an address or a name.

#include "engine/sheet/names.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/grid/motion.h"
#include "ui/grid/selection.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/text_widget.h"

namespace norvu::inline ui {

namespace {

// Holds the steps both dialogs share: apply turns the text of the field into a range, and the
// derived class decides in go_to what becomes of it. The derived class also chooses the message
// for text that is neither an address nor a name.
class address_dialog : public sheet_dialog {
 public:
  void fill() override { text_set(own_field(), ""); }

 protected:
  address_dialog(sheet_window& window, std::string_view name, std::string_view topic,
                 message refusal)
      : sheet_dialog{window, {dialog_kind::prompt, name, topic}}, refusal_{refusal} {
    start_in(own_field());
  }

 private:
  virtual void go_to(packed_range range) = 0;

  bool apply() override {
    const std::optional<packed_range> range = range_parse_or_name(sheet(), text_get(own_field()));
    // Leaves before sel_clear, so a mistyped address does not cost the user the present selection.
    if (!range) {
      report(refusal_);
      ring_bell();
      return false;
    }
    // Has to come before go_to, which in select_dialog sets the new selection.
    sel_clear(window());
    go_to(*range);
    return true;
  }

  message refusal_;
};

struct select_dialog : address_dialog {
  explicit select_dialog(sheet_window& window)
      : address_dialog{window, "selectDialog", help_topic::select, message::illegal_range} {}

  void go_to(packed_range range) override {
    // For a range from B2 to D5 the pane goes to D5, and the selection then runs from B2 to D5.
    pane_goto_cell(*window().current_pane, range.last());
    sel_set(window(), range.first(), range.last());
  }
};

struct goto_dialog : address_dialog {
  explicit goto_dialog(sheet_window& window)
      : address_dialog{window, "gotoDialog", help_topic::go_to, message::illegal_cell_address} {}

  // Just the first corner counts, so a name that stands for a whole block leads to its start.
  void go_to(packed_range range) override { pane_goto_cell(*window().current_pane, range.first()); }
};

}  // namespace

void select_dialog_show(sheet_window& window) {
  dialog_show<select_dialog>(window);
}

void goto_dialog_show(sheet_window& window) {
  dialog_show<goto_dialog>(window);
}

}  // namespace norvu::inline ui

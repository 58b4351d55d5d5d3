/*
 * Defines and deletes the named ranges of a sheet through one line of text, "name = range". The
 * line goes through definition_parse and on to range_name_define or range_name_delete; a line that
 * is refused stays in the field, so that it can be corrected. The list is rebuilt from the sheet
 * by fill, which a change of names schedules for later, with stale_ marking a refill that is still
 * due.
 */
#include <algorithm>

#include "engine/base/latin1.h"
#include "engine/sheet/names.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/entry/cut_paste.h"
#include "ui/grid/selection.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/text_widget.h"

namespace norvu::inline ui {

namespace {

struct definition {
  std::string name;
  std::string range;
};

/// The first two words of "name = range".
definition definition_parse(std::string text) {
  // The first '=' becomes a blank, so "tax=A1" and "tax = A1" both give "tax" and "A1". Without a
  // name, " = A1" gives "A1" as the name and an empty range.
  if (const std::size_t equals = text.find('='); equals != text.npos) text[equals] = ' ';
  auto position = text.begin();
  const auto next_word = [&] {
    const auto start = std::find_if_not(position, text.end(), char_is_blank);
    position = std::find_if(start, text.end(), char_is_blank);
    return std::string{start, position};
  };
  // Braces evaluate from left to right, so the first call takes the name. A name that is too long
  // is cut without a message.
  return {next_word().substr(0, max_range_name_length), next_word()};
}

/// OK is labelled Set and Apply is labelled Clear. Neither closes it.
class named_range_dialog : public sheet_dialog {
 public:
  explicit named_range_dialog(sheet_window& window)
      : sheet_dialog{window,
                     {dialog_kind::list, "nrDialog", help_topic::named_range, "Named Range"}} {
    text_insert_ranges(window, own_field());
    start_in(own_field());
  }

  void show_for(packed_range range) {
    const packed_range absolute{range.first(), range.last(),
                                range.flags() | range_flag::all_absolute};
    text_set(own_field(), " = " + range_to_text(absolute));
    // The cursor goes in front of " = ", where the name belongs.
    text_set_insertion_point(own_field(), 0);
    show();
  }

  void fill() override {
    std::vector<std::string> items;
    for (const name_node* node : range_names(sheet())) {
      items.push_back(node->name + " = " + range_to_text(node->range));
    }
    dialog_set_items(dialog(), items);
    stale_ = false;
  }

  /// One command may change any number of names; the list is filled once, after it.
  void names_changed() override {
    if (stale_ || !is_open()) return;
    stale_ = true;
    run_later(dialog(), [this] { fill(); });
  }

 private:
  bool apply() override {
    const std::string text = text_get(own_field());
    const definition typed = definition_parse(text);
    const std::optional<packed_range> range = range_parse(typed.range);
    // The order decides which message appears. A name that reads as an address is refused, which
    // also catches a line without a name, whose range was taken for the name.
    if (text.empty()) {
      report(message::illegal_range, "no range specified");
    } else if (!range_name_valid(typed.name) || range_parse(typed.name)) {
      report(message::invalid_range_name, typed.name);
    } else if (!range) {
      report(message::illegal_range, typed.range);
    } else {
      return range_name_define(sheet(), typed.name, *range);
    }
    return false;
  }

  void on_ok() override {
    if (apply()) text_set(own_field(), "");
  }

  void on_apply() override {
    const std::string name = definition_parse(text_get(own_field())).name;
    // The range part of the line plays no role in a deletion.
    if (range_name_delete(sheet(), name)) {
      text_set(own_field(), "");
    } else {
      report(message::invalid_range_name, name);
    }
  }

  void on_cancel() override {
    sel_clear(window());
    close();
  }

  bool stale_ = false;
};

}  // namespace

void nrdialog_show_range(sheet_window& window, packed_range range) {
  window_part_get<named_range_dialog>(window).show_for(range);
}

}  // namespace norvu::inline ui

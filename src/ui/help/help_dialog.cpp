/*
 * Shows the help file in a scrolled view above a list of its topics. The file is read when the
 * dialog is first shown; while the view takes in the text, its headings fill the topic list.
 * Links, chosen topics and the Help button go through `jump`, which remembers the position left,
 * and the Apply button leads back.
 */
#include <Xm/Form.h>
#include <Xm/SelectioB.h>

#include <algorithm>
#include <utility>

#include "engine/base/report.h"
#include "files/io/input_file.h"
#include "ui/help/help.h"
#include "ui/help/help_topics.h"
#include "ui/help/html/html_view.h"
#include "ui/settings/app_settings.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/text_widget.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

constexpr int view_width = 600;
constexpr int view_height = 300;

html_look help_look() {
  const help_settings& help = app_settings().help;
  html_look look{{help.text_font}, help.foreground, help.background, help.hotspot};
  // Slot 0 holds the body font, the headings follow from slot 1 so that a heading's level is its
  // index, and the last slot is for fixed pitch.
  std::copy(help.heading_fonts.begin(), help.heading_fonts.end(), look.fonts.begin() + 1);
  look.fonts.back() = help.fixed_font;
  return look;
}

class help_dialog : public window_part {
 public:
  // The topic box is made before the view is attached, because the view's bottom edge hangs on it.
  // Automatic unmanaging is off, as Motif would otherwise close the dialog at a press of its
  // buttons.
  explicit help_dialog(sheet_window& window)
      : window_{window},
        dialog_{create_widget(XmCreateFormDialog, window.widgets.shell, "helpDialog",
                              {{XmNautoUnmanage, false}})},
        topic_box_{create_managed(XmCreateSelectionBox, dialog_, "helpTopicList",
                                  attach_left() + attach_right() + attach_bottom())},
        view_{html_view_create(dialog_, view_width, view_height, help_look())} {
    dialog_hide_child(topic_box_, "Selection");
    // The hidden text field is still in use: Motif copies the chosen list item into it, and
    // `jump_to_chosen_topic` reads it there.
    dialog_hide_child(topic_box_, "Text");
    // Motif leaves this button unmanaged when the selection box is not the direct child of a
    // dialog shell.
    XtManageChild(XtNameToWidget(topic_box_, "Apply"));
    dialog_add_actions(topic_box_, {.ok = [this] { jump_to_chosen_topic(); },
                                    .apply = [this] { go_back(); },
                                    .cancel = [this] { XtUnmanageChild(dialog_); },
                                    .help = [this] { jump(help_topic::help); }});

    set_values(view_.scrolled_window,
               attach_top() + attach_left() + attach_right() + attach_bottom(topic_box_));
    XtManageChild(view_.scrolled_window);
    // The topic also goes back to the view, since a chosen list item is later looked up there by
    // the same text.
    view_.on_heading = [this](std::string_view text) {
      std::optional<std::string> topic = help_topic_of_heading(text);
      if (topic) help_topics_add(topics_, *topic);
      return topic;
    };
    view_.on_link = [this](std::string_view target) {
      // Only links within the file are followed: "#sort" jumps to "sort", and other targets are
      // ignored.
      if (target.starts_with('#')) jump(target.substr(1));
    };
  }

  void show(std::string_view topic) {
    if (topics_.empty() && !load()) {
      error_report(window_.sheet, report_level::error, report_flags::dialog, "Help",
                   message::cannot_open_help_file);
      return;
    }
    XtManageChild(dialog_);
    // An empty list takes the height of its rows from the font, and keeps that height when the
    // shorter items arrive, showing more of them. Once laid out, it measures them.
    if (std::exchange(list_unmeasured_, false)) {
      set_values(XtNameToWidget(topic_box_, "*ItemsList"), {{XmNvisibleItemCount, topic_rows_}});
    }
    // Opening the dialog is not a jump, so it leaves no position in the history.
    go_to(topic);
  }

  void sheet_replaced() override { XtUnmanageChild(dialog_); }

 private:
  bool load() {
    std::optional<std::string> text = file_read_all(app_settings().help.file);
    if (!text) return false;
    // Setting the text comes first, because the heading callback fills `topics_` for the list
    // below.
    html_view_set_text(view_, std::move(*text));
    dialog_set_items(topic_box_, topics_);
    return true;
  }

  void go_to(std::string_view topic) {
    if (html_view_goto_name(view_, topic)) return;
    error_report(window_.sheet, report_level::error, report_flags::dialog, "",
                 message::cannot_find_help_topic, topic);
    ring_bell();
  }

  void jump(std::string_view topic) {
    // The position has to be taken before the view moves. It is remembered even if the topic then
    // turns out to be missing.
    history_.remember(html_view_get_position(view_));
    go_to(topic);
  }

  void jump_to_chosen_topic() { jump(text_get(XtNameToWidget(topic_box_, "Text"))); }

  void go_back() {
    // Going back records nothing, so repeated presses lead further back until the history is
    // empty.
    if (const auto position = history_.back()) html_view_set_position(view_, *position);
  }

  sheet_window& window_;
  Widget dialog_;
  Widget topic_box_;
  html_view& view_;
  // Read from the topic box, so it must be declared after it. It keeps the row count that the list
  // had at creation, for `show` to set again.
  int topic_rows_ = get_value<int>(topic_box_, XmNlistVisibleItemCount);
  bool list_unmeasured_ = true;
  std::vector<std::string> topics_;  ///< empty until the file has been read
  help_history history_;
};

}  // namespace

void help_show_topic(sheet_window& window, std::string_view topic) {
  window_part_get<help_dialog>(window).show(topic);
}

}  // namespace norvu::inline ui

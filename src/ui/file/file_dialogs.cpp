#include "ui/file/file_dialogs.h"

#include <Xm/FileSB.h>
#include <Xm/Form.h>
#include <Xm/MessageB.h>
#include <unistd.h>

#include <map>

#include "files/file_type.h"
#include "ui/file/file_commands.h"
#include "ui/file/save_question.h"
#include "ui/help/help.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"

namespace {

struct format_choice {
  file_type type;
  const char* button;
  const char* pattern;
  bool can_be_saved = true;
};

constexpr format_choice format_choices[] = {
    {file_type::nv3, "Nv3B", "*.nv3"}, {file_type::nv2, "NvB", "*.nv", false},
    {file_type::wk3, "Wk3B", "*.wk3"}, {file_type::wk1, "Wk1B", "*.wk1"},
    {file_type::wks, "WksB", "*.wks"}, {file_type::xls, "XlsB", "*.xls"},
};

enum class file_purpose { open, save };

/// A file selection dialog with a menu of formats.
class sheet_file_dialog : public window_part {
 public:
  /// Shows it on the window's format, or on the first one when that is not offered.
  void show() {
    const auto offered = buttons_.find(window_.file.type);
    const format_button& shown =
        offered != buttons_.end() ? offered->second : buttons_.at(format_choices[0].type);
    set_menu_history(format_menu_, shown.widget);
    choose(*shown.format);
    XtManageChild(dialog_);
  }

 protected:
  sheet_file_dialog(sheet_window& window, file_purpose purpose, std::string_view topic)
      : window_{window} {
    const std::string stem = purpose == file_purpose::open ? "open" : "save";
    dialog_ = create_widget(
        XmCreateFileSelectionDialog, window.widgets.shell, stem + "Dialog",
        {{XmNpattern, xm_string{format_choices[0].pattern}}, {XmNresizePolicy, XmRESIZE_GROW}});
    dialog_add_actions(dialog_, {.ok = [this] { accept(file_dialog_path(dialog_)); },
                                 .cancel = [this] { close(); },
                                 .help = [&window, topic] { help_show_topic(window, topic); }});

    const option_menu formats =
        create_option_menu(create_managed(XmCreateForm, dialog_, stem + "Form"), stem + "Type");
    format_menu_ = formats.menu;
    for (const format_choice& format : format_choices) {
      if (purpose == file_purpose::save && !format.can_be_saved) continue;
      buttons_[format.type] = {&format, create_push_button(formats.pulldown, stem + format.button,
                                                           [this, &format] { choose(format); })};
    }
  }

  virtual void accept(const std::string& path) = 0;
  virtual void close() { XtUnmanageChild(dialog_); }

  sheet_window& window_;
  Widget dialog_ = nullptr;
  file_type type_ = file_type::nv3;

 private:
  struct format_button {
    const format_choice* format;
    Widget widget;
  };

  void sheet_replaced() override { close(); }

  void choose(const format_choice& format) {
    type_ = format.type;
    file_dialog_set_pattern(dialog_, format.pattern);
  }

  Widget format_menu_ = nullptr;
  std::map<file_type, format_button> buttons_;
};

class open_dialog final : public sheet_file_dialog {
 public:
  explicit open_dialog(sheet_window& window)
      : sheet_file_dialog{window, file_purpose::open, help_topic::open} {}

 private:
  void accept(const std::string& path) override {
    close();
    // The dialog is not modal, so the sheet may have changed since it came up.
    if (!save_question_needed(window_, save_continuation::open)) file_open(window_, path, type_);
  }
};

class save_dialog final : public sheet_file_dialog {
 public:
  explicit save_dialog(sheet_window& window)
      : sheet_file_dialog{window, file_purpose::save, help_topic::save},
        overwrite_question_{
            create_widget(XmCreateQuestionDialog, window.widgets.shell, "overWrite")} {
    dialog_add_actions(overwrite_question_,
                       {.ok = [this] { save(); },
                        .cancel = [&window] { window_show_message(window, "save canceled"); },
                        .help =
                            [this] {
                              XtUnmanageChild(overwrite_question_);
                              help_show_topic(window_, help_topic::overwrite);
                            }});
  }

  void show_with_path() {
    show();
    if (!window_.file.path.empty()) file_dialog_set_path(dialog_, window_.file.path);
  }

 private:
  void accept(const std::string& path) override {
    path_ = path;
    if (access(path.c_str(), F_OK) == 0) return XtManageChild(overwrite_question_);
    save();
  }

  void close() override {
    XtUnmanageChild(overwrite_question_);
    sheet_file_dialog::close();
  }

  void save() {
    close();
    file_save(window_, path_, type_);
  }

  Widget overwrite_question_;
  std::string path_;
};

}  // namespace

void open_dialog_show(sheet_window& window) {
  window_part_get<open_dialog>(window).show();
}

void save_dialog_show(sheet_window& window) {
  const busy_scope busy{window};
  window_part_get<save_dialog>(window).show_with_path();
}

void file_save_or_ask_path(sheet_window& window) {
  if (window.file.path.empty()) return save_dialog_show(window);
  file_save(window, window.file.path, window.file.type);
}

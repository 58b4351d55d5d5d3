/*
 * Shows the Open and Save dialogs and hands the chosen path and format to file_open and file_save.
 * Both dialogs build their format menu from the same list, from which the Save dialog removes what
 * cannot be written. Each closes itself before it acts, because the action may bring up another
 * dialog or end the program. Saving over an existing file takes a detour through a second dialog,
 * whose OK button finishes the save that apply began.
 */
#include "ui/file/file_dialogs.h"

#include <Xm/MessageB.h>
#include <unistd.h>

#include "engine/base/report.h"
#include "files/file_type.h"
#include "ui/dialogs/controls.h"
#include "ui/dialogs/file_format_dialog.h"
#include "ui/file/file_commands.h"
#include "ui/file/save_question.h"
#include "ui/toolkit/dialog.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

/// The formats of a sheet, with buttons whose names begin with `stem`.
std::vector<file_format> sheet_formats(const std::string& stem) {
  using enum file_type;
  // With the stem "open", the button "Nv3B" becomes "openNv3B"; the Save dialog gets "saveNv3B"
  // from the same entry.
  const auto format = [&stem](std::string_view button, file_type type) {
    return file_format{{stem + std::string{button}, type}, file_type_extension(type)};
  };
  return {format("Nv3B", nv3), format("NvB", nv2),  format("Wk3B", wk3),
          format("Wk1B", wk1), format("WksB", wks), format("XlsB", xls)};
}

class open_dialog final : public file_format_dialog {
 public:
  explicit open_dialog(sheet_window& window)
      : file_format_dialog{window, "openDialog", help_topic::open} {
    create_format_menu(create_form(dialog(), "openForm"), "openType", sheet_formats("open"));
  }

  void fill() override {
    format().set(window().file.type);
    list_files();
  }

 private:
  bool apply() override {
    close();
    // The dialog is not modal, so the sheet may have changed since it came up.
    if (!save_question_needed(window(), save_continuation::open)) {
      file_open(window(), path(), format().get<file_type>());
    }
    // True even when the file could not be read or the save question came up, since the dialog is
    // closed by then.
    return true;
  }
};

class save_dialog final : public file_format_dialog {
 public:
  explicit save_dialog(sheet_window& window)
      : file_format_dialog{window, "saveDialog", help_topic::save},
        overwrite_question_{
            create_widget(XmCreateQuestionDialog, window.widgets.shell, "overWrite")} {
    std::vector<file_format> formats = sheet_formats("save");
    // Drops nv2, so that the menu offers five of the six formats.
    std::erase_if(formats, [](const file_format& each) {
      return !can_be_saved(static_cast<file_type>(each.choice.code));
    });
    create_format_menu(create_form(dialog(), "saveForm"), "saveType", std::move(formats));
    dialog_add_actions(overwrite_question_,
                       {.ok = [this] { save(); },
                        .cancel = [&window] { window_show_message(window, "save canceled"); },
                        .help =
                            [this, &window] {
                              XtUnmanageChild(overwrite_question_);
                              help_show_topic(window, help_topic::overwrite);
                            }});
  }

  void fill() override {
    const window_file& file = window().file;
    // A sheet read from an nv2 file starts on nv3, because this menu has no button for nv2.
    format().set(can_be_saved(file.type) ? file.type : file_type::nv3);
    list_files();
    if (!file.path.empty()) file_dialog_set_path(dialog(), file.path);
  }

  // Takes the overwrite question down as well, so that it cannot stay behind and be answered after
  // its dialog has gone.
  void close() override {
    XtUnmanageChild(overwrite_question_);
    file_format_dialog::close();
  }

 private:
  static bool can_be_saved(file_type type) { return type != file_type::nv2; }

  bool apply() override {
    // Kept in a member because the answer to the overwrite question arrives in a later callback,
    // after apply has returned.
    path_ = path();
    if (has_any(file_info(path_, file_info_bits::none), file_info_bits::directory)) {
      error_report(sheet(), report_level::notice, report_flags::dialog, "Save",
                   message::no_file_in_path, path_);
      return false;
    }
    // For an existing file nothing is written yet and the result is false; the question's OK
    // button calls save later. A new path is saved at once.
    const bool exists = access(path_.c_str(), F_OK) == 0;
    exists ? dialog_present(overwrite_question_) : save();
    return !exists;
  }

  // Reached straight from apply for a new file, or from the question's OK button for an existing
  // one.
  void save() {
    close();
    file_save(window(), path_, format().get<file_type>());
  }

  Widget overwrite_question_;
  std::string path_;  ///< the one that the overwrite question is about
};

}  // namespace

void open_dialog_show(sheet_window& window) {
  dialog_show<open_dialog>(window);
}

void save_dialog_show(sheet_window& window) {
  const busy_scope busy{window};
  dialog_show<save_dialog>(window);
}

// Leaves the save continuation alone on both ways, so a save that began with the save question
// still goes on after a detour through the Save dialog.
void file_save_or_ask_path(sheet_window& window) {
  if (window.file.path.empty()) return save_dialog_show(window);
  file_save(window, window.file.path, window.file.type);
}

}  // namespace norvu::inline ui

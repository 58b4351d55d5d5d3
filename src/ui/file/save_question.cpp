/*
 * Asks whether to save changes before a command drops them, and afterwards resumes that command.
 * save_question_needed stores the command as the window's save continuation and returns at once;
 * the buttons work later, from callbacks. Discard calls save_continue directly, while Save reaches
 * it through file_save once the file is written.
 */
#include "ui/file/save_question.h"

#include <Xm/MessageB.h>

#include <utility>

#include "engine/base/report.h"
#include "engine/sheet/sheet.h"
#include "ui/file/file_commands.h"
#include "ui/file/file_dialogs.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/chart_port.h"
#include "ui/window/sheet_window.h"
#include "ui/window_sheet.h"

namespace norvu::inline ui {

namespace {

class save_question final : public window_part {
 public:
  explicit save_question(sheet_window& window)
      : window_{window},
        dialog_{create_widget(XmCreateQuestionDialog, window.widgets.shell, "saveOrNot")} {
    // The Help button is labelled "Discard".
    dialog_add_actions(
        dialog_,
        {.ok = [this] { save(); }, .cancel = [this] { cancel(); }, .help = [this] { discard(); }});
  }

  void show() {
    // The window may be an icon.
    XMapWindow(XtDisplay(window_.widgets.shell), XtWindow(window_.widgets.shell));
    dialog_present(dialog_);
  }

 private:
  // The question was about the sheet that has just gone, so it goes too.
  void sheet_replaced() override { XtUnmanageChild(dialog_); }

  void save() {
    XtUnmanageChild(dialog_);
    // Saving the sheet would not save the charts. With a modified chart nothing is written, the
    // waiting command is dropped and the user is told.
    if (!chart_windows().any_modified(window_)) return file_save_or_ask_path(window_);
    cancel();
    error_report(window_.sheet, report_level::notice, report_flags::dialog, "new",
                 message::graphs_not_saved);
  }

  void cancel() { window_.file.continuation = save_continuation::nothing; }

  void discard() {
    XtUnmanageChild(dialog_);
    save_continue(window_);
  }

  sheet_window& window_;
  Widget dialog_;
};

}  // namespace

bool save_question_needed(sheet_window& window, save_continuation then) {
  if (!chart_windows().any_modified(window) && !sheet_is_modified(window.sheet)) return false;
  // Set before the question shows, as its buttons know only the window. A later command overwrites
  // an earlier one: Quit asked while Open waits leaves just quit.
  window.file.continuation = then;
  window_part_get<save_question>(window).show();
  return true;
}

void save_continue(sheet_window& window) {
  // Emptied before acting, so that a later save does not repeat the command.
  const save_continuation next =
      std::exchange(window.file.continuation, save_continuation::nothing);
  if (next == save_continuation::nothing) return;
  if (next == save_continuation::quit) program_exit();
  // Both new_sheet and open come here; open then shows its dialog over the emptied sheet.
  window_new_sheet(window);
  if (next == save_continuation::open) open_dialog_show(window);
}

}  // namespace norvu::inline ui

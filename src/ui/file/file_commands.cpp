/*
 * Opens and saves a window's sheet, starts a new one and ends the program. Commands that would
 * drop the sheet first call save_question_needed and act only when it returns false; otherwise the
 * answer to the question goes on through the window's save continuation. file_save runs that
 * continuation as its last step, so a save may itself lead to a new sheet, the Open dialog or the
 * end of the program.
 */
#include "ui/file/file_commands.h"

#include <cstdlib>

#include "engine/edit/flush.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/view_damage.h"
#include "engine/sheet/view_port.h"
#include "files/file_type.h"
#include "ui/file/file_dialogs.h"
#include "ui/file/save_question.h"
#include "ui/grid/pane_layout.h"
#include "ui/grid/view.h"
#include "ui/window/host_port.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"
#include "ui/window_sheet.h"

namespace norvu::inline ui {

namespace {

constexpr int normal_exit_status = 1;

bool read_unpainted(sheet_id sheet, const std::string& path, file_type type) {
  const paint_suppression unpainted{sheet};
  return file_read_sheet(sheet, path, type);
}

bool write_busily(sheet_window& window, const std::string& path, file_type type) {
  const busy_scope busy{window};
  return file_write_sheet(window.sheet, path, type);
}

}  // namespace

bool file_open(sheet_window& window, const std::string& path, file_type type) {
  // The check has to come before window_new_sheet, after which the old sheet could no longer be
  // kept.
  if (!file_check_type(window.sheet, path, type)) return false;

  const busy_scope busy{window};
  window_new_sheet(window);
  // The view windows that the file opens take their titles from this.
  window_set_file(window, path);
  const bool complete = read_unpainted(window.sheet, path, type);
  if (complete) {
    window.file.type = type;
  } else {
    // Or the next Save would replace the file by the part that was read.
    window_set_file(window, "");
  }
  // The cells were read with painting suppressed, so the panes are laid out and the whole sheet is
  // marked for drawing only now, also after a partial read.
  window_layout_panes(window);
  damage_all(window.sheet);
  sheet_flush(window.sheet);
  hosts().sheet_shown(window.sheet, window.panes[0].visible());
  return complete;
}

bool file_save(sheet_window& window, const std::string& path, file_type type) {
  if (!write_busily(window, path, type)) return false;

  window_show_message(window, "sheet saved to " + path);
  window.file.type = type;
  window_set_file(window, path);
  // Last, because the continuation may replace the sheet: a path set after that would name the
  // new, empty sheet after the saved file.
  save_continue(window);
  return true;
}

void file_new_cb(sheet_window& window) {
  if (save_question_needed(window, save_continuation::new_sheet)) return;
  const busy_scope busy{window};
  window_new_sheet(window);
}

void file_open_cb(sheet_window& window) {
  if (!save_question_needed(window, save_continuation::open)) open_dialog_show(window);
}

void file_save_cb(sheet_window& window) {
  // Clears what an earlier question may have left, or this plain save would go on to drop the
  // sheet or quit.
  window.file.continuation = save_continuation::nothing;
  file_save_or_ask_path(window);
}

void file_exit_cb(sheet_window& window) {
  if (!save_question_needed(window, save_continuation::quit)) program_exit();
}

void program_exit() {
  std::exit(normal_exit_status);
}

}  // namespace norvu::inline ui

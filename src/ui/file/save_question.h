#pragma once

// "Data has been modified, save changes?"

namespace norvu::inline ui {

enum class save_continuation;
struct sheet_window;

/// When the sheet or a chart editor holds changes, shows the question, whose Save and Discard go
/// on with `then`. False when there is nothing to lose, and the caller may go on by itself.
bool save_question_needed(sheet_window& window, save_continuation then);

/// Runs the window's save continuation, once.
void save_continue(sheet_window& window);

}  // namespace norvu::inline ui

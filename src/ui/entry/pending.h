#pragma once

// Operations that wait for the user to pick a range. Escape and the cancel button abandon them
// (`edit_cancel`).

namespace norvu::inline ui {

struct sheet_window;
enum class edit_mode;

/// Starts a `move`, `copy_formulas` or `copy_values` of `sel_target`: hides the selection, takes
/// the cursor to its first cell, locks the menus and asks for the destination.
void pending_begin_transfer(sheet_window& window, edit_mode operation);

/// Lets the user pick a range for a host; false when the window is not idle. The answer goes to
/// `host_port::range_picked`.
bool pending_begin_host_pick(sheet_window& window);

/// Completes what is pending with the selection, or else the cursor's cell. During an entry that
/// range goes into the formula, or, where no reference can stand, the entry is stored.
void sel_finish_pending_op(sheet_window& window);

}  // namespace norvu::inline ui

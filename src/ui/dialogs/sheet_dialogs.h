#pragma once

// The dialogs of the sheet window. Each is made when it is first shown. A `refresh` makes an open
// dialog follow a change of the sheet, and does nothing otherwise.

#include "engine/sheet/address.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {
struct print_options;
}  // namespace norvu::inline engine

namespace norvu::inline ui {

struct sheet_window;

// File menu.

void file_import_dialog_show(sheet_window& window);
void export_dialog_show(sheet_window& window);
void print_dialog_show(sheet_window& window);

/// Prints the selection, else the print area, else the whole sheet. The bell rings when that holds
/// no cells.
void print_sheet(sheet_window& window, const print_options& options);
/// The same, with the selection that is to be printed, or none.
void print_sheet(sheet_window& window, const print_options& options,
                 std::optional<packed_range> selected);

/// Prints with the sheet's options, or opens the print dialog when they lack a file name.
void file_print_cb(sheet_window& window);

// Edit, View and Search menus.

void select_dialog_show(sheet_window& window);
void goto_dialog_show(sheet_window& window);

/// Opens the named-range dialog, ready to name the range.
void nrdialog_show_range(sheet_window& window, packed_range range);

void find_dialog_show(sheet_window& window);

/// Go on with the last search, if there was one.
void find_next_cb(sheet_window& window);
void find_previous_cb(sheet_window& window);

// Format menu.

/// The Row Height or the Column Width dialog.
void line_size_dialog_show(sheet_window& window, sheet_axis axis);

/// Give the selected rows or columns the default size, or that of their contents.
void line_size_default_cb(sheet_window& window, sheet_axis axis);
void line_size_snap_cb(sheet_window& window, sheet_axis axis);

void fmtdialog_show(sheet_window& window);
void coldialog_show(sheet_window& window);

// Tools menu.

void goalseek_dialog_show(sheet_window& window);
void sort_dialog_show(sheet_window& window);
void extract_dialog_show(sheet_window& window);

// Options menu.

void cdefdialog_show(sheet_window& window);
void cdefdialog_refresh(sheet_window& window);

void sdefdialog_show(sheet_window& window);
void sdefdialog_refresh(sheet_window& window);

void pagopts_show(sheet_window& window);
void pagopts_refresh(sheet_window& window);

void prtopts_show(sheet_window& window);
void prtopts_update(sheet_window& window);

void impopts_show(sheet_window& window);
void impopts_dialog_refresh(sheet_window& window);

/// Gives the sheet the import options of `app_settings` again.
void impopts_reset(sheet_window& window);

void cpopts_show(sheet_window& window);
void cpopts_refresh(sheet_window& window);

void recalcopts_show(sheet_window& window);
void recalcopts_dialog_refresh(sheet_window& window);

void hlopts_show(sheet_window& window);
void hlopts_refresh(sheet_window& window);

}  // namespace norvu::inline ui

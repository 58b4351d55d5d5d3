#pragma once

// Handlers of the sheet commands: files, copy, move, erase, insert, delete, sort, goal seek, find,
// extract, printing. They call the engine below the user's commands: no protection check and no
// undo record. A request that names a range, destination or first line off the sheet changes
// nothing and answers 0.

#include <string>

#include "channel/connections/request.h"
#include "files/file_type.h"

namespace norvu::inline ui {
struct sheet_window;
}  // namespace norvu::inline ui

namespace norvu::inline channel {

void con_serve_recalc(con_request& request);
void con_serve_scroll_range(con_request& request);
void con_serve_copy_formulas(con_request& request);
void con_serve_copy_values(con_request& request);
void con_serve_erase_range(con_request& request);
void con_serve_move_range(con_request& request);
void con_serve_insert_rows(con_request& request);
void con_serve_insert_cols(con_request& request);
void con_serve_delete_rows(con_request& request);
void con_serve_delete_cols(con_request& request);

// While a formula waits for a host, ClearSheet and NorvReadFile leave the sheet and answer 0.
void con_serve_clear_sheet(con_request& request);
void con_serve_read_file(con_request& request);
void con_serve_write_file(con_request& request);
void con_serve_import(con_request& request);
void con_serve_export(con_request& request);
void con_serve_print(con_request& request);

void con_serve_sort(con_request& request);
void con_serve_goal_seek(con_request& request);
void con_serve_find(con_request& request);
void con_serve_extract(con_request& request);

/// Saves in the type given, with nothing to follow the save, and texts escaped as in any file.
bool op_save_only(sheet_window& window, const std::string& path, file_type type);

}  // namespace norvu::inline channel

/*
 * Maps each request code to its name and its handler through one constant table, indexed directly
 * by the code. Both lookup functions go through the same row, so name and handler cannot disagree.
 * A row with a null handler is a code that the sheet sends itself or that has nothing to run here,
 * so whoever dispatches must test the handler before calling it. The order of the rows is part of
 * the data and is checked while compiling, which lets the lookup do without a search.
 */
#include "channel/operations/operation_table.h"

#include <array>

#include "channel/connections/hooks.h"
#include "channel/operations/attribute_ops.h"
#include "channel/operations/call_ops.h"
#include "channel/operations/cell_ops.h"
#include "channel/operations/channel_ops.h"
#include "channel/operations/graph_ops.h"
#include "channel/operations/menu_ops.h"
#include "channel/operations/settings_ops.h"
#include "channel/operations/sheet_ops.h"
#include "channel/operations/view_ops.h"
#include "channel/operations/watch_ops.h"

namespace norvu::inline channel {

namespace {

// clang-format off
constexpr std::array<con_operation, con_op_count> operations{{
    {con_op::arg_v, "ArgV", nullptr},
    {con_op::button_ack, "ButtonAck", nullptr},  // sent by the sheet
    {con_op::button_create, "ButtonCreate", con_serve_button_create},
    {con_op::button_delete, "ButtonDelete", con_serve_button_delete},
    {con_op::con_close, "ConClose", con_serve_con_close},
    {con_op::con_grant, "ConGrant", nullptr},  // sent by the sheet
    {con_op::con_req, "ConReq", con_serve_con_req},
    {con_op::create_name, "CreateName", con_serve_create_name},
    {con_op::delete_name, "DeleteName", con_serve_delete_name},
    {con_op::dialog_ack, "DialogAck", nullptr},  // sent by the sheet
    {con_op::eval_expr, "EvalExpr", con_serve_eval_expr},
    {con_op::evaluate_cell, "EvaluateCell", con_serve_evaluate_cell},
    {con_op::ext_function, "ExtFunction", nullptr},  // sent by the sheet
    {con_op::find_label, "FindLabel", con_serve_find_label},
    {con_op::fn_install, "FnInstall", con_serve_fn_install},
    {con_op::get_extent, "GetExtent", con_serve_get_extent},
    {con_op::get_formula, "GetFormula", con_serve_get_formula},
    {con_op::get_loc, "GetLoc", con_serve_get_loc},
    {con_op::get_number, "GetNumber", con_serve_get_number},
    {con_op::get_range, "GetRange", con_serve_get_range},
    {con_op::get_select, "GetSelect", con_serve_get_select},
    {con_op::get_string, "GetString", con_serve_get_string},
    {con_op::get_val, "GetVal", con_serve_get_val},
    {con_op::go_to, "GoTo", con_serve_go_to},
    {con_op::menu_ack, "MenuAck", nullptr},  // sent by the sheet
    {con_op::menu_create, "MenuCreate", con_serve_menu_create},
    {con_op::menu_delete, "MenuDelete", con_serve_menu_delete},
    {con_op::move_to, "MoveTo", con_serve_move_to},
    {con_op::push_button, "PushButton", nullptr},  // sent by the sheet
    {con_op::put_formula, "PutFormula", con_serve_put_formula},
    {con_op::put_msg, "PutMsg", con_serve_put_msg},
    {con_op::put_str, "PutStr", con_serve_put_str},
    {con_op::put_tagged, "PutTagged", con_serve_put_tagged},
    {con_op::put_val, "PutVal", con_serve_put_val},
    {con_op::range_ack, "RangeAck", nullptr},  // sent by the sheet
    {con_op::recalc, "Recalc", con_serve_recalc},
    {con_op::remote_dialog, "RemoteDialog", con_serve_remote_dialog},
    {con_op::resolve_name, "ResolveName", con_serve_resolve_name},
    {con_op::return_val, "ReturnVal", nullptr},  // sent by the sheet
    {con_op::scroll_range, "ScrollRange", con_serve_scroll_range},
    {con_op::str, "Str", nullptr},
    {con_op::user_lock, "UserLock", con_serve_user_lock},
    {con_op::put_fmt_val, "PutFmtVal", con_serve_put_fmt_val},
    {con_op::norv_read_file, "NorvReadFile", con_serve_read_file},
    {con_op::norv_write_file, "NorvWriteFile", con_serve_write_file},
    {con_op::eval_cell_constraint, "EvalCellConstraint", con_serve_eval_cell_constraint},
    {con_op::recalc_constraints, "RecalcConstraints", con_serve_recalc_constraints},
    {con_op::inquire_con, "InquireCon", con_serve_inquire_con},
    {con_op::norv_msg, "NorvMsg", con_serve_norv_msg},
    {con_op::sheet_defs, "SheetDefs", con_serve_sheet_defs},
    {con_op::cell_defs, "CellDefs", con_serve_cell_defs},
    {con_op::ps_defs, "PSDefs", con_serve_ps_defs},
    {con_op::import_cells, "Import", con_serve_import},
    {con_op::export_cells, "Export", con_serve_export},
    {con_op::copy_formulas, "CopyFormulas", con_serve_copy_formulas},
    {con_op::copy_values, "CopyValues", con_serve_copy_values},
    {con_op::erase_range, "EraseRange", con_serve_erase_range},
    {con_op::move_range, "MoveRange", con_serve_move_range},
    {con_op::acc_con, "AccCon", con_serve_acc_con},
    {con_op::insert_rows, "InsertRows", con_serve_insert_rows},
    {con_op::insert_cols, "InsertCols", con_serve_insert_cols},
    {con_op::delete_rows, "DeleteRows", con_serve_delete_rows},
    {con_op::delete_cols, "DeleteCols", con_serve_delete_cols},
    {con_op::clear_sheet, "ClearSheet", con_serve_clear_sheet},
    {con_op::set_format, "SetFormat", con_serve_set_format},
    {con_op::set_font, "SetFont", con_serve_set_font},
    {con_op::print_defs, "PrintDefs", con_serve_print_defs},
    {con_op::print, "Print", con_serve_print},
    {con_op::set_protect, "SetProtect", con_serve_set_protect},
    {con_op::set_titles, "SetTitles", con_serve_set_titles},
    {con_op::clear_titles, "ClearTitles", con_serve_clear_titles},
    {con_op::sort, "Sort", con_serve_sort},
    {con_op::goal_seek, "GoalSeek", con_serve_goal_seek},
    {con_op::gs_ack, "GSAck", nullptr},  // sent by the sheet
    {con_op::find, "Find", con_serve_find},
    {con_op::extract, "Extract", con_serve_extract},
    {con_op::mgr_notify, "MgrNotify", nullptr},  // sent by the sheet
    {con_op::mgr_con, "MgrCon", con_serve_mgr_con},
    {con_op::g_gen_char, "GGenChar", con_serve_g_gen_char},
    {con_op::g_axis_char, "GAxisChar", con_serve_g_axis_char},
    {con_op::g_data_char, "GDataChar", con_serve_g_data_char},
    {con_op::g_rotate, "GRotate", con_serve_g_rotate},
    {con_op::g_geometry, "GGeometry", con_serve_g_geometry},
    {con_op::g_redraw, "GRedraw", con_serve_g_redraw},
    {con_op::g_name, "GName", con_serve_g_name},
    {con_op::g_duplicate, "GDuplicate", con_serve_g_duplicate},
    {con_op::g_delete, "GDelete", con_serve_g_delete},
    {con_op::g_print, "GPrint", con_serve_g_print},
    {con_op::g_cancel, "GCancel", con_serve_g_cancel},
    {con_op::g_display, "GDisplay", con_serve_g_display},
    {con_op::g_new, "GNew", con_serve_g_new},
    {con_op::g_return, "GReturn", nullptr},  // sent by the sheet
    {con_op::get_sparse, "GetSparse", con_serve_get_sparse},
    {con_op::return_sparse, "ReturnSparse", nullptr},  // sent by the sheet
    {con_op::col_width, "ColWidth", con_serve_col_width},
    {con_op::button_sensitivity, "ButtonSensitivity", con_serve_button_sensitivity},
    {con_op::menu_sensitivity, "MenuSensitivity", con_serve_menu_sensitivity},
    {con_op::button_label, "ButtonLabel", con_serve_button_label},
    {con_op::menu_label, "MenuLabel", con_serve_menu_label},
    {con_op::g_window, "GWindow", con_serve_g_window},
    {con_op::rem_dialog_ne, "RemDialogNE", con_serve_rem_dialog_ne},
    {con_op::top_window, "TopWindow", con_serve_top_window},
    {con_op::imp_char, "ImpChar", con_serve_imp_char},
    {con_op::page_break, "PageBreak", con_serve_page_break},
    {con_op::action_notify, "ActionNotify", con_serve_action_notify},
    {con_op::return_eval, "ReturnEval", nullptr},  // sent by the sheet
    {con_op::client_call_back, "ClientCallBack", nullptr},
    {con_op::put_tagged_str, "PutTaggedStr", con_serve_put_tagged_str},
    {con_op::range_attr, "RangeAttr", con_serve_range_attr},
    {con_op::set_button_accel, "SetButtonAccel", con_serve_set_button_accel},
    {con_op::v3_g_data_char, "V3GDataChar", con_serve_v3_g_data_char},
    {con_op::g_edit, "GEdit", con_serve_g_edit},
    {con_op::unused_112, "?", nullptr},
    {con_op::rng_action_notify, "RngActionNotify", con_serve_rng_action_notify},
    {con_op::row_height, "RowHeight", con_serve_row_height},
    {con_op::norv_quit, "NorvQuit", con_serve_norv_quit},
    {con_op::button_modify, "ButtonModify", con_serve_button_modify},
    {con_op::menu_modify, "MenuModify", con_serve_menu_modify},
    {con_op::button_state, "ButtonState", con_serve_button_state},
    {con_op::menu_state, "MenuState", con_serve_menu_state},
    {con_op::sep_create, "SepCreate", con_serve_sep_create},
    {con_op::v3_cell_defs, "V3CellDefs", con_serve_v3_cell_defs},
    {con_op::v3_sheet_defs, "V3SheetDefs", con_serve_v3_sheet_defs},
    {con_op::recalc_opt, "RecalcOpt", con_serve_recalc_opt},
    {con_op::color_val, "ColorVal", con_serve_color_val},
    {con_op::set_nv_cursor, "SetNVCursor", con_serve_set_nv_cursor},
    {con_op::misc_opts, "MiscOpts", con_serve_misc_opts},
    {con_op::win_title, "WinTitle", con_serve_win_title},
}};
// clang-format on

constexpr bool in_code_order() {
  // Compares each row's own code with its index, from 0 up to con_op_count. ArgV must be at 0,
  // ButtonAck at 1, and so on to WinTitle at 127. Being constexpr, it runs inside the
  // static_assert below and costs nothing when the program runs.
  for (int code = 0; code < con_op_count; ++code) {
    // This also catches a table that is too short. The array has con_op_count elements whatever
    // the list holds, and those without a row are zeroed, so their code reads 0 and differs from
    // their index. A list that is too long does not compile at all.
    if (con_code(operations[static_cast<std::size_t>(code)].code) != code) return false;
  }
  // Reached only if no row is missing, doubled or swapped: two rows with the same code cannot both
  // match their index.
  return true;
}
// To add a request, give it the next code, raise con_op_count and put its row at the end. A row
// inserted in the middle shifts all later ones by one, and the build stops here instead of running
// the wrong handler for a code. A retired code must keep a row to hold its place, as unused_112
// does.
static_assert(in_code_order(), "row i of the table is code i");

}  // namespace

// Accepts all 256 values of a byte, so a code can be passed straight from a message without a
// check. The reference is to a constant of static storage: it stays valid for the whole run, and
// two calls with the same code give the same row.
const con_operation& con_operation_of(std::uint8_t code) {
  // Codes from con_op_count up share the row of unused_112, whose name is "?" and whose handler is
  // null. Code 13 gives the FindLabel row, code 112 its own unused row, and code 200 that same
  // unused row instead of a read past the end of the array. An unknown code therefore looks to the
  // caller just like a known one without a handler. That row must keep its null handler, or
  // unknown codes would start to run it.
  return operations[code < con_op_count ? code : con_code(con_op::unused_112)];
}

// Gives the name as the table spells it, which may differ from the enumerator: import_cells is
// "Import" and go_to is "GoTo".
std::string_view con_op_name(std::uint8_t code) {
  // The view points at a string literal of the table, so it can be kept without copying. A code
  // outside the table gives "?", never an empty view, so the result can be printed as it is.
  return con_operation_of(code).name;
}

}  // namespace norvu::inline channel

/*
 * Names the numbers that tests put into host packets and expect in those of the program. They are
 * kept apart from the program's table on purpose: with a shared table, a wrong number would agree
 * with itself on both sides and no test would notice. So a value here should change only when the
 * protocol's description does, not to make a test pass. The entries stand in rising order, which
 * makes a duplicate easy to spot.
 */
#pragma once

// The operation codes of the host protocol, as a host writes them: the tests speak the wire
// from its description, not from the program's own table.

namespace norvu::test::host_op {

// Zero is an operation of its own, so a packet filled with zeros does not mean "no operation".
inline constexpr int arg_v = 0;
inline constexpr int button_ack = 1;
inline constexpr int button_create = 2;
inline constexpr int button_delete = 3;
inline constexpr int con_close = 4;
// The numbers have gaps, here at 5, so a code cannot be found by counting on from its neighbour.
inline constexpr int con_req = 6;
inline constexpr int create_name = 7;
inline constexpr int delete_name = 8;
inline constexpr int dialog_ack = 9;
inline constexpr int eval_expr = 10;
inline constexpr int evaluate_cell = 11;
inline constexpr int ext_function = 12;
inline constexpr int find_label = 13;
inline constexpr int fn_install = 14;
inline constexpr int get_extent = 15;
inline constexpr int get_formula = 16;
inline constexpr int get_number = 18;
inline constexpr int get_range = 19;
inline constexpr int get_select = 20;
inline constexpr int get_string = 21;
inline constexpr int get_val = 22;
inline constexpr int menu_ack = 24;
inline constexpr int menu_create = 25;
inline constexpr int menu_delete = 26;
inline constexpr int push_button = 28;
inline constexpr int put_formula = 29;
inline constexpr int put_msg = 30;
inline constexpr int put_str = 31;
inline constexpr int put_val = 33;
inline constexpr int range_ack = 34;
inline constexpr int recalc = 35;
inline constexpr int remote_dialog = 36;
inline constexpr int resolve_name = 37;
// Not to be confused with return_eval, which is 105.
inline constexpr int return_val = 38;
inline constexpr int scroll_range = 39;
/// The kind of a packet that carries a piece of text.
inline constexpr int str_kind = 40;
inline constexpr int user_lock = 41;
inline constexpr int put_fmt_val = 42;
inline constexpr int norv_read_file = 43;
inline constexpr int norv_write_file = 44;
inline constexpr int inquire_con = 47;
inline constexpr int norv_msg = 48;
// The v3_ name further down has a number of its own, 122; the two are not interchangeable.
inline constexpr int sheet_defs = 49;
inline constexpr int ps_defs = 51;
inline constexpr int import_cells = 52;
inline constexpr int export_cells = 53;
inline constexpr int copy_formulas = 54;
inline constexpr int erase_range = 56;
inline constexpr int move_range = 57;
inline constexpr int acc_con = 58;
inline constexpr int insert_rows = 59;
inline constexpr int delete_rows = 61;
inline constexpr int clear_sheet = 63;
inline constexpr int print = 67;
inline constexpr int set_protect = 68;
inline constexpr int clear_titles = 70;
inline constexpr int sort = 71;
inline constexpr int goal_seek = 72;
inline constexpr int gs_ack = 73;
inline constexpr int find = 74;
inline constexpr int extract = 75;
inline constexpr int g_gen_char = 78;
inline constexpr int g_axis_char = 79;
// Its v3_ counterpart is 110.
inline constexpr int g_data_char = 80;
inline constexpr int g_rotate = 81;
inline constexpr int g_geometry = 82;
inline constexpr int g_name = 84;
inline constexpr int g_duplicate = 85;
inline constexpr int g_delete = 86;
inline constexpr int g_print = 87;
inline constexpr int g_display = 89;
inline constexpr int g_new = 90;
inline constexpr int g_return = 91;
inline constexpr int get_sparse = 92;
inline constexpr int col_width = 94;
inline constexpr int g_window = 99;
// Separate from remote_dialog, which is 36.
inline constexpr int rem_dialog_ne = 100;
inline constexpr int top_window = 101;
inline constexpr int action_notify = 104;
inline constexpr int return_eval = 105;
inline constexpr int client_call_back = 106;
inline constexpr int range_attr = 108;
inline constexpr int v3_g_data_char = 110;
inline constexpr int rng_action_notify = 113;
inline constexpr int row_height = 114;
inline constexpr int norv_quit = 115;
// Operations on one kind of object need not be adjacent: creating and deleting a button are 2 and
// 3, modifying it is 116.
inline constexpr int button_modify = 116;
inline constexpr int menu_modify = 117;
inline constexpr int button_state = 118;
inline constexpr int menu_state = 119;
inline constexpr int v3_cell_defs = 121;
inline constexpr int v3_sheet_defs = 122;
inline constexpr int recalc_opt = 123;
inline constexpr int color_val = 124;
inline constexpr int misc_opts = 126;
// The highest code in the list, so each of them fits in seven bits.
inline constexpr int win_title = 127;

}  // namespace norvu::test::host_op

/*
 * Carries out requests on the window of a sheet: cursor and selection, range picks, titles,
 * messages, the mouse cursor and quitting. Handlers that need the window get it from `op_window`
 * and allow for null, by sending a reply without real values or by doing nothing. A pick takes two
 * steps: `con_serve_get_range` notes the waiting channel in `pending_pick`, and
 * `con_send_range_ack` answers it later. The mouse cursor also has shared state: `cursor_set`
 * marks the channels that asked for one, and `host_cursor` holds the one in use.
 */
#include "channel/operations/view_ops.h"

#include <cstdio>

#include "channel/connections/channel_table.h"
#include "channel/connections/connections.h"
#include "channel/connections/hooks.h"
#include "channel/connections/send.h"
#include "channel/connections/transport.h"
#include "channel/operations/op_support.h"
#include "channel/operations/sheet_ops.h"
#include "channel/x11/error_trap.h"
#include "engine/sheet/sheet.h"
#include "ui/entry/pending.h"
#include "ui/file/file_commands.h"
#include "ui/grid/motion.h"
#include "ui/grid/pane_layout.h"
#include "ui/grid/pane_paint.h"
#include "ui/grid/selection.h"
#include "ui/grid/view.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline channel {

namespace {

constexpr const char* untitled_save = "NorvUntitled";
// The message in `con_serve_norv_quit` spells this name out, so the two have to change together.
constexpr const char* rescue_file = "NORV.SAVE";

// The numbers come straight from the host and may be off the sheet or negative; callers test
// `on_sheet()` before they use the cell.
cell_address requested_cell(const con_request& request) {
  return {request.message.i16(con_at(1, 4)), request.message.i16(con_at(1, 6))};
}

// The values are the codes that hosts send, so they cannot be renumbered.
enum class title_kind { rows = 0, columns = 1, both = 2 };

// Kind 1 clears the columns only and kind 2 clears both axes. A kind above 2 matches neither axis.
bool clears(int kind, sheet_axis axis) {
  const auto which = static_cast<title_kind>(kind);
  return which == title_kind::both ||
         which == (axis == sheet_axis::row ? title_kind::rows : title_kind::columns);
}

}  // namespace

void con_serve_get_loc(con_request& request) {
  const sheet_window* window = op_window(request);
  const cell_address at = window != nullptr ? window->cursor() : cell_address{};
  con_outgoing reply{con_op::range_ack};
  reply.put_u16(con_at(1, 4), static_cast<unsigned>(at.row));
  reply.put_u16(con_at(1, 6), static_cast<unsigned>(at.col));
  request.reply(reply);
}

void con_serve_get_select(con_request& request) {
  sheet_window* window = op_window(request);
  if (window == nullptr) return con_reply_range(request, {}, 0);
  if (window->selection.shown) {
    // Copied before `sel_clear`, so that the reply does not depend on what clearing leaves in the
    // window. The final 1 tells a real selection from the cursor's cell, which is reported with 0.
    const packed_range selected = window->selection.range;
    sel_clear(*window);
    return con_reply_range(request, selected, 1);
  }
  con_reply_range(request, range_make_cell(window->cursor(), range_flag::single_cell), 0);
}

void con_serve_go_to(con_request& request) {
  const cell_address at = requested_cell(request);
  if (at.on_sheet()) view_scroll_to(request.sheet, at);
}

void con_serve_move_to(con_request& request) {
  const cell_address at = requested_cell(request);
  if (at.on_sheet()) view_goto(request.sheet, at);
}

void con_serve_get_range(con_request& request) {
  channel_table& table = con_table();
  sheet_window* window = op_window(request);
  // `pending_begin_host_pick` comes last because it starts the pick; with another pick pending or
  // no window it must not run. Once it succeeds, no reply is sent from here.
  if (table.pending_pick != 0 || window == nullptr || !pending_begin_host_pick(*window)) {
    return con_reply_range(request, {}, 0);
  }
  table.pending_pick = request.channel;
  // The user picks even while a host holds the sheet.
  table.input_blocked = false;
}

void con_send_range_ack(std::optional<packed_range> picked) {
  channel_table& table = con_table();
  // Emptied before the reply goes out, so a pick is answered once and a second call returns at the
  // next line. Channel 0 means that nobody is waiting.
  const int channel = std::exchange(table.pending_pick, 0);
  if (channel == 0) return;
  con_outgoing reply{con_op::range_ack};
  if (picked) reply.put_range(con_at(1, 4), *picked);
  reply.put_u8(con_at(1, 13), picked ? 1 : 0);
  con_send(channel, reply);
  // `con_serve_get_range` lifted the input block for the pick, so it is worked out again now that
  // the pick is over.
  con_update_input_block();
}

void con_serve_set_titles(con_request& request) {
  cell_address at = requested_cell(request);
  const int kind = request.message.u8(con_at(1, 8));
  // The coordinate that the kind does not use is replaced by the first line. For rows only, row 5
  // and column 3 become row 5 and the first column, and a bad column number no longer matters.
  if (kind == static_cast<int>(title_kind::rows)) at.col = min_col;
  if (kind == static_cast<int>(title_kind::columns)) at.row = min_row;
  sheet_window* window = op_window(request);
  if (window != nullptr && at.on_sheet() && kind <= static_cast<int>(title_kind::both)) {
    const op_busy busy{request};
    pane& main = window->panes[0];
    // Scrolling home comes first, so that the titles start at the sheet's first cell. If
    // `view_goto` then had to scroll away to reach the cell, `first_shown` differs and nothing is
    // locked.
    view_scroll_to(request.sheet, {min_row, min_col});
    view_goto(request.sheet, at);
    if (main.first_shown() == cell_address{min_row, min_col} && !main.titles_locked()) {
      pane_lock_titles(main);
    }
  }
  con_reply_result(request, 0);
}

void con_serve_clear_titles(con_request& request) {
  const int kind = request.message.u8(con_at(1, 8));
  sheet_window* window = op_window(request);
  if (kind > static_cast<int>(title_kind::both)) return con_reply_result(request, 0);
  if (window != nullptr) {
    const op_busy busy{request};
    pane& main = window->panes[0];
    for (const sheet_axis axis : both_axes) {
      if (!clears(kind, axis)) continue;
      pane_axis& lines = main.along(axis);
      lines.home = axis_min(axis);
      strip_hide(lines.titles);
    }
    // Layout and painting wait until both axes are done, and the cursor is set again last, on the
    // new layout.
    pane_layout(main);
    pane_repaint(main);
    pane_set_cursor(main, main.cursor);
  }
  con_reply_result(request, 1);
}

void con_serve_put_msg(con_request& request) {
  view_message(request.sheet, request.text(2));
}

void con_serve_win_title(con_request& request) {
  if (const sheet_window* window = op_window(request)) {
    shell_set_title(window->widgets.shell, request.text(2));
  }
}

void con_serve_top_window(con_request& request) {
  const sheet_window* window = op_window(request);
  // `XtWindow` gives None for a widget that is not realized, so the host gets 0 then as well as
  // when there is no window.
  const Window shell = window != nullptr ? XtWindow(window->widgets.shell) : None;
  con_outgoing reply{con_op::top_window};
  reply.put_u32(con_at(1, 4), static_cast<std::uint32_t>(shell));
  request.reply(reply);
}

void con_serve_set_nv_cursor(con_request& request) {
  channel_rec& channel = con_channel(request.channel);
  sheet_window* window = op_window(request);
  if (request.message.u8(con_at(1, 4)) == 1) {
    if (window == nullptr) return;
    const auto cursor = static_cast<Cursor>(request.message.u32(con_at(1, 5)));
    // The cursor id comes from another X client and may name nothing. Xlib's default handler ends
    // the program on such an error, hence the trap. On failure the earlier cursor is put back and
    // `cursor_set` stays as it was.
    x_error_trap trap{XtDisplay(window->widgets.shell)};
    window_set_cursor(*window, cursor);
    if (trap.failed()) {
      window_set_cursor(*window, window->host_cursor);
      return;
    }
    channel.cursor_set = true;
    window->host_cursor = cursor;
    return;
  }
  // The mark is dropped before the window is tested, so a channel gives up its claim even when no
  // window is left.
  channel.cursor_set = false;
  if (window == nullptr) return;
  window->host_cursor = None;
  window_set_busy(*window, false);
}

// Drops the host's cursor once no open channel claims one. The claims of all channels count,
// whichever sheet they use.
void con_recount_cursor(sheet_id sheet) {
  for (int channel = 1; channel < con_channel_count; ++channel) {
    const channel_rec& each = con_channel(channel);
    if (each.open() && each.cursor_set) return;
  }
  sheet_window* window = window_of_sheet(sheet);
  if (window == nullptr || window->host_cursor == None) return;
  window->host_cursor = None;
  window_set_busy(*window, false);
}

void con_serve_norv_quit(con_request& request) {
  sheet_window* window = op_window(request);
  // A nonzero byte 4 skips saving. Otherwise a modified sheet goes to its own file, and to the
  // rescue file only if that fails; the program ends whatever the outcome.
  if (window != nullptr && request.message.u8(con_at(1, 4)) == 0 &&
      sheet_is_modified(window->sheet)) {
    const std::string path = window->file.path.empty() ? untitled_save : window->file.path;
    if (!op_save_only(*window, path, window->file.type)) {
      const bool rescued = file_write_sheet(window->sheet, rescue_file, file_type::nv3);
      std::fprintf(stderr, "Norvu: the sheet could not be saved to %s%s\n", path.c_str(),
                   rescued ? "; it was written to NORV.SAVE" : ", nor to NORV.SAVE");
    }
  }
  // Replies sent before this request reach their hosts.
  con_wire().sync();
  program_exit();
}

}  // namespace norvu::inline channel

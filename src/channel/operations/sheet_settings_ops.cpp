/*
 * Serves the requests for sheet defaults, cell defaults, recalculation options and one application
 * setting. Version-2 requests are translated to version-3 values before they are compared or
 * stored, and translated back for the answer. Answers about the sheet are read back from it after
 * the changes, so a value that was skipped or adjusted shows as what is really in force. Refreshes
 * run between the store and the answer, and those that need a window are skipped without one.
 */
#include <algorithm>
#include <cmath>

#include "channel/operations/op_support.h"
#include "channel/operations/settings_ops.h"
#include "channel/operations/settings_support.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"
#include "files/version2/v2_codes.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/grid/view.h"
#include "ui/settings/app_settings.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"
#include "ui/window_sheet.h"

// Each operation sets the fields that its mask names, where they pass their checks, then answers
// with every field as it now is, in the request's layout. A mask of 0 only asks.

namespace norvu::inline channel {

namespace {

/// Sets a cell default when it differs; true when it changed.
bool change_default(sheet_id sheet, attr_kind kind, attr_value value) {
  // An equal value never reaches the setter. False therefore means either no difference or that
  // the setter returned false.
  return default_of(sheet, kind) != value && sheet_set_cell_default(sheet, kind, value);
}

/// After a limit or constraint checking came in, only a foreground recalculation honours them.
void settle_method(sheet_id sheet) {
  if (recalc_get_method(sheet) == recalc_method::as_needed &&
      (sheet_get_iteration_limit(sheet) > 0 || sheet_get_constraint_check(sheet))) {
    sheet_set_recalc_method(sheet, recalc_method::foreground);
  }
}

}  // namespace

// Declared in settings_support.h for other handlers, so it must stand outside the unnamed
// namespaces around it.
bool settings_valid_color(const con_request& request, int color) {
  // The range check comes first, so op_prepare_color never sees a colour outside 0..max_color.
  if (color < 0 || color > max_color) return false;
  op_prepare_color(request, color);
  return true;
}

namespace {

/// What a change of the sheet defaults leaves to refresh.
struct sheet_defs_changes {
  bool layout = false;
  bool fonts = false;
  bool recalc = false;
};

sheet_defs_changes set_sheet_defs(const con_message& fields, sheet_id sheet) {
  const unsigned mask = fields.u16(con_at(1, 4));
  sheet_defs_changes changes;

  if (mask_has(mask, 1)) {
    const int width = v2_col_width_to_v3(fields.i16(con_at(1, 6)));
    if (width != sheet_get_default_size(sheet, sheet_axis::column)) {
      sheet_set_default_size(sheet, sheet_axis::column, width);
      changes.layout = true;
    }
  }
  if (mask_has(mask, 2)) {
    const int limit = v2_iteration_limit_to_v3(fields.i16(con_at(1, 8)));
    if (limit != sheet_get_iteration_limit(sheet)) {
      sheet_set_iteration_limit(sheet, limit);
      changes.recalc = true;
    }
    // Stands outside the comparison: a positive limit selects the foreground method even when the
    // limit itself is unchanged.
    if (limit > 0) sheet_set_recalc_method(sheet, recalc_method::foreground);
  }
  if (mask_has(mask, 4)) {
    const int justification = v2_justification_to_v3(fields.u8(con_at(1, 10)));
    changes.fonts = change_default(sheet, attr_kind::justification, {justification});
  }
  if (mask_has(mask, 8)) {
    const auto direction = static_cast<auto_move>(v2_auto_move_to_v3(fields.u8(con_at(1, 11))));
    if (direction != sheet_get_auto_move(sheet)) {
      sheet_set_auto_move(sheet, direction);
      changes.layout = true;
    }
  }
  if (mask_has(mask, 0x40)) {
    const bool automatic = v2_auto_recalc_to_v3(fields.u8(con_at(1, 14))) != 0;
    // The mode is stored without a comparison, so naming this field always asks for a refresh of
    // the recalculation dialog.
    sheet_set_recalc_mode(sheet, automatic ? recalc_mode::automatic : recalc_mode::manual);
    changes.recalc = true;
  }
  if (mask_has(mask, 0x80)) {
    const bool on = v2_constraint_check_to_v3(fields.u8(con_at(1, 15))) != 0;
    if (on != sheet_get_constraint_check(sheet)) {
      sheet_set_constraint_check(sheet, on);
      changes.recalc = true;
    }
    // As with the iteration limit, switching the check on selects the foreground method even if it
    // was on already.
    if (on) sheet_set_recalc_method(sheet, recalc_method::foreground);
  }
  if (mask_has(mask, 0x100)) {
    const bool on = v2_sheet_protect_to_v3(fields.u8(con_at(1, 16))) != 0;
    if (on != sheet_get_protection(sheet)) {
      sheet_set_protection(sheet, on);
      changes.layout = true;
    }
  }
  if (mask_has(mask, 0x400)) {
    const bool on = v2_grid_to_v3(fields.u8(con_at(1, 18))) != 0;
    if (on != sheet_get_grid_lines(sheet)) {
      sheet_set_grid_lines(sheet, on);
      changes.layout = true;
    }
  }

  return changes;
}

}  // namespace

void con_serve_sheet_defs(con_request& request) {
  const sheet_id sheet = request.sheet;
  const sheet_defs_changes changes = set_sheet_defs(request.message, sheet);
  sheet_window* window = op_window(request);
  if (changes.layout) whenever(window, sdefdialog_refresh);
  if (changes.fonts) whenever(window, cdefdialog_refresh);
  // Layout and font changes both need this step; the joint test runs it once when both occurred.
  if (changes.layout || changes.fonts) whenever(window, window_apply_font);
  if (changes.recalc) whenever(window, recalcopts_dialog_refresh);

  con_outgoing reply{con_op::sheet_defs};
  reply.put_u16(con_at(1, 6),
                v3_col_width_to_v2(sheet_get_default_size(sheet, sheet_axis::column)));
  reply.put_u16(con_at(1, 8), sheet_get_iteration_limit(sheet));
  reply.put_u8(con_at(1, 10),
               v3_justification_to_v2(default_of(sheet, attr_kind::justification).first));
  reply.put_u8(con_at(1, 11), v3_auto_move_to_v2(static_cast<int>(sheet_get_auto_move(sheet))));
  reply.put_u8(con_at(1, 14), sheet_get_recalc_mode(sheet) == recalc_mode::automatic);
  reply.put_u8(con_at(1, 15), sheet_get_constraint_check(sheet));
  reply.put_u8(con_at(1, 16), sheet_get_protection(sheet));
  reply.put_u8(con_at(1, 18), sheet_get_grid_lines(sheet));
  request.reply(reply);
}

void con_serve_cell_defs(con_request& request) {
  const con_message& fields = request.message;
  const sheet_id sheet = request.sheet;
  const unsigned mask = fields.u16(con_at(1, 4));
  bool changed = false;

  if (mask_has(mask, 1) || mask_has(mask, 4)) {
    // Format code and decimal places form one attribute. Starting from the present pair keeps the
    // half that the mask does not name.
    attr_value format = default_of(sheet, attr_kind::format);
    if (mask_has(mask, 1)) {
      const int code = v2_format_to_v3(static_cast<char>(fields.u8(con_at(1, 6))));
      // A translated code of 0 is not stored. With mask 5 the old format then stays while the
      // places still change.
      if (code != 0) format.first = code;
    }
    if (mask_has(mask, 4)) format.second = v2_places_to_v3(fields.u8(con_at(1, 8)));
    changed = change_default(sheet, attr_kind::format, format);
  }
  if (mask_has(mask, 2)) {
    const int style = v2_font_style_to_v3(fields.u8(con_at(1, 7)));
    // change_default stands first so that it runs even when the format has already changed.
    if (style != 0) changed = change_default(sheet, attr_kind::font_style, {style}) || changed;
  }
  if (changed) {
    whenever(op_window(request), cdefdialog_refresh);
    // The repaint takes the sheet and not the window, so it needs no window check here.
    view_repaint_all(sheet);
  }

  // Read again because `format` above may not have been stored.
  const attr_value format = default_of(sheet, attr_kind::format);
  con_outgoing reply{con_op::cell_defs};
  reply.put_u8(con_at(1, 6), static_cast<unsigned char>(v3_format_to_v2(format.first)));
  reply.put_u8(con_at(1, 7), v3_font_style_to_v2(default_of(sheet, attr_kind::font_style).first));
  reply.put_u8(con_at(1, 8), v3_places_to_v2(format.second));
  request.reply(reply);
}

void con_serve_recalc_opt(con_request& request) {
  const con_message& fields = request.message;
  const sheet_id sheet = request.sheet;
  const unsigned mask = fields.u8(con_at(1, 4));
  if (mask_has(mask, 1))
    sheet_set_recalc_mode(sheet, static_cast<recalc_mode>(fields.u8(con_at(1, 5))));
  if (mask_has(mask, 2))
    sheet_set_recalc_method(sheet, static_cast<recalc_method>(fields.u8(con_at(1, 6))));
  if (mask_has(mask, 4)) sheet_set_constraint_check(sheet, fields.u8(con_at(1, 7)) != 0);
  if (mask_has(mask, 8)) {
    // A higher limit is lowered to max_iteration_limit, not skipped.
    sheet_set_iteration_limit(sheet, std::min<int>(fields.u8(con_at(1, 8)), max_iteration_limit));
  }
  // Runs once all fields are in, as they may conflict: mask 10 with `as_needed` and a limit of 5
  // ends in the foreground method. It runs for a mask of 0 too, and the answer below shows the
  // settled method.
  settle_method(sheet);
  if (mask != 0) whenever(op_window(request), recalcopts_dialog_refresh);

  con_outgoing reply{con_op::recalc_opt};
  reply.put_u8(con_at(1, 5), static_cast<unsigned>(sheet_get_recalc_mode(sheet)));
  reply.put_u8(con_at(1, 6), static_cast<unsigned>(recalc_get_method(sheet)));
  reply.put_u8(con_at(1, 7), sheet_get_constraint_check(sheet));
  reply.put_u8(con_at(1, 8), sheet_get_iteration_limit(sheet));
  request.reply(reply);
}

void con_serve_misc_opts(con_request& request) {
  constexpr int window_auto_resize = 1;
  const int value = request.message.u8(con_at(1, 5));
  // Byte 4 selects the setting and byte 5 holds its value. Other selectors and values above 1
  // change nothing, yet the answer is 1 in each case.
  if (request.message.u8(con_at(1, 4)) == window_auto_resize && value <= 1) {
    // This setting belongs to the application, so it is not limited to the sheet of the request.
    app_settings().window_auto_resize = value != 0;
  }
  con_reply_result(request, 1);
}

}  // namespace norvu::inline channel

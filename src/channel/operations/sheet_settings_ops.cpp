#include <algorithm>
#include <cmath>

#include "channel/operations/op_support.h"
#include "channel/operations/settings_ops.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"
#include "files/version2/v2_codes.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/settings/app_settings.h"
#include "ui/window/sheet_window.h"
#include "ui/window/view.h"
#include "ui/window/window_controls.h"
#include "ui/window/window_sheet.h"

// Each operation sets the fields that its mask names, where they pass their checks, then answers
// with every field as it now is, in the request's layout. A mask of 0 only asks.

namespace {

bool has(unsigned mask, unsigned bit) {
  return (mask & bit) != 0;
}

attr_value default_of(sheet_id sheet, attr_kind kind) {
  return attr_get(sheet_get_cell_defaults(sheet), kind);
}

/// Sets a cell default when it differs; true when it changed.
bool change_default(sheet_id sheet, attr_kind kind, attr_value value) {
  return default_of(sheet, kind) != value && sheet_set_cell_default(sheet, kind, value);
}

/// The colour is allocated before a cell can show it.
bool valid_color(const con_request& request, int color) {
  if (color < 0 || color > max_color) return false;
  op_prepare_color(request, color);
  return true;
}

void whenever(sheet_window* window, void (*refresh)(sheet_window&)) {
  if (window != nullptr) refresh(*window);
}

/// After a limit or constraint checking came in, only a foreground recalculation honours them.
void settle_method(sheet_id sheet) {
  if (recalc_get_method(sheet) == recalc_method::as_needed &&
      (sheet_get_iteration_limit(sheet) > 0 || sheet_get_constraint_check(sheet))) {
    sheet_set_recalc_method(sheet, recalc_method::foreground);
  }
}

/// A default width or height in hundredths from a host's characters or lines; none when it is not
/// a size. No narrower than the window lets the user make a line.
std::optional<int> default_size(const sheet_window* window, sheet_axis axis, double units) {
  constexpr double hundredths = 100;
  constexpr double widest = max_col_width;
  const double size = units * hundredths;
  if (!std::isfinite(size)) return std::nullopt;
  int result = static_cast<int>(std::clamp(size, 0.0, widest));
  if (window != nullptr) {
    const int least = min_line_pixels(*window, axis);
    if (size_to_pixels(*window, axis, result) < least) {
      result = pixels_to_size(*window, axis, least);
    }
  }
  return result;
}

}  // namespace

void con_serve_sheet_defs(con_request& request) {
  const con_message& fields = request.message;
  const sheet_id sheet = request.sheet;
  const unsigned mask = fields.u16(con_at(1, 4));
  bool layout = false;
  bool fonts = false;
  bool recalc = false;

  if (has(mask, 1)) {
    const int width = v2_col_width_to_v3(fields.i16(con_at(1, 6)));
    if (width != sheet_get_default_size(sheet, sheet_axis::column)) {
      sheet_set_default_size(sheet, sheet_axis::column, width);
      layout = true;
    }
  }
  if (has(mask, 2)) {
    const int limit = v2_iteration_limit_to_v3(fields.i16(con_at(1, 8)));
    if (limit != sheet_get_iteration_limit(sheet)) {
      sheet_set_iteration_limit(sheet, limit);
      recalc = true;
    }
    if (limit > 0) sheet_set_recalc_method(sheet, recalc_method::foreground);
  }
  if (has(mask, 4)) {
    const int justification = v2_justification_to_v3(fields.u8(con_at(1, 10)));
    fonts = change_default(sheet, attr_kind::justification, {justification});
  }
  if (has(mask, 8)) {
    const auto direction = static_cast<auto_move>(v2_auto_move_to_v3(fields.u8(con_at(1, 11))));
    if (direction != sheet_get_auto_move(sheet)) {
      sheet_set_auto_move(sheet, direction);
      layout = true;
    }
  }
  if (has(mask, 0x40)) {
    const bool automatic = v2_auto_recalc_to_v3(fields.u8(con_at(1, 14))) != 0;
    sheet_set_recalc_mode(sheet, automatic ? recalc_mode::automatic : recalc_mode::manual);
    recalc = true;
  }
  if (has(mask, 0x80)) {
    const bool on = v2_constraint_check_to_v3(fields.u8(con_at(1, 15))) != 0;
    if (on != sheet_get_constraint_check(sheet)) {
      sheet_set_constraint_check(sheet, on);
      recalc = true;
    }
    if (on) sheet_set_recalc_method(sheet, recalc_method::foreground);
  }
  if (has(mask, 0x100)) {
    const bool on = v2_sheet_protect_to_v3(fields.u8(con_at(1, 16))) != 0;
    if (on != sheet_get_protection(sheet)) {
      sheet_set_protection(sheet, on);
      layout = true;
    }
  }
  if (has(mask, 0x400)) {
    const bool on = v2_grid_to_v3(fields.u8(con_at(1, 18))) != 0;
    if (on != sheet_get_grid_lines(sheet)) {
      sheet_set_grid_lines(sheet, on);
      layout = true;
    }
  }

  sheet_window* window = op_window(request);
  if (layout) whenever(window, sdefdialog_refresh);
  if (fonts) whenever(window, cdefdialog_refresh);
  if (layout || fonts) whenever(window, window_apply_font);
  if (recalc) whenever(window, recalcopts_dialog_refresh);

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

  if (has(mask, 1) || has(mask, 4)) {
    attr_value format = default_of(sheet, attr_kind::format);
    if (has(mask, 1)) {
      const int code = v2_format_to_v3(static_cast<char>(fields.u8(con_at(1, 6))));
      if (code != 0) format.first = code;
    }
    if (has(mask, 4)) format.second = v2_places_to_v3(fields.u8(con_at(1, 8)));
    changed = change_default(sheet, attr_kind::format, format);
  }
  if (has(mask, 2)) {
    const int style = v2_font_style_to_v3(fields.u8(con_at(1, 7)));
    if (style != 0) changed = change_default(sheet, attr_kind::font_style, {style}) || changed;
  }
  if (changed) {
    whenever(op_window(request), cdefdialog_refresh);
    view_repaint_all(sheet);
  }

  const attr_value format = default_of(sheet, attr_kind::format);
  con_outgoing reply{con_op::cell_defs};
  reply.put_u8(con_at(1, 6), static_cast<unsigned char>(v3_format_to_v2(format.first)));
  reply.put_u8(con_at(1, 7), v3_font_style_to_v2(default_of(sheet, attr_kind::font_style).first));
  reply.put_u8(con_at(1, 8), v3_places_to_v2(format.second));
  request.reply(reply);
}

void con_serve_v3_cell_defs(con_request& request) {
  const con_message& fields = request.message;
  const sheet_id sheet = request.sheet;
  const unsigned mask = fields.u16(con_at(1, 4));
  struct field {
    unsigned bit;
    attr_kind kind;
    std::size_t byte;
  };
  static constexpr field single_fields[] = {
      {1, attr_kind::font_family, 8},    {2, attr_kind::font_size, 10},
      {4, attr_kind::font_style, 9},     {0x10, attr_kind::justification, 12},
      {0x20, attr_kind::protection, 16}, {0x40, attr_kind::wrap, 13},
      {0x80, attr_kind::underline, 11}};

  bool changed = false;
  if (has(mask, 0x100)) {
    changed = sheet_set_cell_default(sheet, attr_kind::format,
                                     {fields.u8(con_at(1, 6)), fields.u8(con_at(1, 7))});
  }
  for (const field& each : single_fields) {
    if (has(mask, each.bit)) {
      changed =
          sheet_set_cell_default(sheet, each.kind, {fields.u8(con_at(1, each.byte))}) || changed;
    }
  }
  if (has(mask, 8) && valid_color(request, fields.u8(con_at(1, 14))) &&
      valid_color(request, fields.u8(con_at(1, 15)))) {
    changed = sheet_set_cell_default(sheet, attr_kind::colors,
                                     {fields.u8(con_at(1, 14)), fields.u8(con_at(1, 15))}) ||
              changed;
  }
  if (has(mask, 0x200) && valid_color(request, fields.u8(con_at(1, 17))) &&
      valid_color(request, fields.u8(con_at(1, 18)))) {
    changed =
        sheet_set_unprotected_colors(sheet, {fields.u8(con_at(1, 17)), fields.u8(con_at(1, 18))}) ||
        changed;
  }
  if (changed) whenever(op_window(request), window_apply_font);

  const cell_attrs& defaults = sheet_get_cell_defaults(sheet);
  con_outgoing reply{con_op::v3_cell_defs};
  reply.put_u8(con_at(1, 6), static_cast<unsigned>(defaults.format));
  reply.put_u8(con_at(1, 7), defaults.places);
  reply.put_u8(con_at(1, 8), defaults.font_family);
  reply.put_u8(con_at(1, 9), static_cast<unsigned>(defaults.font_style));
  reply.put_u8(con_at(1, 10), defaults.font_size);
  reply.put_u8(con_at(1, 11), static_cast<unsigned>(defaults.underline));
  reply.put_u8(con_at(1, 12), static_cast<unsigned>(defaults.justification));
  reply.put_u8(con_at(1, 13), static_cast<unsigned>(defaults.wrap));
  reply.put_u8(con_at(1, 14), defaults.colors.foreground);
  reply.put_u8(con_at(1, 15), defaults.colors.background);
  reply.put_u8(con_at(1, 16), static_cast<unsigned>(defaults.protection));
  const color_pair unprotected = sheet_get_unprotected_colors(sheet);
  reply.put_u8(con_at(1, 17), unprotected.foreground);
  reply.put_u8(con_at(1, 18), unprotected.background);
  request.reply(reply);
}

void con_serve_v3_sheet_defs(con_request& request) {
  const con_message& fields = request.message;
  const sheet_id sheet = request.sheet;
  sheet_window* window = op_window(request);
  const unsigned mask = fields.u16(con_at(1, 4));
  bool layout = false;

  struct size_field {
    unsigned bit;
    sheet_axis axis;
    std::size_t byte;
  };
  for (const size_field each :
       {size_field{1, sheet_axis::column, 4}, size_field{2, sheet_axis::row, 12}}) {
    if (!has(mask, each.bit)) continue;
    if (const std::optional<int> size =
            default_size(window, each.axis, fields.f64(con_at(2, each.byte)))) {
      sheet_set_default_size(sheet, each.axis, *size);
      layout = true;
    }
  }
  if (has(mask, 4)) {
    sheet_set_grid_lines(sheet, fields.u8(con_at(1, 6)) != 0);
    layout = true;
  }
  if (has(mask, 8) && fields.u8(con_at(1, 7)) <= max_color &&
      valid_color(request, fields.u8(con_at(1, 7)))) {
    sheet_set_grid_color(sheet, fields.u8(con_at(1, 7)));
    layout = true;
  }
  if (has(mask, 0x10) && v2_auto_move_to_v3(fields.u8(con_at(1, 8))) == fields.u8(con_at(1, 8))) {
    sheet_set_auto_move(sheet, static_cast<auto_move>(fields.u8(con_at(1, 8))));
    layout = true;
  }
  if (has(mask, 0x20)) {
    sheet_set_protection(sheet, fields.u8(con_at(1, 9)) != 0);
    layout = true;
  }
  if (has(mask, 0x40) && window != nullptr) {
    window_show_toolbar(*window, fields.u8(con_at(1, 10)) != 0);
    layout = true;
  }
  bool reordered = false;
  if (has(mask, 0x80) && fields.u8(con_at(1, 11)) <= 2 &&
      static_cast<case_order>(fields.u8(con_at(1, 11))) != sheet_get_case_order(sheet)) {
    sheet_set_case_order(sheet, static_cast<case_order>(fields.u8(con_at(1, 11))));
    reordered = true;
  }
  if (has(mask, 0x100) && fields.u8(con_at(1, 12)) <= 2 &&
      static_cast<accent_order>(fields.u8(con_at(1, 12))) != sheet_get_accent_order(sheet)) {
    sheet_set_accent_order(sheet, static_cast<accent_order>(fields.u8(con_at(1, 12))));
    reordered = true;
  }
  if (reordered) recalc_sheet(sheet);
  if (layout) whenever(window, window_apply_font);

  con_outgoing reply{con_op::v3_sheet_defs};
  for (int k = 2; k <= 2; ++k) reply.add_packet();
  reply.put_u8(con_at(1, 6), sheet_get_grid_lines(sheet));
  reply.put_u8(con_at(1, 7), sheet_get_grid_color(sheet));
  reply.put_u8(con_at(1, 8), static_cast<unsigned>(sheet_get_auto_move(sheet)));
  reply.put_u8(con_at(1, 9), sheet_get_protection(sheet));
  reply.put_u8(con_at(1, 10), app_settings().tool_bar);
  reply.put_u8(con_at(1, 11), static_cast<unsigned>(sheet_get_case_order(sheet)));
  reply.put_u8(con_at(1, 12), static_cast<unsigned>(sheet_get_accent_order(sheet)));
  constexpr double per_hundredth = 0.01;
  reply.put_double(con_at(2, 4), sheet_get_default_size(sheet, sheet_axis::column) * per_hundredth);
  reply.put_double(con_at(2, 12), sheet_get_default_size(sheet, sheet_axis::row) * per_hundredth);
  request.reply(reply);
}

void con_serve_recalc_opt(con_request& request) {
  const con_message& fields = request.message;
  const sheet_id sheet = request.sheet;
  const unsigned mask = fields.u8(con_at(1, 4));
  if (has(mask, 1)) sheet_set_recalc_mode(sheet, static_cast<recalc_mode>(fields.u8(con_at(1, 5))));
  if (has(mask, 2))
    sheet_set_recalc_method(sheet, static_cast<recalc_method>(fields.u8(con_at(1, 6))));
  if (has(mask, 4)) sheet_set_constraint_check(sheet, fields.u8(con_at(1, 7)) != 0);
  if (has(mask, 8)) sheet_set_iteration_limit(sheet, fields.u8(con_at(1, 8)));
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
  if (request.message.u8(con_at(1, 4)) == window_auto_resize && value <= 1) {
    app_settings().window_auto_resize = value != 0;
  }
  con_reply_result(request, 1);
}

/*
 * Serves two requests that set and report defaults, one for cell attributes and one for sheet-wide
 * settings. Each handler reads a bit mask at byte 4 of packet 1, applies the fields whose bits are
 * set, and passes `window_apply_font` to `whenever` at most once, however many fields were set.
 * The reply is built afterwards from the values then in force, not from the request, so a host can
 * see which of its values were taken. A mask of 0 sets nothing and so serves as a plain query.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "channel/operations/op_support.h"
#include "channel/operations/settings_ops.h"
#include "channel/operations/settings_support.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"
#include "ui/settings/app_settings.h"
#include "ui/window/line_sizes.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"
#include "ui/window_sheet.h"

// The cell and sheet defaults in the sheet's own codes. Each bit of the mask sets its field when
// the value is within its limits.

namespace norvu::inline channel {

namespace {

/// A default width or height in hundredths from a host's characters or lines; none when it is not
/// a size. No narrower than the window lets the user make a line.
std::optional<int> default_size(const sheet_window* window, sheet_axis axis, double units) {
  constexpr double hundredths = 100;
  constexpr double widest = max_col_width;
  const double size = units * hundredths;
  // The test follows the multiplication, so a finite number that overflows to infinity is turned
  // away too. NaN would pass through `std::clamp` unchanged, and converting it to int is
  // undefined.
  if (!std::isfinite(size)) return std::nullopt;
  // Negative sizes become 0 and large ones stop at `widest`. The cast drops the fraction: 9.5
  // units give 950, and 8.129 units give 812.
  int result = static_cast<int>(std::clamp(size, 0.0, widest));
  // The least size is known in pixels, so it takes a window to compare it with hundredths. Without
  // a window the clamped size stands, even when it is 0.
  if (window != nullptr) {
    const int least = min_line_pixels(*window, axis);
    if (size_to_pixels(*window, axis, result) < least) {
      result = pixels_to_size(*window, axis, least);
    }
  }
  return result;
}

}  // namespace

// Applies the masked fields in three groups: the two-byte format, the single-byte attributes from
// a table, and the color pairs. Setters report whether they altered anything, and `changed`
// gathers their answers, so a request that repeats the current defaults leaves the window alone.
void con_serve_v3_cell_defs(con_request& request) {
  const con_message& fields = request.message;
  const sheet_id sheet = request.sheet;
  const unsigned mask = fields.u16(con_at(1, 4));
  struct field {
    unsigned bit;
    attr_kind kind;
    std::size_t byte;
  };
  // Mask bit, attribute and byte within packet 1. The bits do not follow the order of the bytes:
  // bit 2 is the font size at byte 10, while bit 4 is the font style at byte 9.
  static constexpr field single_fields[] = {
      {1, attr_kind::font_family, 8},    {2, attr_kind::font_size, 10},
      {4, attr_kind::font_style, 9},     {0x10, attr_kind::justification, 12},
      {0x20, attr_kind::protection, 16}, {0x40, attr_kind::wrap, 13},
      {0x80, attr_kind::underline, 11}};

  bool changed = false;
  // The format has two bytes, the code and its places, so it cannot go through the table of single
  // bytes.
  if (mask_has(mask, 0x100)) {
    changed = sheet_set_cell_default(sheet, attr_kind::format,
                                     {fields.u8(con_at(1, 6)), fields.u8(con_at(1, 7))});
  }
  for (const field& each : single_fields) {
    if (mask_has(mask, each.bit)) {
      // The setter stands to the left of `||` so that it runs even when `changed` is already true.
      // The other way round, the first field to change would keep all later ones from being set.
      changed =
          sheet_set_cell_default(sheet, each.kind, {fields.u8(con_at(1, each.byte))}) || changed;
    }
  }
  // The pair is set as a whole: if either color is refused, both stay as they were.
  if (mask_has(mask, 8) && settings_valid_color(request, fields.u8(con_at(1, 14))) &&
      settings_valid_color(request, fields.u8(con_at(1, 15)))) {
    changed = sheet_set_cell_default(sheet, attr_kind::colors,
                                     {fields.u8(con_at(1, 14)), fields.u8(con_at(1, 15))}) ||
              changed;
  }
  // The colors of unprotected cells are kept apart from the cell defaults, with their own setter
  // and getter, but follow the same both-or-neither rule.
  if (mask_has(mask, 0x200) && settings_valid_color(request, fields.u8(con_at(1, 17))) &&
      settings_valid_color(request, fields.u8(con_at(1, 18)))) {
    changed =
        sheet_set_unprotected_colors(sheet, {fields.u8(con_at(1, 17)), fields.u8(con_at(1, 18))}) ||
        changed;
  }
  if (changed) whenever(op_window(request), window_apply_font);

  const cell_attrs& defaults = sheet_get_cell_defaults(sheet);
  // The fields sit at the same bytes as in the request, so a change to one layout has to be made
  // in the other.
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

namespace {

/// Sets what V3SheetDefs asks for; true when the window must be laid out again.
bool set_v3_sheet_defs(const con_request& request, sheet_window* window) {
  const con_message& fields = request.message;
  const sheet_id sheet = request.sheet;
  const unsigned mask = fields.u16(con_at(1, 4));
  bool layout = false;

  struct size_field {
    unsigned bit;
    sheet_axis axis;
    std::size_t byte;
  };
  // The two sizes are doubles that share packet 2, the width at byte 4 and the height at byte 12.
  // If that packet did not come they read as 0, and `default_size` then gives the least size the
  // window allows.
  for (const size_field each :
       {size_field{1, sheet_axis::column, 4}, size_field{2, sheet_axis::row, 12}}) {
    if (!mask_has(mask, each.bit)) continue;
    if (const std::optional<int> size =
            default_size(window, each.axis, fields.f64(con_at(2, each.byte)))) {
      sheet_set_default_size(sheet, each.axis, *size);
      layout = true;
    }
  }
  if (mask_has(mask, 4)) {
    sheet_set_grid_lines(sheet, fields.u8(con_at(1, 6)) != 0);
    layout = true;
  }
  // `max_color` is tested first, so a code beyond it never reaches `settings_valid_color`.
  if (mask_has(mask, 8) && fields.u8(con_at(1, 7)) <= max_color &&
      settings_valid_color(request, fields.u8(con_at(1, 7)))) {
    sheet_set_grid_color(sheet, fields.u8(con_at(1, 7)));
    layout = true;
  }
  // The byte is compared with the enumerator's value before the cast; a larger code leaves the
  // setting as it was.
  if (mask_has(mask, 0x10) && fields.u8(con_at(1, 8)) <= static_cast<int>(auto_move::left)) {
    sheet_set_auto_move(sheet, static_cast<auto_move>(fields.u8(con_at(1, 8))));
    layout = true;
  }
  if (mask_has(mask, 0x20)) {
    sheet_set_protection(sheet, fields.u8(con_at(1, 9)) != 0);
    layout = true;
  }
  // The toolbar belongs to the window, so without one this bit does nothing.
  if (mask_has(mask, 0x40) && window != nullptr) {
    window_show_toolbar(*window, fields.u8(con_at(1, 10)) != 0);
    layout = true;
  }
  // A new case or accent order can alter results, not only the display. The sheet is recalculated
  // once even if both change, and not at all when the host asks for the orders already in use.
  bool reordered = false;
  if (mask_has(mask, 0x80) && fields.u8(con_at(1, 11)) <= 2 &&
      static_cast<case_order>(fields.u8(con_at(1, 11))) != sheet_get_case_order(sheet)) {
    sheet_set_case_order(sheet, static_cast<case_order>(fields.u8(con_at(1, 11))));
    reordered = true;
  }
  if (mask_has(mask, 0x100) && fields.u8(con_at(1, 12)) <= 2 &&
      static_cast<accent_order>(fields.u8(con_at(1, 12))) != sheet_get_accent_order(sheet)) {
    sheet_set_accent_order(sheet, static_cast<accent_order>(fields.u8(con_at(1, 12))));
    reordered = true;
  }
  if (reordered) recalc_sheet(sheet);
  return layout;
}

}  // namespace

void con_serve_v3_sheet_defs(con_request& request) {
  const sheet_id sheet = request.sheet;
  sheet_window* window = op_window(request);
  if (set_v3_sheet_defs(request, window)) whenever(window, window_apply_font);

  con_outgoing reply{con_op::v3_sheet_defs};
  // The sizes go into packet 2, which has to exist first: `con_outgoing::field` throws for a
  // packet that was not added.
  reply.add_packet();
  reply.put_u8(con_at(1, 6), sheet_get_grid_lines(sheet));
  reply.put_u8(con_at(1, 7), sheet_get_grid_color(sheet));
  reply.put_u8(con_at(1, 8), static_cast<unsigned>(sheet_get_auto_move(sheet)));
  reply.put_u8(con_at(1, 9), sheet_get_protection(sheet));
  reply.put_u8(con_at(1, 10), app_settings().tool_bar);
  reply.put_u8(con_at(1, 11), static_cast<unsigned>(sheet_get_case_order(sheet)));
  reply.put_u8(con_at(1, 12), static_cast<unsigned>(sheet_get_accent_order(sheet)));
  // Undoes the scaling in `default_size`: 950 goes out as 9.5. A host that sent 8.129 can read
  // back 8.12, because only whole hundredths are stored.
  constexpr double per_hundredth = 0.01;
  reply.put_double(con_at(2, 4), sheet_get_default_size(sheet, sheet_axis::column) * per_hundredth);
  reply.put_double(con_at(2, 12), sheet_get_default_size(sheet, sheet_axis::row) * per_hundredth);
  request.reply(reply);
}

}  // namespace norvu::inline channel

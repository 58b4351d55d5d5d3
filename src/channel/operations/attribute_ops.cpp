#include "channel/operations/attribute_ops.h"

#include <algorithm>
#include <cmath>

#include "channel/operations/op_support.h"
#include "engine/display/overflow.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/sizes.h"
#include "files/version2/v2_codes.h"
#include "ui/grid/view.h"
#include "ui/window/view_metrics.h"

namespace norvu::inline channel {

namespace {

/// Sets one attribute on the range, which must be valid, under the hourglass, and answers 1.
void set_and_answer(con_request& request, attr_kind kind, attr_value value) {
  const packed_range range = con_read_bare_range(request.message, con_at(1, 4));
  if (!range.valid()) return con_reply_result(request, 0);
  {
    const op_busy busy{request};
    cell_prop_set(request.sheet, range, kind, value);
    span_refresh(request.sheet);
    view_repaint_range(request.sheet, range);
  }
  con_reply_result(request, 1);
}

struct range_attr_field {
  unsigned bit;
  attr_kind kind;
  int packet;
  std::size_t first;
  std::size_t second;  ///< 0 for an attribute of one number
};

constexpr range_attr_field range_attr_fields[] = {
    {1, attr_kind::font_family, 1, 15, 0},     {2, attr_kind::font_size, 1, 16, 0},
    {4, attr_kind::font_style, 1, 17, 0},      {8, attr_kind::colors, 1, 18, 19},
    {0x10, attr_kind::justification, 2, 4, 0}, {0x20, attr_kind::protection, 2, 5, 0},
    {0x40, attr_kind::wrap, 2, 6, 0},          {0x80, attr_kind::underline, 2, 7, 0},
    {0x100, attr_kind::format, 2, 8, 9}};

enum class size_mode { characters = 0, default_size = 1, fit = 2 };

/// ColWidth and RowHeight: [4] first, [6] last, [8] size in characters or lines, [10] mode, [11]
/// whether to apply it. The answer gives the first line's size in whole units.
void answer_line_size(con_request& request, sheet_axis axis, con_op code) {
  const con_message& message = request.message;
  const sheet_id sheet = request.sheet;
  const int first = message.i16(con_at(1, 4));
  const int last = message.i16(con_at(1, 6));
  const bool first_on_sheet = first >= axis_min(axis) && first <= axis_max(axis);
  const bool apply = message.u8(con_at(1, 11)) != 0;
  const bool last_on_sheet = last >= axis_min(axis) && last <= axis_max(axis);
  int result = first_on_sheet && (last_on_sheet || !apply) ? 1 : 0;

  if (apply && result == 1) {
    const auto mode = static_cast<size_mode>(message.u8(con_at(1, 10)));
    const int units = message.i16(con_at(1, 8));
    bool changed = true;
    if (mode == size_mode::characters) {
      const double size = axis == sheet_axis::column ? view_chars_to_col_width(sheet, units)
                                                     : view_lines_to_row_height(sheet, units);
      if (size < 0 || units < 0) {
        result = 0;
        changed = false;
      } else {
        const int largest = axis == sheet_axis::column ? max_col_width : max_row_height;
        const int applied = static_cast<int>(std::min<double>(size, largest));
        for (int index = first; index <= last; ++index) line_set_size(sheet, axis, index, applied);
      }
    } else if (mode == size_mode::default_size) {
      for (int index = first; index <= last; ++index) {
        line_set_size(sheet, axis, index, default_line_size);
      }
    } else if (mode == size_mode::fit) {
      for (int index = first; index <= last; ++index) view_fit_line(sheet, axis, index);
    } else {
      changed = false;
    }
    if (changed) view_lines_changed(sheet, axis, first);
    span_refresh(sheet);
  }

  constexpr int hundredths = 100;
  const int size = first_on_sheet ? line_get_size(sheet, axis, first) / hundredths : 0;
  con_outgoing reply{code};
  reply.put_u16(con_at(1, 8), static_cast<unsigned>(size));
  reply.put_u8(con_at(1, 11), static_cast<unsigned>(result));
  request.reply(reply);
}

}  // namespace

void con_serve_set_format(con_request& request) {
  const int format = v2_format_to_v3(static_cast<char>(request.message.u8(con_at(1, 12))));
  const int places = v2_places_to_v3(request.message.u8(con_at(1, 13)));
  set_and_answer(request, attr_kind::format, {format, places});
}

void con_serve_set_font(con_request& request) {
  const int style = v2_font_style_to_v3(request.message.u8(con_at(1, 12)));
  set_and_answer(request, attr_kind::font_style, {style});
}

void con_serve_set_protect(con_request& request) {
  // Version 2 sends the protected state; the sheet keeps the unprotected one.
  const int unprotected = v2_protect_to_v3(request.message.u8(con_at(1, 12)));
  set_and_answer(request, attr_kind::protection, {unprotected});
}

void con_serve_range_attr(con_request& request) {
  const con_message& message = request.message;
  const packed_range range = con_read_bare_range(message, con_at(1, 4));
  const unsigned mask = message.u16(con_at(1, 12));

  if (range.valid()) {
    bool applied = false;
    for (const range_attr_field& field : range_attr_fields) {
      if ((mask & field.bit) == 0) continue;
      const attr_value value{
          message.u8(con_at(field.packet, field.first)),
          field.second != 0 ? message.u8(con_at(field.packet, field.second)) : 0};
      if (field.kind == attr_kind::colors) {
        // A colour is allocated before a cell can show it.
        op_prepare_color(request, value.first);
        op_prepare_color(request, value.second);
      }
      applied = cell_prop_set(request.sheet, range, field.kind, value) || applied;
    }
    if (applied) {
      span_refresh(request.sheet);
      view_repaint_range(request.sheet, range);
    }
  }

  cell_attrs attrs =
      range.valid() ? cell_get_attributes(request.sheet, range.first()) : cell_attrs{};
  if (message.u8(con_at(1, 14)) != 0) attrs = cell_attributes_apply_defaults(request.sheet, attrs);
  con_outgoing reply{con_op::range_attr};
  reply.add_packet();
  reply.put_u16(con_at(1, 4), static_cast<unsigned>(range.first_row()));
  reply.put_u16(con_at(1, 6), static_cast<unsigned>(range.first_col()));
  reply.put_u16(con_at(1, 8), static_cast<unsigned>(range.first_row()));
  reply.put_u16(con_at(1, 10), static_cast<unsigned>(range.first_col()));
  reply.put_u16(con_at(1, 12), mask);
  for (const range_attr_field& field : range_attr_fields) {
    const attr_value value = attr_get(attrs, field.kind);
    reply.put_u8(con_at(field.packet, field.first), static_cast<unsigned>(value.first));
    if (field.second != 0) {
      reply.put_u8(con_at(field.packet, field.second), static_cast<unsigned>(value.second));
    }
  }
  request.reply(reply);
}

void con_serve_col_width(con_request& request) {
  answer_line_size(request, sheet_axis::column, con_op::col_width);
}

void con_serve_row_height(con_request& request) {
  answer_line_size(request, sheet_axis::row, con_op::row_height);
}

void con_serve_page_break(con_request& request) {
  const int row = request.message.i16(con_at(1, 4));
  if (row >= min_row && row <= max_row)
    line_set_page_break(request.sheet, sheet_axis::row, row, true);
}

}  // namespace norvu::inline channel

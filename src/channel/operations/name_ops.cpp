/*
 * Serves the requests that define, delete and look up range names, tell the used extent, and
 * search for a label. All but the deletion answer with a range and a flag, and the flag tells a
 * real range from an empty one.
 */
#include <algorithm>

#include "channel/operations/cell_ops.h"
#include "channel/operations/replies.h"
#include "engine/base/collation.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/sheet.h"

namespace norvu::inline channel {

void con_serve_create_name(con_request& request) {
  const packed_range range = con_read_range(request.message, 4);
  // An invalid range never reaches range_name_define; it is sent back with flag 0.
  const bool defined = range.valid() && range_name_define(request.sheet, request.text(2), range);
  con_reply_range(request, range, defined ? 1 : 0);
}

void con_serve_delete_name(con_request& request) {
  range_name_delete(request.sheet, request.text(2));
}

void con_serve_resolve_name(con_request& request) {
  const name_node* name = range_name_lookup(request.sheet, request.text(2));
  con_reply_range(request, name ? name->range : packed_range{}, name ? 1 : 0);
}

void con_serve_get_extent(con_request& request) {
  const std::optional<packed_range> used = sheet_get_used_range(request.sheet);
  con_reply_range(request, used ? range_make_relative(*used) : packed_range{}, used ? 1 : 0);
}

namespace {

std::optional<cell_address> find_label(sheet_id sheet, std::string_view label,
                                       std::optional<packed_range> within) {
  const auto matches = [&](const cell_rec& cell) {
    // Callers must have the wanted collation in force, since the comparison takes its case and
    // accent rules from there.
    return cell.kind == cell_kind::text && cell.value.kind() == value_kind::text &&
           collation_compare(cell.value.text(), label) == 0;
  };
  if (!within) {
    for (const cell_rec& cell : cell_iter_pool(sheet, pool_mask::constants)) {
      // Walking the pool can meet records that are not in the table, so these are passed over; the
      // first match in walk order wins.
      if (cell.in_table && matches(cell)) return cell.address();
    }
    return std::nullopt;
  }
  for (const cell_rec& cell : cell_iter_range(sheet, *within, pool_mask::constants)) {
    if (matches(cell)) return cell.address();
  }
  return std::nullopt;
}

}  // namespace

void con_serve_find_label(con_request& request) {
  const con_message& message = request.message;
  const collation_order order =
      collation_build(message.u8(15) ? case_order::ignored : case_order::byte_order,
                      message.u8(14) ? accent_order::ignored : accent_order::byte_order);
  // Must be in force before find_label runs. `order` is declared first and so outlives it.
  const collation_scope active{order};

  std::optional<cell_address> found;
  if (message.u8(13) == 1) {
    const std::optional<packed_range> within =
        range_clip_to_used(request.sheet, con_read_range(message, 4));
    // A range that clips to nothing must skip the search: passing the empty optional on would
    // search the whole sheet.
    if (within) found = find_label(request.sheet, request.text(2), within);
  } else {
    found = find_label(request.sheet, request.text(2), std::nullopt);
  }
  con_outgoing answer{con_op::range_ack};
  if (found) {
    // One cell is sent as a range with equal corners: row 7, column 3 gives 7, 3, 7, 3.
    answer.put_u16(4, found->row).put_u16(6, found->col).put_u16(8, found->row);
    answer.put_u16(10, found->col);
  }
  request.reply(answer.put_u8(12, 1).put_u8(13, found ? 1 : 0));
}

}  // namespace norvu::inline channel

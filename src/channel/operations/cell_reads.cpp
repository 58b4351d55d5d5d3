#include "channel/operations/cell_fields.h"
#include "channel/operations/cell_ops.h"
#include "channel/operations/dispatch.h"
#include "channel/operations/replies.h"
#include "engine/display/cell_text.h"
#include "engine/formula/evaluator.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"

namespace norvu::inline channel {

namespace {

using namespace con_value_kind;

constexpr std::size_t result_byte = 12;

/// ReturnVal or ReturnEval for a value: a number, a text, or else `other` alone.
void reply_value(const con_request& request, con_op code, const cell_value& value,
                 std::uint8_t other) {
  if (value.is_number()) return con_reply_number(request, code, number, value.number());
  if (value.kind() == value_kind::text) return con_reply_text(request, code, text, value.text());
  request.reply(con_outgoing{code}.put_u8(result_byte, other));
}

const cell_value& value_at(const con_request& request, cell_address at) {
  return cell_get_value(request.sheet, at);
}

}  // namespace

void con_serve_get_formula(con_request& request) {
  const auto at = con_read_cell(request.message);
  const cell_rec* cell = at ? cell_lookup(request.sheet, *at) : nullptr;
  std::uint8_t kind = nothing;
  if (cell) {
    switch (cell->kind) {
      case cell_kind::number:
      case cell_kind::formula:
      case cell_kind::constant_formula: kind = number; break;
      case cell_kind::text: kind = text; break;
      default: break;
    }
  }
  if (kind == nothing) return con_reply_result(request, nothing);
  con_reply_text(request, con_op::return_val, kind, cell_input_text(cell, host_syntax));
}

void con_serve_get_number(con_request& request) {
  const auto at = con_read_cell(request.message);
  const cell_value none;
  const cell_value& value = at ? value_at(request, *at) : none;
  if (value.is_number())
    return con_reply_number(request, con_op::return_val, number, value.number());
  con_reply_number(request, con_op::return_val, value.is_error() ? error : nothing, 0.0);
}

void con_serve_get_string(con_request& request) {
  const auto at = con_read_cell(request.message);
  cell_rec* cell = at ? cell_lookup(request.sheet, *at) : nullptr;
  if (cell && cell->has_content()) {
    const value_kind kind = value_at(request, *at).kind();
    if (kind == value_kind::number || kind == value_kind::text || kind == value_kind::repeat ||
        kind == value_kind::error) {
      const cell_pools_lock lock{request.sheet};
      if ((cell = cell_lookup(request.sheet, *at))) {
        return con_reply_text(request, con_op::return_val, text,
                              cell_display_text(request.sheet, *cell));
      }
    }
  }
  con_reply_text(request, con_op::return_val, nothing, {});
}

void con_serve_get_val(con_request& request) {
  const auto at = con_read_cell(request.message);
  const cell_value none;
  const cell_value& value = at ? value_at(request, *at) : none;
  reply_value(request, con_op::return_val, value, value.is_error() ? error : nothing);
}

void con_serve_eval_expr(con_request& request) {
  const std::optional<eval_value> result =
      expr_eval_text(request.sheet, request.text(2), eval_get_current_cell(), host_syntax);
  if (result && result->is_number()) {
    return con_reply_number(request, con_op::return_val, number, result->number());
  }
  if (result && result->is_string()) {
    return con_reply_text(request, con_op::return_val, text, result->text());
  }
  con_reply_result(request, nothing);
}

void con_serve_evaluate_cell(con_request& request) {
  const auto at = con_read_cell(request.message);
  if (!at || !cell_lookup(request.sheet, *at)) {
    return request.reply(con_outgoing{con_op::return_eval}.put_u8(result_byte, nothing));
  }
  {
    const host_evaluation_scope evaluation;
    const cell_pools_lock lock{request.sheet};
    if (cell_rec* cell = cell_lookup(request.sheet, *at)) recalc_cell(request.sheet, *cell);
  }
  reply_value(request, con_op::return_eval, value_at(request, *at), nothing);
}

void con_serve_eval_cell_constraint(con_request& request) {
  const auto at = con_read_cell(request.message);
  bool fails = false;
  if (at) {
    const cell_pools_lock lock{request.sheet};
    if (cell_rec* cell = cell_lookup(request.sheet, *at)) {
      fails = !cell_check_constraint(request.sheet, *cell);
    }
  }
  con_reply_result(request, fails ? 1 : 0);
}

void con_serve_recalc_constraints(con_request& request) {
  const int failing = recalc_count_violations(request.sheet, pool_mask::values);
  con_reply_number(request, con_op::return_val, 0, failing);
}

void con_serve_get_sparse(con_request& request) {
  constexpr int most = 255;
  const packed_range range = con_read_bare_range(request.message, 4);
  const int start_row = std::max<int>(request.message.i16(12), range.first_row());
  const int start_col = std::max<int>(request.message.i16(14), range.first_col());

  con_outgoing answer{con_op::return_sparse};
  int found = 0;
  const auto collect = [&](packed_range part) {
    for (cell_rec& cell : cell_iter_range(request.sheet, part, pool_mask::values)) {
      if (found == most) return;
      const cell_address at = cell.address();
      const cell_value& value = value_at(request, at);
      if (!value.is_number()) continue;
      if (found++ > 0) answer.add_packet();
      const std::size_t base = con_at(found, 0);
      answer.put_u16(base + 4, at.row)
          .put_u16(base + 6, at.col)
          .put_double(base + 8, value.number());
      answer.put_u8(base + 16, 1);
    }
  };
  if (range.valid() && start_col <= range.last_col() && start_row <= range.last_row()) {
    collect(range_make({start_row, start_col}, {range.last_row(), start_col}));
  }
  if (range.valid() && start_col < range.last_col()) {
    collect(range_make({range.first_row(), start_col + 1}, range.last()));
  }
  request.reply(answer);
}

}  // namespace norvu::inline channel

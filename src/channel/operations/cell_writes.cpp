#include <cmath>

#include "channel/operations/cell_fields.h"
#include "channel/operations/cell_ops.h"
#include "channel/operations/dispatch.h"
#include "engine/base/escape.h"
#include "engine/edit/typed_text.h"
#include "engine/formula/evaluator.h"
#include "engine/formula/printer.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "files/version2/v2_codes.h"

// Stores answer nothing, even when they fail, and leave recalculation to the host.

namespace norvu::inline channel {

namespace {

/// A host's text, by the prefixes that hosts mark labels with.
void con_put_text(sheet_id sheet, cell_address at, std::string_view text) {
  cell_set_typed_text(sheet, at, text, host_syntax.strings, host_prefixes);
}

/// A formula that ties the value to the cell whose evaluation asked the host for it. Its text is
/// parsed with escapes, so that a host's text stays one string constant whatever it holds.
void put_tagged_formula(sheet_id sheet, cell_address at, const std::string& value_text,
                        const cell_value& shown) {
  const std::string formula = "=" + value_text + "\\" + cell_name(eval_get_current_cell());
  cell_set_formula(sheet, at, formula, nullptr, &shown, typed_syntax);
}

}  // namespace

void con_serve_put_formula(con_request& request) {
  const auto at = con_read_cell(request.message);
  if (!at) return;
  const cell_value zero = cell_value::of_number(0.0);
  cell_set_formula(request.sheet, *at, request.text(2), nullptr, &zero, host_syntax);
}

void con_serve_put_str(con_request& request) {
  if (const auto at = con_read_cell(request.message)) {
    con_put_text(request.sheet, *at, request.text(2));
  }
}

void con_serve_put_val(con_request& request) {
  if (const auto at = con_read_cell(request.message)) {
    cell_set_number(request.sheet, *at, request.message.f64(8));
  }
}

void con_serve_put_fmt_val(con_request& request) {
  const auto at = con_read_cell(request.message);
  if (!at) return;
  const con_message& message = request.message;
  cell_attrs attrs = cell_get_attributes(request.sheet, *at);
  attrs.font_style = static_cast<cell_font_style>(v2_font_style_to_v3(message.u8(16)));
  attrs.format = static_cast<cell_format>(v2_format_to_v3(static_cast<char>(message.u8(17))));
  attrs.places = v2_places_to_v3(message.u8(18));
  cell_set_number(request.sheet, *at, message.f64(8), &attrs);
}

void con_serve_put_tagged(con_request& request) {
  const auto at = con_read_cell(request.message);
  if (!at) return;
  const double number = request.message.f64(8);
  if (!eval_in_progress() || !std::isfinite(number)) {
    cell_set_number(request.sheet, *at, number);
    return;
  }
  std::string text;
  expr_append_number(text, number, number_digits::exact);
  put_tagged_formula(request.sheet, *at, text, cell_value::of_number(number));
}

void con_serve_put_tagged_str(con_request& request) {
  const auto at = con_read_cell(request.message);
  if (!at) return;
  const std::string text = request.text(2);
  if (!eval_in_progress()) {
    cell_set_text(request.sheet, *at, text, host_syntax.strings);
    return;
  }
  const std::string constant = "\"" + str_escape(text, quote_style::escaped) + "\"";
  put_tagged_formula(request.sheet, *at, constant, cell_value::of_text(text));
}

}  // namespace norvu::inline channel

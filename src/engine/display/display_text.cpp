/*
 * Turns a cell's value into the text that the grid shows, and decides justification and colours on
 * the way. `cell_display_text` unpacks the cell's attributes into a local copy with the defaults
 * applied; the presenter changes that copy through a reference, so the attributes stored in the
 * cell stay as they are. Hidden cells, cycles and the text format are dealt with first, then the
 * kind of value picks the branch. The settled copy goes out through `look`.
 */
#include <utility>

#include "engine/base/text.h"
#include "engine/display/cell_text.h"
#include "engine/display/number_format.h"
#include "engine/formula/printer.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline engine {

namespace {

std::string error_text(eval_error error) {
  std::string text = "Error - ";
  // Without a function the text is only the prefix and the message; with one, its name and a comma
  // stand between them.
  if (error.function != nullptr) {
    text.append(expr_print_function_name(error.function, true)).append(", ");
  }
  return text.append(message_text(error.code));
}

/// Makes the text of one cell, and settles its look on the way.
class cell_presenter {
 public:
  cell_presenter(sheet_id sheet, cell_rec& cell, cell_attrs& look)
      : sheet_{sheet}, cell_{cell}, look_{look} {}

  std::string text() {
    if (look_.format == cell_format::hidden || !cell_.has_content()) return {};

    // A cycle is an error only while the iteration limit is 0; otherwise the cell shows its value.
    // The test precedes the text format, so a formula in such a cycle shows the error there too.
    if (cell_.kind == cell_kind::formula && cell_.recalc.cycle &&
        sheet_get_iteration_limit(sheet_) == 0) {
      return as_error("Cycle!", cell_justification::centre);
    }
    if (look_.format == cell_format::text) {
      justify(cell_justification::left);
      return cell_input_text(&cell_);
    }
    return value_text(cell_.value);
  }

 private:
  std::string value_text(const cell_value& value) {
    switch (value.kind()) {
      case value_kind::number: return number_text(value.number());
      case value_kind::text: return label_text(std::string{value.text()});
      case value_kind::repeat: return repeated_text(std::string{value.text()});
      case value_kind::na: return as_error(" NA ", cell_justification::centre);
      case value_kind::error: return as_error(error_text(value.error()), cell_justification::left);
      case value_kind::graph:
        return as_error("*** GRAPH (index = " + std::to_string(value.graph()) + ") ***",
                        cell_justification::left);
      case value_kind::none: break;
    }
    return {};
  }

  std::string number_text(double number) {
    formatted_number shown = number_format(number, look_.format, look_.places);
    // A failed format brings its own message as the text, and it gets the error colours instead of
    // the negative or constraint ones.
    if (shown.failed) return as_error(std::move(shown.text), shown.justification);
    justify(shown.justification);
    if (shown.negative) apply(highlight_kind::negative);
    // Applied after the negative colours, so a negative number that breaks its constraint takes
    // the constraint colours if that highlight is on, and keeps the negative ones if it is off.
    if (violates_constraint()) apply(highlight_kind::constraint);
    return std::move(shown.text);
  }

  std::string label_text(std::string text) {
    if (look_.wrap == cell_wrap::on) sheet_view().wrap_text(sheet_, cell_.col, look_, text);
    justify(cell_justification::left);
    if (violates_constraint()) apply(highlight_kind::constraint);
    return text;
  }

  std::string repeated_text(std::string text) {
    sheet_view().repeat_text(sheet_, cell_.col, look_, text);
    justify(cell_justification::centre);
    return text;
  }

  std::string as_error(std::string text, cell_justification justification) {
    // Replaces even a justification that the cell sets itself, whereas `justify` only fills in an
    // automatic one.
    look_.justification = justification;
    apply(highlight_kind::error);
    return text;
  }

  bool violates_constraint() const { return cell_.formula != nullptr && cell_.constraint_false; }

  void justify(cell_justification usual) {
    if (look_.justification == cell_justification::automatic) look_.justification = usual;
  }

  void apply(highlight_kind kind) {
    const highlight chosen = sheet_get_highlight(sheet_, kind);
    // A highlight that is off leaves the colours chosen so far.
    if (chosen.on) look_.colors = chosen.colors;
  }

  sheet_id sheet_;
  cell_rec& cell_;
  cell_attrs& look_;
};

}  // namespace

std::string cell_display_text(sheet_id sheet, cell_rec& cell, cell_attrs* look) {
  cell_attrs attrs = cell_attributes_apply_defaults(sheet, cell.attrs.unpack());
  std::string text = cell_presenter{sheet, cell, attrs}.text();
  // The cut comes last, so it limits error texts and repeated texts as well as labels.
  if (text.size() > max_text_length) text.resize(max_text_length);
  if (look != nullptr) *look = attrs;
  return text;
}

}  // namespace norvu::inline engine

#pragma once

// The layout of the graph dialogs: controls in rows, whose labels and fields line up in columns.

#include <string_view>
#include <vector>

#include "ui/dialogs/controls.h"
#include "ui/dialogs/option_group.h"

namespace norvu::inline ui {

/// One place of a table.
struct table_cell {
  table_cell() = default;
  /// A control that has its label in itself. A separator runs across the form.
  table_cell(Widget whole) : control{whole} {}
  table_cell(const option_button_group& menu);
  /// Alone in its row, the field runs to the form's right edge.
  table_cell(labeled_text field) : label{field.label}, control{field.text} {}

  /// A control whose left edge stands at a percentage of the form's width, whatever its column.
  static table_cell at_percent(Widget control, int percent) {
    table_cell cell{control};
    cell.percent = percent;
    return cell;
  }

  Widget label = nullptr;
  Widget control = nullptr;
  /// Of the form's width, where the control stands; none for the column's place.
  int percent = -1;
};

using table_row = std::vector<table_cell>;

/// Places the children of a form, by the sizes that they ask for.
void form_arrange_table(const std::vector<table_row>& rows);

/// Creates the label `name`L and the text `name`T.
labeled_text create_table_field(Widget form, std::string_view name, int columns,
                                const arg_list& args = {});

Widget create_table_separator(Widget form, std::string_view name);

}  // namespace norvu::inline ui

/*
 * Lays out rows of cells on a Motif form by setting attachments from the sizes that the widgets
 * prefer. form_arrange_table first goes down the rows and fixes the vertical places, then goes
 * across the columns and fixes the horizontal ones. Labels are attached to their controls, so they
 * follow them vertically. No cell may be taken for filled: short rows and empty cells are skipped.
 */
#include "ui/graphs/dialogs/form_table.h"
#include "ui/graphs/widget_size.h"

#include <Xm/Form.h>
#include <Xm/RowColumn.h>
#include <Xm/SeparatoG.h>

#include <algorithm>
#include <string>

namespace norvu::inline ui {

namespace {

constexpr int column_gap = 15;
constexpr int row_gap = 3;
constexpr int separator_gap = 4;

// A Motif option menu is a RowColumn with its label inside.
bool is_menu(const table_cell& cell) {
  return cell.control != nullptr && XmIsRowColumn(cell.control);
}

// The row must have a first cell, and that cell a control.
bool is_separator(const table_row& row) {
  return XmIsSeparatorGadget(row.front().control);
}

// True for a separator and for a lone cell with a label, which includes a lone option menu, as its
// cell names the inner label.
bool spans_form(const table_row& row) {
  return is_separator(row) || (row.size() == 1 && row.front().label != nullptr);
}

/// A label is indented as the one inside an option menu is, and as far from its field.
constexpr int label_margin = 3;

// A label 40 wide takes 46, with a margin on each side. An option menu needs no room, since its
// label is part of the control.
int label_room(const table_cell& cell) {
  if (cell.label == nullptr || is_menu(cell)) return 0;
  return preferred_size(cell.label).width + 2 * label_margin;
}

void align_column_labels(const std::vector<table_row>& rows, std::size_t column) {
  std::vector<Widget> labels;
  for (const table_row& row : rows) {
    if (column < row.size() && row[column].label != nullptr) labels.push_back(row[column].label);
  }
  align_labels(labels);
}

/// Places the cells of a column at `left`, and returns its width.
int place_column(const std::vector<table_row>& rows, std::size_t column, int left) {
  // Before any measuring, so that label_room sees the labels as they are after aligning.
  align_column_labels(rows, column);
  int width = 0;
  for (const table_row& row : rows) {
    if (column >= row.size() || row[column].control == nullptr) continue;
    const table_cell& cell = row[column];
    // Placed by percentage of the form, so it neither uses `left` nor widens the column.
    if (cell.percent >= 0) {
      set_values(cell.control,
                 {{XmNleftAttachment, XmATTACH_POSITION}, {XmNleftPosition, cell.percent}});
      continue;
    }
    const int room = label_room(cell);
    if (room > 0) {
      set_values(cell.label, attach_left(nullptr, left + label_margin) + align_top(cell.control) +
                                 align_bottom(cell.control));
    }
    // With `left` 0 and a label 40 wide, the label stands at 3 and the control at 46.
    set_values(cell.control, attach_left(nullptr, left + room));
    // Stretched to the right edge and left out of the width, or a long field would push the next
    // columns aside.
    if (spans_form(row)) {
      set_values(cell.control, attach_right());
    } else {
      width = std::max(width, room + preferred_size(cell.control).width);
    }
  }
  return width;
}

/// Centres the cells of a row on one line below `top`, and returns its height.
int place_row(const table_row& row, int top) {
  int height = 0;
  for (const table_cell& cell : row) {
    if (cell.control != nullptr) height = std::max(height, preferred_size(cell.control).height);
  }
  // Adds a gap on both sides: a separator 2 high makes a row of 10, and the centring below puts it
  // 4 down.
  if (is_separator(row)) height += 2 * separator_gap;
  for (const table_cell& cell : row) {
    if (cell.control == nullptr) continue;
    // The height must be final here. In a row 30 high, a control of 24 has 6 to spare and stands 3
    // below `top`.
    const int spare = height - preferred_size(cell.control).height;
    set_values(cell.control, attach_top(nullptr, top + spare / 2));
  }
  return height;
}

}  // namespace

// Naming the inner label lets it line up with the other labels of the column, while is_menu keeps
// it from being placed by itself.
table_cell::table_cell(const option_button_group& menu)
    : label{XmOptionLabelGadget(menu.widget())}, control{menu.widget()} {}

void form_arrange_table(const std::vector<table_row>& rows) {
  std::size_t columns = 0;
  int top = 0;
  for (const table_row& row : rows) {
    columns = std::max(columns, row.size());
    top += place_row(row, top) + row_gap;
  }
  int left = 0;
  for (std::size_t column = 0; column < columns; ++column) {
    // A column 120 wide at 0 puts the next one at 135. One that holds only spanning cells adds
    // just the gap.
    left += place_column(rows, column, left) + column_gap;
  }
}

labeled_text create_table_field(Widget form, std::string_view name, int columns,
                                const arg_list& args) {
  return {create_label(form, std::string{name} + "L", {{XmNalignment, XmALIGNMENT_BEGINNING}}),
          create_text(form, std::string{name} + "T", columns, args)};
}

Widget create_table_separator(Widget form, std::string_view name) {
  return create_managed(XmCreateSeparatorGadget, form, name);
}

}  // namespace norvu::inline ui

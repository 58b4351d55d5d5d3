/*
 * Creates the Motif widgets that dialogs are made of, moves values in and out of them and lines up
 * their labels. Tables are rows and rows are columns, each adding its own arguments ahead of the
 * caller's. The alignment functions work from the current widths of existing widgets, so they come
 * after the creation of everything they are to align.
 */
#include "ui/dialogs/controls.h"

#include <Xm/Form.h>
#include <Xm/RowColumn.h>
#include <Xm/Scale.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>

#include <algorithm>
#include <span>
#include <string>

#include "engine/base/number_text.h"
#include "ui/toolkit/text_widget.h"

namespace norvu::inline ui {

namespace {

/// Between a field and the label of the next one in its row.
constexpr int field_gap = 15;

// A view of the parent's own list, not a copy; adding or destroying children can invalidate it.
std::span<Widget> children_of(Widget parent) {
  return {get_value<WidgetList>(parent, XmNchildren), get_value<Cardinal>(parent, XmNnumChildren)};
}

// The first child of a Motif option menu is its label; any other widget passed in is taken as the
// label itself. A row column must not be empty here.
Widget label_of(Widget widget) {
  return XmIsRowColumn(widget) ? children_of(widget).front() : widget;
}

}  // namespace

Widget create_form(Widget parent, std::string_view name, int spacing) {
  return create_managed(XmCreateForm, parent, name, {{XmNverticalSpacing, spacing}});
}

Widget create_row(Widget parent, std::string_view name, const arg_list& args) {
  return create_column(parent, name, arg_list{{XmNorientation, XmHORIZONTAL}} + args);
}

Widget create_column(Widget parent, std::string_view name, const arg_list& args) {
  return create_managed(XmCreateRowColumn, parent, name, args);
}

// In a horizontal row column Motif takes XmNnumColumns as the number of rows. XmPACK_COLUMN gives
// all the cells one size, and without XmNadjustLast the last ones are not stretched to the edge.
Widget create_table(Widget parent, std::string_view name, int rows, const arg_list& args) {
  return create_row(
      parent, name,
      arg_list{{XmNpacking, XmPACK_COLUMN}, {XmNnumColumns, rows}, {XmNadjustLast, false}} + args);
}

Widget create_text(Widget parent, std::string_view name, int columns, const arg_list& args) {
  return create_managed(XmCreateText, parent, name, arg_list{{XmNcolumns, columns}} + args);
}

Widget create_scale(Widget parent, std::string_view name, int maximum, const arg_list& args) {
  return create_managed(
      XmCreateScale, parent, name,
      arg_list{{XmNorientation, XmHORIZONTAL}, {XmNmaximum, maximum}, {XmNshowValue, true}} + args);
}

bool toggle_get(Widget toggle) {
  return XmToggleButtonGetState(toggle);
}

void toggle_set(Widget toggle, bool on) {
  // The final False keeps Motif from calling the value-changed callbacks, so a toggle set by the
  // program does not act like one the user pressed.
  XmToggleButtonSetState(toggle, on, False);
}

std::optional<double> text_read_number(Widget text) {
  const std::string content = text_get(text);
  std::string_view rest = content;
  // For blank text the search gives npos, which min cuts down to the length, so rest becomes empty
  // instead of being cut past its end.
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
  return number_take(rest);
}

// Text without a number counts as 0 here; text_read_number keeps the two cases apart.
double text_get_number(Widget text) {
  return text_read_number(text).value_or(0);
}

labeled_text create_labeled_text(Widget form, std::string_view name, int columns, Widget above,
                                 Widget left) {
  Widget label = create_label(form, std::string{name} + "Label",
                              attach_left(left, left != nullptr ? field_gap : 0));
  Widget text = create_text(
      form, std::string{name} + "Text", columns,
      attach_top(above, get_value<Dimension>(form, XmNverticalSpacing)) + attach_left(label));
  // The text is attached to the label on its left, so it can be created only after the label. The
  // label's own ties to the top and bottom of the text have to wait until both exist.
  set_values(label, align_top(text) + align_bottom(text));
  return {label, text};
}

void align_labels(const std::vector<Widget>& labels) {
  Dimension widest = 0;
  for (Widget each : labels) {
    widest = std::max(widest, get_value<Dimension>(label_of(each), XmNwidth));
  }
  // A margin, unlike a width, is part of the size that a label asks its parent for.
  for (Widget each : labels) {
    Widget label = label_of(each);
    // Not negative, since widest is the maximum over the same labels. Labels 40 and 60 wide lack
    // 20 and 0, so a right margin of 2 becomes 22 on the first and stays 2 on the second.
    const int lacking = widest - get_value<Dimension>(label, XmNwidth);
    set_values(label, {{XmNmarginRight, get_value<Dimension>(label, XmNmarginRight) + lacking}});
  }
}

void align_table_labels(Widget table) {
  std::vector<Widget> rows;
  for (Widget child : children_of(table)) {
    // Other children of the table are left out, since their first child could not be taken for a
    // label.
    if (XmIsRowColumn(child)) rows.push_back(child);
  }
  align_labels(rows);
}

}  // namespace norvu::inline ui

#pragma once

// Building blocks for the work area of a dialog.

#include <optional>
#include <string_view>
#include <vector>

#include "ui/toolkit/widgets.h"

namespace norvu::inline ui {

/// A form whose children stand `spacing` pixels apart.
Widget create_form(Widget parent, std::string_view name, int spacing = 2);

/// A row-column whose children stand side by side, or one below the other.
Widget create_row(Widget parent, std::string_view name, const arg_list& args = {});
Widget create_column(Widget parent, std::string_view name, const arg_list& args = {});

/// A row-column that is filled row by row, with equal room for each child.
Widget create_table(Widget parent, std::string_view name, int rows, const arg_list& args = {});

Widget create_text(Widget parent, std::string_view name, int columns, const arg_list& args = {});

/// A horizontal scale up to `maximum` that shows its value.
Widget create_scale(Widget parent, std::string_view name, int maximum, const arg_list& args = {});

bool toggle_get(Widget toggle);

/// Calls no callbacks.
void toggle_set(Widget toggle, bool on);

/// The number with which the text begins; nothing when it begins with none.
std::optional<double> text_read_number(Widget text);

/// The same, with 0 for none.
double text_get_number(Widget text);

struct labeled_text {
  Widget label;
  Widget text;
};

/// Creates the label `name`Label and, right of it, the text `name`Text in a form: below `above`
/// and right of `left`, each of which is null for the form's own edge.
labeled_text create_labeled_text(Widget form, std::string_view name, int columns, Widget above,
                                 Widget left = nullptr);

/// Makes the labels equally wide, so that what follows them lines up. An option menu or a row
/// stands for the label with which it begins.
void align_labels(const std::vector<Widget>& labels);

/// The same for all option menus and rows of a table.
void align_table_labels(Widget table);

}  // namespace norvu::inline ui

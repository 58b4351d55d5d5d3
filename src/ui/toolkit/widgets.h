#pragma once

// Builders and small operations on widgets. A widget's name is the key to its label, mnemonic and
// accelerator in the resources (data/resources.ad).

#include <Xm/Xm.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/arg_list.h"
#include "ui/toolkit/callback.h"

namespace norvu::inline ui {

/// One of Motif's XmCreate functions.
using widget_creator = Widget (*)(Widget, char*, Arg*, Cardinal);

/// Creates a widget and leaves it unmanaged.
Widget create_widget(widget_creator creator, Widget parent, std::string_view name,
                     const arg_list& args = {});

// These create a widget, manage it and return it. An empty action adds no callback.

Widget create_managed(widget_creator creator, Widget parent, std::string_view name,
                      const arg_list& args = {});

/// A push-button gadget, as every menu item is.
Widget create_push_button(Widget parent, std::string_view name, ui_action action = {},
                          const arg_list& args = {});

/// A push button with a window of its own.
Widget create_push_button_widget(Widget parent, std::string_view name, ui_action action = {},
                                 const arg_list& args = {});

Widget create_toggle_button(Widget parent, std::string_view name, const arg_list& args = {});
Widget create_label(Widget parent, std::string_view name, const arg_list& args = {});

/// A separator gadget named "separator".
Widget create_separator(Widget parent, const arg_list& args = {});

/// Does nothing for a null widget.
void set_sensitive(Widget widget, bool sensitive);

/// Manages or unmanages the widget; a null widget is left alone.
void set_managed(Widget widget, bool managed);

/// Replaces all items of a list in one go.
void list_set_items(Widget list, const std::vector<std::string>& items);

/// Sets a shell's title and icon name.
void shell_set_title(Widget shell, std::string_view title);

/// Gives the widget the keyboard focus, within its shell and on the server.
void focus_widget(Widget widget);

/// The nearest size that X accepts for a window.
Dimension widget_dimension(long pixels);

}  // namespace norvu::inline ui

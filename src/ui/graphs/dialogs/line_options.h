#pragma once

// The option menus for the way in which a dataset is drawn.

#include "ui/dialogs/option_group.h"

namespace norvu::inline ui {

/// A menu that always shows one of its buttons: a code without one is taken for `otherwise`.
class style_menu : public option_button_group {
 public:
  style_menu(Widget parent, std::string_view name, const option_choices& choices, int otherwise);

  void set(int code) const;

 private:
  option_choices choices_;
  int otherwise_;
};

style_menu line_style_menu_create(Widget parent);
style_menu line_width_menu_create(Widget parent);
style_menu segment_type_menu_create(Widget parent);
style_menu shade_menu_create(Widget parent);
style_menu fill_style_menu_create(Widget parent);
style_menu marker_menu_create(Widget parent);

}  // namespace norvu::inline ui

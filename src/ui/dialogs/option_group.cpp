/*
 * Turns lists of choices into menu items or into an option menu that remembers a code. A pick by
 * the user stores the code and then calls on_choice, whereas set_code stores it and moves the menu
 * without calling on_choice.
 */
#include "ui/dialogs/option_group.h"

#include <Xm/PushBG.h>

#include <algorithm>

#include "ui/toolkit/widgets.h"

namespace norvu::inline ui {

namespace {

Widget create_choice_button(Widget pulldown, const option_choice& choice, ui_action action) {
  if (choice.picture == None) return create_push_button(pulldown, choice.name, std::move(action));
  return create_push_button_widget(pulldown, choice.name, std::move(action),
                                   {{XmNlabelType, XmPIXMAP}, {XmNlabelPixmap, choice.picture}});
}

/// A button that the menu does not offer. Without one to show, Motif would show the first.
Widget blank_button(Widget pulldown) {
  constexpr const char* name = "blankB";
  // The gadget is created once for each pulldown and found by its name afterwards.
  if (Widget button = XtNameToWidget(pulldown, name)) return button;
  return create_widget(XmCreatePushButtonGadget, pulldown, name,
                       {{XmNlabelString, xm_string{" "}}});
}

}  // namespace

std::vector<menu_item> choice_items(const option_choices& choices, const choice_action& action) {
  std::vector<menu_item> items;
  for (const option_choice& choice : choices) {
    items.emplace_back(choice.name, [action, code = choice.code] { action(code); });
  }
  return items;
}

option_button_group::option_button_group(Widget parent, std::string_view name,
                                         const option_choices& choices, const arg_list& args,
                                         const choice_action& on_choice)
    : menu_{create_option_menu(parent, name, args)}, code_{std::make_shared<int>()} {
  for (const option_choice& choice : choices) {
    if (choice.name.empty()) {
      create_separator(menu_.pulldown);
      continue;
    }
    // The callback holds the shared code and not `this`, so it stays valid when the group is
    // copied or returned by value. The code is stored first, so that on_choice can already read it
    // with get().
    const auto pick = [held = code_, code = choice.code, on_choice] {
      *held = code;
      if (on_choice) on_choice(code);
    };
    buttons_.push_back({create_choice_button(menu_.pulldown, choice, pick), choice.code});
  }
  // Separators are not in buttons_, so a list without a real button makes at() throw.
  set_code(buttons_.at(0).code);
}

void option_button_group::set_code(int code) const {
  *code_ = code;
  // If two buttons share a code, the first is shown.
  const auto found = std::find_if(buttons_.begin(), buttons_.end(),
                                  [code](const button& each) { return each.code == code; });
  set_menu_history(menu_.menu,
                   found != buttons_.end() ? found->widget : blank_button(menu_.pulldown));
}

}  // namespace norvu::inline ui

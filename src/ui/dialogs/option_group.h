#pragma once

// A choice among codes, offered as an option menu or as the items of a pulldown:
//   option_button_group style{form, "fontStyle", font_style_choices(default_button::without)};
//   style.set(cell_font_style::bold);
//   attrs.font_style = style.get<cell_font_style>();

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/menu.h"

namespace norvu::inline ui {

/// A button and the code, a number or an enumerator, that it stands for.
struct option_choice {
  /// A separator.
  option_choice() = default;

  template <class Code>
  option_choice(std::string button, Code value)
      : name{std::move(button)}, code{static_cast<int>(value)} {}

  std::string name;
  int code = 0;
  Pixmap picture = None;  ///< shown in an option menu in place of the label
};

using option_choices = std::vector<option_choice>;
using choice_action = std::function<void(int code)>;

/// The choices as the items of a menu.
std::vector<menu_item> choice_items(const option_choices& choices, const choice_action& action);

/// An option menu that holds a code. Copies share the widgets and the code.
class option_button_group {
 public:
  option_button_group() = default;

  /// Creates the option menu `name`OM at its first choice. `on_choice` follows the user's picks.
  option_button_group(Widget parent, std::string_view name, const option_choices& choices,
                      const arg_list& args = {}, const choice_action& on_choice = {});

  Widget widget() const { return menu_.menu; }
  Widget pulldown() const { return menu_.pulldown; }

  /// A code without a button shows as a blank, and is held until the user picks another.
  template <class Code>
  void set(Code code) const {
    set_code(static_cast<int>(code));
  }

  template <class Code = int>
  Code get() const {
    return static_cast<Code>(*code_);
  }

 private:
  struct button {
    Widget widget;
    int code;
  };

  void set_code(int code) const;

  option_menu menu_;
  std::vector<button> buttons_;
  std::shared_ptr<int> code_;
};

}  // namespace norvu::inline ui

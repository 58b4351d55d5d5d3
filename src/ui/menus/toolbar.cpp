/*
 * Fills the tool bar with picture buttons and two option menus, for the format and the places of a
 * cell. The toolbar object creates its widgets in its constructor, and cursor_placed then keeps
 * the two menus in step with the cell under the cursor. The bold, italic and underline buttons
 * work out their new value from the target's present look, and the attribute changes go through
 * format_target.
 */
#include <Xm/RowColumn.h>

#include "engine/sheet/cell_props.h"
#include "ui/dialogs/formatting.h"
#include "ui/dialogs/option_choices.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/file/file_commands.h"
#include "ui/graphs/graph_commands.h"
#include "ui/menus/sheet_menus.h"
#include "ui/menus/toolbar_pictures.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

using window_command = void (*)(sheet_window&);

cell_attrs target_look(const sheet_window& window) {
  // The defaults are filled in so that the toggles start from the look the cells really have. An
  // attribute left at its default would otherwise give no style to switch.
  return cell_attributes_apply_defaults(window.sheet, target_attributes(window));
}

template <class Code>
void set_attribute(sheet_window& window, attr_kind kind, Code code) {
  format_target(window, kind, {static_cast<int>(code)});
}

/// Switches `trait`, which is bold or italic, and keeps the other of the two.
template <cell_font_style trait>
void toggle_style(sheet_window& window) {
  // Counted from normal, the styles have one bit for each trait.
  constexpr int normal = static_cast<int>(cell_font_style::normal);
  // The exclusive or flips one bit. If bold is normal + 1 and italic normal + 2, pressing Bold on
  // italic cells gives 2 ^ 1 = 3, which is both, and pressing it again gives 3 ^ 1 = 2, italic
  // alone.
  const int traits = static_cast<int>(target_look(window).font_style) - normal;
  set_attribute(window, attr_kind::font_style,
                normal + (traits ^ (static_cast<int>(trait) - normal)));
}

void step_underline(sheet_window& window) {
  using enum cell_underline;
  const cell_underline now = target_look(window).underline;
  // Steps from off to on, from on to twice, and from anything else back to off.
  set_attribute(window, attr_kind::underline, now == off ? on : now == on ? twice : off);
}

template <cell_justification side>
void justify(sheet_window& window) {
  set_attribute(window, attr_kind::justification, side);
}

template <graph_type type>
void quick_graph(sheet_window& window) {
  graph_open_new(window, type);
}

class toolbar : public window_part {
 public:
  explicit toolbar(sheet_window& window) : window_{window} {
    using enum toolbar_picture;
    add_button("tbOpenB", open, file_open_cb);
    add_button("tbSaveB", save, file_save_cb);
    add_button("tbPrintB", print, file_print_cb);
    format_ = add_menu("fmtTb", format_choices(default_button::with));
    places_ = add_menu("plTb", places_choices());
    add_button("tbBoldB", bold, toggle_style<cell_font_style::bold>);
    add_button("tbItalicB", italic, toggle_style<cell_font_style::italic>);
    add_button("tbUnderlineB", underline, step_underline);
    add_button("tbJustLeftB", left, justify<cell_justification::left>);
    add_button("tbJustCenterB", centre, justify<cell_justification::centre>);
    add_button("tbJustRightB", right, justify<cell_justification::right>);
    add_button("tbLineGraphB", line_graph, quick_graph<graph_type::xy>);
    add_button("tbBarGraphB", bar_graph, quick_graph<graph_type::bar>);
    add_button("tbUndoB", undo, edit_undo_cb);
    // Comes after both option menus are made, because cursor_placed reads and sets them. It makes
    // them right before the cursor first moves.
    cursor_placed(window.cursor());
  }

  void cursor_placed(cell_address at) override {
    const cell_attrs look =
        cell_attributes_apply_defaults(window_.sheet, cell_get_attributes(window_.sheet, at));
    // A menu that already shows the right value is left alone, so moving among cells of one format
    // sets nothing.
    if (format_.get<cell_format>() != look.format) format_.set(look.format);
    if (places_.get() != look.places) places_.set(look.places);
  }

 private:
  // The callback holds this, so the toolbar object must stay where it is for as long as its
  // buttons can be pressed.
  void add_button(const char* name, toolbar_picture picture, window_command command) {
    Widget button = create_push_button_widget(window_.widgets.tool_bar, name,
                                              [this, command] { command(window_); },
                                              {{XmNlabelType, XmPIXMAP}, {XmNtraversalOn, false}});
    // A second step, since the picture is drawn on the button's own background, which can be read
    // only once the button exists.
    set_values(button, {{XmNlabelPixmap,
                         toolbar_pixmap(picture, get_value<Pixel>(button, XmNbackground))}});
  }

  option_button_group add_menu(const char* name, const option_choices& choices) {
    const auto apply = [this](int) {
      // Both menus share this callback and ignore the code passed in. A format attribute holds
      // format and places together, so changing one menu also writes what the other shows.
      const attr_value value{format_.get(), places_.get()};
      format_target(window_, attr_kind::format, value, value);
    };
    option_button_group group{window_.widgets.tool_bar, name, choices, {}, apply};
    // XmOptionButtonGadget gives the button inside the option menu. With traversal off there, as
    // on the push buttons, keyboard focus does not stop at it.
    set_values(XmOptionButtonGadget(group.widget()), {{XmNtraversalOn, false}});
    return group;
  }

  sheet_window& window_;
  option_button_group format_;
  option_button_group places_;
};

}  // namespace

void toolbar_create(sheet_window& window) {
  // Asking for the part is what builds it, so its result is not needed here.
  window_part_get<toolbar>(window);
}

}  // namespace norvu::inline ui

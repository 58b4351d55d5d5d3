/*
 * Groups the three option menus that choose a font, and moves a font into and out of them as a
 * whole. The order chosen at construction governs both the creation of the menus and the row
 * handed to form_arrange_table, so the two agree.
 */
#pragma once

#include <string>

#include "engine/graphs/graph_def.h"
#include "ui/dialogs/option_choices.h"
#include "ui/graphs/dialogs/form_table.h"

namespace norvu::inline ui {

/// Whether the size menu comes before the style menu, in the order of creation and of the row.
enum class font_menu_order { style_first, size_first };

/// The option menus `stem`Family, `stem`Style and `stem`Size.
class font_menus {
 public:
  font_menus(Widget form, const std::string& stem, default_button offer = default_button::with,
             font_menu_order order = font_menu_order::style_first)
      : order_{order}, family_{form, stem + "Family", font_family_choices(offer)} {
    // Style and size are assigned in the body because members are initialised in the fixed order
    // of their declaration, while here the order depends on the argument. The family menu comes
    // first either way.
    const auto make_style = [&] { style_ = {form, stem + "Style", font_style_choices(offer)}; };
    const auto make_size = [&] { size_ = {form, stem + "Size", font_size_choices(offer)}; };
    if (order == font_menu_order::size_first) {
      make_size();
      make_style();
    } else {
      make_style();
      make_size();
    }
  }

  table_row row() const {
    if (order_ == font_menu_order::size_first) return {family_, size_, style_};
    return {family_, style_, size_};
  }

  template <class Code>
  void set(const graph_font<Code>& font) const {
    family_.set(font.family);
    style_.set(font.style);
    size_.set(font.size);
  }

  template <class Code>
  void store(graph_font<Code>& font) const {
    // Replaces all three parts at once, in the order of the font's members, which does not depend
    // on order_.
    font = {family_.get(), style_.get(), size_.get()};
  }

 private:
  font_menu_order order_;
  option_button_group family_;
  option_button_group style_;
  option_button_group size_;
};

}  // namespace norvu::inline ui

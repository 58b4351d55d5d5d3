#pragma once

#include <string>

#include "engine/graphs/graph_def.h"
#include "ui/dialogs/option_choices.h"
#include "ui/graphs/dialogs/form_table.h"

namespace norvu::inline ui {

/// The option menus `stem`Family, `stem`Style and `stem`Size.
class font_menus {
 public:
  font_menus(Widget form, const std::string& stem, default_button offer = default_button::with)
      : family_{form, stem + "Family", font_family_choices(offer)},
        style_{form, stem + "Style", font_style_choices(offer)},
        size_{form, stem + "Size", font_size_choices(offer)} {}

  table_row row() const { return {family_, style_, size_}; }

  template <class Code>
  void set(const graph_font<Code>& font) const {
    family_.set(font.family);
    style_.set(font.style);
    size_.set(font.size);
  }

  template <class Code>
  void store(graph_font<Code>& font) const {
    font = {family_.get(), style_.get(), size_.get()};
  }

 private:
  option_button_group family_;
  option_button_group style_;
  option_button_group size_;
};

}  // namespace norvu::inline ui

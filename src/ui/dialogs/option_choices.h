#pragma once

// The choices that several menus and dialogs offer. Their codes are those of `cell_attrs`.

#include "ui/dialogs/option_group.h"

namespace norvu::inline ui {

/// Whether a choice includes "Default", whose code is 0.
enum class default_button { without, with };

/// The built-in families, and the user fonts that the resources offer.
option_choices font_family_choices(default_button offer);
option_choices font_size_choices(default_button offer);
option_choices font_style_choices(default_button offer);
option_choices underline_choices(default_button offer);
option_choices justify_choices(default_button offer);
option_choices wrap_choices(default_button offer);
option_choices format_choices(default_button offer);
option_choices places_choices();
option_choices case_order_choices();
option_choices accent_order_choices();

/// An option menu of as many colours as the setting DialogColors says: swatches, or labels on a
/// monochrome screen.
option_button_group color_option_menu_create(Widget parent, std::string_view name,
                                             default_button offer, const arg_list& args = {},
                                             const choice_action& on_choice = {});

}  // namespace norvu::inline ui

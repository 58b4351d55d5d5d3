/*
 * Builds the lists of button names and codes from which option menus and pulldowns are made. The
 * lists are plain data, created anew by each call; after_default and below_default put the default
 * in front of a list, or leave it out, as the caller asks. The colour menu goes further and
 * creates the widgets, with swatches that are drawn on first use and then shared by later menus.
 */
#include "ui/dialogs/option_choices.h"

#include <fmt/core.h>

#include <array>

#include "engine/base/collation.h"
#include "engine/sheet/attributes.h"
#include "ui/settings/app_settings.h"
#include "ui/settings/sheet_colors.h"
#include "ui/toolkit/application.h"

namespace norvu::inline ui {

namespace {

// The empty name is what marks a separator: option_button_group draws a line for it and gives it
// no button, so its code 0 does not clash with that of the default.
const option_choice separator;

/// `choices`, behind `lead` when the default is on offer.
option_choices after_default(default_button offer, option_choices lead,
                             const option_choices& choices) {
  // Without the default the whole lead goes, including any separators in it, so the remaining list
  // does not start with a stray line.
  if (offer == default_button::without) return choices;
  lead.insert(lead.end(), choices.begin(), choices.end());
  return lead;
}

option_choices below_default(default_button offer, const option_choices& choices) {
  return after_default(offer, {{"defaultB", 0}, separator}, choices);
}

// Returns a pixmap that the caller owns. It has the default depth of the screen, and is filled
// completely because the contents of a new pixmap are undefined.
Pixmap create_swatch(Pixel pixel) {
  constexpr unsigned width = 30;
  constexpr unsigned height = 15;
  Display* display = top_display();
  const Pixmap swatch = XCreatePixmap(display, RootWindowOfScreen(top_screen()), width, height,
                                      DefaultDepthOfScreen(top_screen()));
  GC gc = XCreateGC(display, swatch, 0, nullptr);
  XSetForeground(display, gc, pixel);
  XFillRectangle(display, swatch, gc, 0, 0, width, height);
  XFreeGC(display, gc);
  return swatch;
}

Pixmap color_swatch(int color) {
  // Indexed by the colour number itself, hence the extra element. The array starts as None, which
  // means not drawn yet; a swatch is kept for the rest of the process, since menus go on using it.
  // A colour outside 0 to max_color makes at() throw.
  static std::array<Pixmap, max_color + 1> swatches{};
  Pixmap& swatch = swatches.at(color);
  if (swatch == None) swatch = create_swatch(resource_color_pixel(color));
  return swatch;
}

}  // namespace

option_choices font_family_choices(default_button offer) {
  option_choices choices{separator,          {"courierB", 1},    {"timesB", 2},
                         {"helveticaB", 3},  {"souvenirB", 4},   {"lubalinB", 5},
                         {"schoolbookB", 6}, {"avantgardeB", 7}, {"symbolB", 8}};
  for (int index = 0; index < user_font_count; ++index) {
    // Fonts that are not offered leave a gap, so the others keep their codes: if just the third is
    // offered, the list gains "userFont3B" with first_user_font_family + 2.
    if (app_settings().user_font_offered.at(index)) {
      choices.emplace_back(fmt::format("userFont{}B", index + 1), first_user_font_family + index);
    }
  }
  return below_default(offer, choices);
}

option_choices font_size_choices(default_button offer) {
  return below_default(
      offer, {separator, {"8B", 1}, {"10B", 2}, {"12B", 3}, {"14B", 4}, {"18B", 5}, {"24B", 6}});
}

option_choices font_style_choices(default_button offer) {
  using enum cell_font_style;
  return below_default(
      offer,
      {{"normalB", normal}, {"boldB", bold}, {"italicB", italic}, {"boldItalicB", bold_italic}});
}

option_choices underline_choices(default_button offer) {
  using enum cell_underline;
  return after_default(offer, {{"underlineDefB", sheet_default}},
                       {{"underlineOffB", off}, {"underlineOnB", on}, {"underlineDoubleB", twice}});
}

option_choices justify_choices(default_button offer) {
  using enum cell_justification;
  return below_default(
      offer, {{"autoB", automatic}, {"rightB", right}, {"leftB", left}, {"centerB", centre}});
}

option_choices wrap_choices(default_button offer) {
  using enum cell_wrap;
  return after_default(offer, {{"wrapDefB", sheet_default}}, {{"wrapOffB", off}, {"wrapOnB", on}});
}

option_choices format_choices(default_button offer) {
  using enum cell_format;
  option_choices choices{{"percentFmtB", percent},  {"commaFmtB", comma}, {"dollarsFmtB", dollars},
                         {"floatFmtB", scientific}, {"fixedFmtB", fixed}, {"generalFmtB", general}};
  // The default stands in the middle of this list, between two separators, and not at its head. An
  // option_button_group made from the list therefore starts at percent, its first button, until a
  // code is set.
  const option_choices others =
      after_default(offer, {separator, {"defaultFmtB", sheet_default}, separator},
                    {{"timeFmtB", hh_mm_ss},
                     {"dateFmtB", mm_dd_yy},
                     {"dmyFmtB", dd_mmm_yy},
                     {"dmFmtB", dd_mmm},
                     {"myFmtB", mmm_yy},
                     {"ymdFmtB", yy_mm_dd},
                     {"dmydFmtB", dd_mm_yy},
                     {"hiddenFmtB", hidden},
                     {"hexFmtB", hex},
                     {"logicFmtB", logic},
                     {"textFmtB", text}});
  choices.insert(choices.end(), others.begin(), others.end());
  return choices;
}

option_choices places_choices() {
  option_choices choices;
  // The bound is included, which gives max_places + 1 choices, from "pl0B" on.
  for (int places = 0; places <= max_places; ++places) {
    choices.emplace_back(fmt::format("pl{}B", places), places);
  }
  return choices;
}

option_choices case_order_choices() {
  using enum case_order;
  return {{"lowerLastB", byte_order}, {"lowerAfterB", adjacent}, {"lowerWithB", ignored}};
}

option_choices accent_order_choices() {
  using enum accent_order;
  return {{"accentLastB", byte_order}, {"accentAfterB", adjacent}, {"accentWithB", ignored}};
}

option_button_group color_option_menu_create(Widget parent, std::string_view name,
                                             default_button offer, const arg_list& args,
                                             const choice_action& on_choice) {
  constexpr int column_length = 16;
  const int count = app_settings().dialog_colors;
  option_choices colors;
  // Colours count from 1 because code 0 is the default. On a colour screen the setting must not
  // exceed max_color, or color_swatch throws.
  for (int color = 1; color <= count; ++color) {
    colors.emplace_back(fmt::format("col{}B", color), color);
    if (!screen_is_monochrome()) colors.back().picture = color_swatch(color);
  }

  option_button_group group{parent, name, after_default(offer, {{"defaultB", 0}}, colors), args,
                            on_choice};
  // A long menu is folded into columns: 15 colours stay in one, 16 give 16 / 16 + 1 = 2, and 40
  // give 40 / 16 + 1 = 3. The extra column takes the remainder of the division and the default
  // button.
  if (count >= column_length) {
    set_values(group.pulldown(),
               {{XmNpacking, XmPACK_COLUMN}, {XmNnumColumns, count / column_length + 1}});
  }
  return group;
}

}  // namespace norvu::inline ui

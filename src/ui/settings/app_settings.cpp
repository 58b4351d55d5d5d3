/*
 * Reads the X resources into the one app_resources object behind app_settings, and into stores
 * kept elsewhere: user fonts, printer list, address notation and graph defaults. settings_read
 * runs the readers one after the other. The print font is taken from the sheet presets, so these
 * have to be read before it.
 */
#include "ui/settings/app_settings.h"

#include <fmt/core.h>
#include <unistd.h>

#include <climits>
#include <cstdio>

#include "engine/sheet/address.h"
#include "files/print/font_metrics.h"
#include "files/print/print.h"
#include "files/printer_list.h"
#include "ui/settings/resource_readers.h"
#include "ui/settings/sheet_colors.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/fonts.h"

namespace norvu::inline ui {

namespace {

using namespace font_families;
using namespace font_styles;

constexpr int min_dialog_colors = 2;

/// Found from the program's own place, so that an installed tree can be moved.
std::string installed_help_file() {
  std::string program(PATH_MAX, '\0');
  // readlink writes no terminating null and returns the length, or -1 when it fails. The resize
  // cuts the buffer to that length, with -1 taken as 0.
  const ssize_t length = readlink("/proc/self/exe", program.data(), program.size());
  program.resize(static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
  // Keeps everything up to the last slash: /opt/bin/norvu gives
  // /opt/bin/../share/norvu/norvu-help.html. For an empty path rfind finds nothing, and npos + 1
  // wraps to 0, which leaves a path relative to the working directory.
  return program.substr(0, program.rfind('/') + 1) + "../share/norvu/norvu-help.html";
}

Pixel read_color(const std::string& name) {
  return color_alloc(resource_string(name), white_pixel());
}

help_settings read_help_settings() {
  const auto font = [](const std::string& element, int style, int size) {
    // The suffix replaces the usual Family, so the text font is read from helpTextFont,
    // helpTextStyle and helpTextSize.
    return resource_font("help" + element, {times, style, size}, "Font");
  };
  const std::string file = resource_string("helpFile");
  return {.file = file.empty() ? installed_help_file() : file,
          .text_font = font("Text", normal, font_size_of_points(12)),
          .heading_fonts = {font("Head1", normal, font_size_of_points(24)),
                            font("Head2", bold, font_size_of_points(18)),
                            font("Head3", normal, font_size_of_points(18)),
                            font("Head4", bold, font_size_of_points(14)),
                            font("Head5", normal, font_size_of_points(14)),
                            font("Head6", bold, font_size_of_points(12))},
          .fixed_font = font("Fixed", normal, font_size_of_points(12)),
          .foreground = read_color("helpForeground"),
          .background = read_color("helpBackground"),
          .hotspot = read_color("helpHotspot")};
}

void read_user_font(const std::string& stem, int family) {
  // Courier stands in when the resource names no known family.
  const int fallback = family_setting(resource_string(stem + "Fallback"), courier);
  int style = normal;
  // The order of these names must follow the style codes, which count up from normal. The step at
  // the end of the loop is taken even for a style with no resources, or the later ones would land
  // on the wrong code.
  for (const char* style_name : {"Normal", "Bold", "Italic", "BoldItalic"}) {
    const std::string names = resource_string(stem + style_name);
    if (!names.empty()) font_set_names(family, style, names, fallback);
    const std::string metrics = resource_string(stem + style_name + "PSmetrics");
    if (!metrics.empty()) ps_load_afm(family, style, metrics);
    ++style;
  }
}

void read_fonts(app_resources& settings) {
  font_enable_fallbacks(resource_flag("fontFallbacks", true));
  for (int i = 0; i < user_font_count; ++i) {
    const std::string stem = fmt::format("userFont{}", i + 1);
    settings.user_font_offered[i] = resource_flag(stem, false);
    // Stems userFont1 to userFont7 go with families 9 to 15, the places that family_setting gives
    // to User1 to User7.
    read_user_font(stem, first_user_font_family + i);
  }
}

void read_colors(app_resources& settings) {
  // On a monochrome screen the three colour resources are not read at all, and the selection is
  // black on white.
  const bool monochrome = screen_is_monochrome();
  settings.cursor_color = monochrome ? black_pixel() : read_color("cursorColor");
  settings.select_foreground = monochrome ? black_pixel() : read_color("selectForeground");
  settings.select_background = monochrome ? white_pixel() : read_color("selectBackground");

  // Text without a number counts as 0 and is raised to two colours.
  settings.dialog_colors = resource_integer("DialogColors", min_dialog_colors, max_color);
  // The calls are made for their effect on the sheet colours, so the pixels returned are dropped.
  // Colour indexes start at 1.
  for (int index = 1; index <= settings.dialog_colors; ++index) resource_color_pixel(index);
}

void read_window_settings(app_resources& settings) {
  // sscanf leaves alone what it cannot match. The text 40,60 sets both, 40 sets only x, and an
  // empty text keeps the position as it was.
  std::sscanf(resource_string("position").c_str(), "%5d,%5d", &settings.position_x,
              &settings.position_y);
  // Clamped to at least one row, which is also what a missing number gives.
  settings.rows = resource_integer("rows", 1, max_row);
  settings.columns = resource_integer("columns", 1, max_col);
  settings.menu_active = resource_flag("menuActive", true);
  settings.tool_bar = resource_flag("toolBar", true);
  settings.popup_menu = resource_flag("popupMenu", true);
  settings.window_auto_resize = resource_flag("windowAutoResize", true);
  settings.smart_edit = resource_flag("smartEdit", true);
  settings.sun_keyboard = resource_flag("sunKeyboard", false);
}

}  // namespace

app_resources& app_settings() {
  // Made at the first call and shared from then on, so a later change through the reference is
  // seen by every caller.
  static app_resources settings;
  return settings;
}

void settings_read() {
  app_resources& settings = app_settings();
  read_window_settings(settings);
  read_colors(settings);
  read_fonts(settings);
  settings.sheet = sheet_presets_read();
  settings.help = read_help_settings();
  settings.connect = resource_letter(
      "connect", {{"a", connect_mode::accept}, {"l", connect_mode::lock}}, connect_mode::refuse);
  settings.instance_name = fmt::format("Norv V{}", program_version);

  const cell_attrs& cell = settings.sheet.cell_defaults;
  // Needs settings.sheet, filled above. Read earlier, it would copy the cell font of an empty
  // preset.
  print_font() = {cell.font_family, static_cast<int>(cell.font_style), cell.font_size};
  printer_list_set(resource_string("printers"));
  notation_set({.lower_case = resource_flag("displayLowerCase", false),
                .at_sign = resource_flag("displayAtSign", false)});
  graph_defaults_read();
}

}  // namespace norvu::inline ui

#pragma once

// The defaults of the whole run: read once from the X resources, then overridden by the command
// line. A new sheet copies its own from here.

#include <X11/Intrinsic.h>

#include <array>
#include <string>

#include "engine/sheet/page_options.h"
#include "engine/sheet/print_options.h"
#include "engine/sheet/settings.h"
#include "files/program_version.h"
#include "ui/toolkit/fonts.h"

namespace norvu::inline ui {

/// What the program answers to a host that asks for a connection.
enum class connect_mode { refuse, accept, lock };

/// What a new sheet starts with.
struct sheet_presets {
  cell_attrs cell_defaults;
  color_pair unprotected_colors;
  highlight errors;
  highlight negatives;
  highlight constraints;
  int column_characters = 0;
  /// Kept for the resource files that set it; a row's height comes from the cell font.
  int row_lines = 1;
  bool grid_lines = true;
  int grid_color = 0;
  auto_move move_after_entry = auto_move::off;
  bool check_protection = false;
  bool check_constraints = false;
  recalc_mode mode = recalc_mode::automatic;
  recalc_method method = recalc_method::as_needed;
  int iteration_limit = 0;
  case_order cases = {};
  accent_order accents = {};
  copy_options copying;
  import_options importing;
  new_graph_options new_graphs;
  page_options page;
  print_options print;
};

struct help_settings {
  std::string file;
  font_choice text_font;
  std::array<font_choice, 6> heading_fonts;
  font_choice fixed_font;
  Pixel foreground = 0;
  Pixel background = 0;
  Pixel hotspot = 0;
};

inline constexpr int first_user_font_family = 9;
inline constexpr int user_font_count = 7;

struct app_resources {
  sheet_presets sheet;
  help_settings help;

  /// What the main pane shows at start-up.
  int rows = 1;
  int columns = 1;
  int position_x = 0;
  int position_y = 0;

  Pixel cursor_color = 0;
  Pixel select_foreground = 0;
  Pixel select_background = 0;
  /// How many colours the colour menus offer: 2 to 63.
  int dialog_colors = 2;
  /// Whether the font menus offer family `first_user_font_family` + i, as "userFont<i + 1>B".
  std::array<bool, user_font_count> user_font_offered{};

  bool menu_active = true;
  bool tool_bar = true;
  bool popup_menu = true;
  bool window_auto_resize = true;
  bool smart_edit = true;
  bool sun_keyboard = false;

  connect_mode connect = connect_mode::refuse;
  /// The name under which hosts find this run.
  std::string instance_name;
};

app_resources& app_settings();

/// Fills `app_settings`, the sheet colours, the user fonts, the printer list, the notation of
/// addresses and the default graph from the resources. Called once, after `toolkit_init`.
void settings_read();

/// The part of `settings_read` that fills `graph_defaults_get`.
void graph_defaults_read();

}  // namespace norvu::inline ui

#include "ui/window_sheet.h"

#include <algorithm>

#include "engine/display/overflow.h"
#include "engine/edit/undo.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "engine/sheet/view_damage.h"
#include "ui/entry/edit_line.h"
#include "ui/grid/pane_layout.h"
#include "ui/grid/scroll.h"
#include "ui/grid/selection.h"
#include "ui/grid/view.h"
#include "ui/settings/app_settings.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/brushes.h"
#include "ui/window/chart_port.h"
#include "ui/window/host_port.h"
#include "ui/window/line_sizes.h"
#include "ui/window/sheet_window.h"
#include "ui/window/view_metrics.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

constexpr font_choice standard_font{.family = font_families::courier,
                                    .style = font_styles::normal,
                                    .size = font_size_of_points(12)};

/// What a row of the default height has besides its line of text.
constexpr int default_row_margin = 7;

void apply_presets(sheet_id sheet, const sheet_presets& presets) {
  for (const attr_kind kind : all_attr_kinds) {
    sheet_set_cell_default(sheet, kind, attr_get(presets.cell_defaults, kind));
  }
  sheet_set_unprotected_colors(sheet, presets.unprotected_colors);
  sheet_set_highlight(sheet, highlight_kind::error, presets.errors);
  sheet_set_highlight(sheet, highlight_kind::negative, presets.negatives);
  sheet_set_highlight(sheet, highlight_kind::constraint, presets.constraints);
  sheet_set_grid_lines(sheet, presets.grid_lines);
  sheet_set_grid_color(sheet, presets.grid_color);
  sheet_set_auto_move(sheet, presets.move_after_entry);
  sheet_set_protection(sheet, presets.check_protection);
  sheet_set_constraint_check(sheet, presets.check_constraints);
  sheet_set_recalc_mode(sheet, presets.mode);
  sheet_set_recalc_method(sheet, presets.method);
  sheet_set_iteration_limit(sheet, presets.iteration_limit);
  sheet_set_case_order(sheet, presets.cases);
  sheet_set_accent_order(sheet, presets.accents);
  sheet_set_copy_options(sheet, presets.copying);
  sheet_set_import_options(sheet, presets.importing);
  sheet_set_new_graph_options(sheet, presets.new_graphs);
  sheet_set_page_options(sheet, presets.page);
  sheet_set_print_options(sheet, presets.print);
}

void measure_fonts(sheet_window& window) {
  XFontStruct& cells = cell_font(sheet_get_cell_defaults(window.sheet));
  XFontStruct& standard = font_get(standard_font.family, standard_font.style, standard_font.size);
  window.metrics = {.char_width = std::max(text_width(cells, "0"), 1),
                    .line_height = std::max(font_line_height(cells), 1),
                    .baseline = cells.ascent + cell_top_margin,
                    .standard_char_width = text_width(standard, "0"),
                    .standard_line_height = font_line_height(standard)};
}

void set_default_pixels(sheet_window& window, sheet_axis axis, int pixels) {
  sheet_set_default_size(window.sheet, axis, pixels_to_size(window, axis, pixels));
}

/// Ends whatever in the window refers to the present sheet.
void release_sheet(sheet_window& window) {
  if (!window.interaction.idle()) edit_cancel(window);
  sel_clear(window);
  for_each_pane(window, view_close);
  if (window.panes[0].titles_locked()) pane_unlock_titles(window.panes[0]);
  chart_windows().close_all(window);
  XtUnmanageChild(window.widgets.message_dialog);
  XtUnmanageChild(window.widgets.connection_dialog);
}

}  // namespace

void window_apply_settings(sheet_window& window) {
  const sheet_presets& presets = app_settings().sheet;
  apply_presets(window.sheet, presets);
  measure_fonts(window);
  set_default_pixels(window, sheet_axis::column,
                     presets.column_characters * window.metrics.char_width + 2 * cell_text_margin);
  set_default_pixels(window, sheet_axis::row, window.metrics.line_height + default_row_margin);
}

void window_apply_font(sheet_window& window) {
  measure_fonts(window);
  brushes_set_header_font(window);
  window_layout_panes(window);
  span_mark_all(window.sheet);
  span_refresh(window.sheet);
  // Painted with the flush at the end of the event or request, once with whatever comes with it.
  damage_all(window.sheet);
  pane_announce_view(window.panes[0]);
}

void window_new_sheet(sheet_window& window) {
  release_sheet(window);
  const sheet_id old_sheet = window.sheet;
  sheet_destroy(old_sheet);
  window.sheet = sheet_create();
  window.paint_suppressed = false;
  window_apply_settings(window);
  hosts().sheet_replaced(old_sheet, window.sheet);

  window_set_file(window, "");
  window.parts.notify(&window_part::sheet_replaced);
  window_apply_font(window);
  pane_home(window.panes[0]);
  window_show_message(window, "");
  window_start_unmodified(window);
  hosts().sheet_shown(window.sheet, window.panes[0].visible());
}

void window_start_unmodified(sheet_window& window) {
  undo_drop(window.sheet);
  view_select_printer(window.sheet, "");
  sheet_set_modified(window.sheet, false);
}

void view_fonts_changed(sheet_id sheet) {
  if (sheet_window* window = window_of_sheet(sheet)) window_apply_font(*window);
}

}  // namespace norvu::inline ui

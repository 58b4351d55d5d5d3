/*
 * Creates the graphics contexts that a sheet window draws with and keeps the header fonts in step
 * with the sheet's default font size. `brushes_create` fills `window.brushes` in one assignment
 * and then adjusts two contexts for monochrome screens. `brushes_set_header_font` changes only the
 * three header records, so the brushes must exist by then.
 */
#include "ui/window/brushes.h"

#include <Xm/PushB.h>

#include "ui/settings/app_settings.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pictures.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

// What stands for the colours of the grid and the selection on a monochrome screen.
constexpr std::string_view grid_stipple[] = {"#.", ".#"};
constexpr std::string_view selection_stipple[] = {"...#", ".#.."};

XFontStruct& header_font(const sheet_window& window) {
  return font_get(font_families::helvetica, font_styles::bold,
                  sheet_get_cell_defaults(window.sheet).font_size);
}

GC color_gc(Pixel foreground, Pixel background) {
  XGCValues values{};
  values.foreground = foreground;
  values.background = background;
  // With graphics exposures on, each XCopyArea through this context would send back GraphicsExpose
  // or NoExpose events.
  values.graphics_exposures = False;
  return gc_create(GCForeground | GCBackground | GCGraphicsExposures, values);
}

void stipple(GC gc, picture_rows pattern, int style) {
  XSetStipple(top_display(), gc, picture_bitmap(pattern));
  // FillOpaqueStippled paints the gaps of the pattern in the background colour; FillStippled
  // leaves what is under them.
  XSetFillStyle(top_display(), gc, style);
}

/// Swaps black and white, whichever planes tell them apart.
GC inverting_gc() {
  XGCValues values{};
  values.function = GXinvert;
  // Only the planes in which the two pixels differ are flipped: 0 and 1 give mask 1, 0 and
  // 0xffffff give 24 planes. Drawing the same shape twice restores the screen.
  values.plane_mask = black_pixel() ^ white_pixel();
  return gc_create(GCFunction | GCPlaneMask, values);
}

}  // namespace

void brushes_create(sheet_window& window) {
  // The button serves only as a model: it is left unmanaged, so it does not appear, and its name
  // selects its resources.
  const auto header = [&](const char* model) {
    return gc_make(create_widget(XmCreatePushButton, window.widgets.form, model),
                   header_font(window));
  };
  const app_resources& settings = app_settings();
  const auto plain = [] { return color_gc(black_pixel(), white_pixel()); };
  // The empty mask leaves `scroll_copy` with X's defaults, graphics exposures among them, so a
  // copy through it reports parts whose source was covered.
  window.brushes = {.header = header("borderButton"),
                    .current_header = header("highlightButton"),
                    .title_header = header("titleButton"),
                    .cells = {.text = plain(), .fill = plain()},
                    .grid = plain(),
                    .selection = color_gc(settings.select_foreground, settings.select_background),
                    .cursor = color_gc(settings.cursor_color, white_pixel()),
                    .rubber_band = inverting_gc(),
                    .graph_copy = plain(),
                    .scroll_copy = gc_create(0, {})};
  if (screen_is_monochrome()) {
    stipple(window.brushes.grid, grid_stipple, FillOpaqueStippled);
    stipple(window.brushes.selection, selection_stipple, FillStippled);
  }
}

void brushes_set_header_font(sheet_window& window) {
  window_brushes& brushes = window.brushes;
  // Pointers, so that the window's own records change and not copies.
  for (gc_record* record : {&brushes.header, &brushes.current_header, &brushes.title_header}) {
    gc_set_font(*record, header_font(window));
  }
}

}  // namespace norvu::inline ui

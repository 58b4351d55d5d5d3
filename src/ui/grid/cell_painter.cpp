/*
 * Paints single positions of a pane, and the frame of the cursor. For a position it first gathers
 * what lies there, which may belong to a neighbour that runs across it, and then paints in layers:
 * graph or background, selection, grid lines, text. Text and graph are placed by the box of their
 * owner but cut to the box of the position, so positions painted one by one join to a whole. The
 * cursor's frame is a separate step and has to follow the painting of its cell, which would cover
 * it.
 */
#include "ui/grid/cell_painter.h"

#include <string>

#include "engine/display/cell_text.h"
#include "engine/display/overflow.h"
#include "engine/graphs/graph_def.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"
#include "ui/settings/sheet_colors.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/fonts.h"
#include "ui/window/chart_port.h"
#include "ui/window/sheet_window.h"
#include "ui/window/view_metrics.h"

namespace norvu::inline ui {

namespace {

/// How far inside its grid line the second line of a page break runs.
constexpr int page_break_gap = 2;
constexpr int double_underline_gap = 2;
/// The bar that warns of a number cut off.
constexpr int cut_mark_width = 3;

/// What lies on a position.
struct cell_content {
  // Set whenever `graph` or `text` is, so code that has found either may use it untested.
  const cell_rec* owner = nullptr;  ///< null when nothing does
  const graph_def* graph = nullptr;
  std::string text;
  cell_attrs look;
};

cell_attrs effective_attributes(sheet_id sheet, cell_address at) {
  return cell_attributes_apply_defaults(sheet, cell_get_attributes(sheet, at));
}

// An empty position still gets a look, as its background has to be painted. For a filled one the
// look comes with the text, from the owner, so a neighbour's colours carry over to the positions
// it covers.
cell_content content_at(sheet_id sheet, cell_address at) {
  cell_content content;
  cell_rec* cell = cell_lookup_owner(sheet, at);
  if (cell == nullptr || !cell->has_content()) {
    content.look = effective_attributes(sheet, at);
    return content;
  }
  content.text = cell_display_text(sheet, *cell, &content.look);
  content.graph = cell_shown_graph(sheet, *cell);
  content.owner = cell;
  return content;
}

/// The one of black and white that shows on a background of a monochrome screen.
Pixel monochrome_ink(int background) {
  return resource_color_pixel(background <= sheet_color::white ? sheet_color::black
                                                               : sheet_color::white);
}

pixel_rect cell_box(const sheet_window& window, const pane_region& region, cell_address at) {
  const line_slot column = strip_locate(window, region.columns, at.col);
  const line_slot row = strip_locate(window, region.rows, at.row);
  return {column.offset, row.offset, column.size, row.size};
}

/// The drawing of one position.
class cell_painter {
 public:
  // The content is held by reference and must outlive the painter. `box_` is declared before
  // `owner_box_` and so is set first, which the fallback for an empty position relies on.
  cell_painter(sheet_window& window, const pane_region& region, cell_address at,
               const cell_content& content)
      : window_{window},
        brushes_{window.brushes},
        area_{region.area},
        at_{at},
        content_{content},
        box_{cell_box(window, region, at)},
        owner_box_{content.owner != nullptr ? cell_box(window, region, content.owner->address())
                                            : box_} {}

  void paint() {
    // A graph without a picture yields false, and the position is then painted as one with
    // background and text.
    const bool shows_graph = content_.graph != nullptr && paint_graph();
    const bool selected = window_.selection.contains(at_);
    // On a colour screen a selected position without a graph gets the selection's fill alone; on a
    // monochrome one that fill goes on top of the background.
    if (!shows_graph && (!selected || screen_is_monochrome())) {
      paint_background(content_.look.colors.background);
    }
    if (selected) fill_rect(area_, brushes_.selection, box_);
    // The lines lie on the last pixels of the box, so they must follow the fills.
    for (const sheet_axis axis : both_axes) paint_grid_line(axis);
    if (!shows_graph && !content_.text.empty()) paint_text();
  }

 private:
  void paint_background(int color) {
    XSetForeground(XtDisplay(area_), brushes_.cells.fill, resource_color_pixel(color));
    fill_rect(area_, brushes_.cells.fill, box_);
  }

  bool paint_graph() {
    const pixel_size size = graph_pixel_size(window_, *content_.graph);
    const Pixmap picture = chart_windows().cell_pixmap(window_, content_.graph->number);
    if (picture == None) return false;

    // How far the position lies from the owner's corner, which is also where its part of the
    // picture starts.
    const int x = box_.x - owner_box_.x;
    const int y = box_.y - owner_box_.y;
    // For a graph 150 wide and a position 80 wide that lies 100 right of the owner, 50 columns are
    // copied and 30 show the sheet's default background. Past the end of the picture the result is
    // zero or negative, and nothing is copied.
    const int width = std::min(size.width - x, box_.width);
    const int height = std::min(size.height - y, box_.height);
    if (width < box_.width || height < box_.height) {
      paint_background(sheet_get_cell_defaults(window_.sheet).colors.background);
    }
    if (width > 0 && height > 0) {
      XCopyArea(XtDisplay(area_), picture, XtWindow(area_), brushes_.graph_copy, x, y, width,
                height, box_.x, box_.y);
    }
    return true;
  }

  /// The line under the cell for rows, and right of it for columns.
  void paint_grid_line(sheet_axis axis) {
    const sheet_id sheet = window_.sheet;
    const bool page_break = line_get_page_break(sheet, axis, at_.along(axis));
    // No grid line runs between two positions that the same owner covers. A page break is drawn
    // even there, and also when grid lines are off.
    const bool continues = content_.owner != nullptr && content_.owner->has_aliases &&
                           span_contains(sheet, *content_.owner, at_ + offset_along(axis, 1));
    if (!page_break && (continues || !sheet_get_grid_lines(sheet))) return;

    XSetForeground(XtDisplay(area_), brushes_.grid,
                   resource_color_pixel(sheet_get_grid_color(sheet)));
    const auto line = [&](int inset) {
      fill_rect(area_, brushes_.grid,
                axis == sheet_axis::row
                    ? pixel_rect{box_.x, box_.y + box_.height - 1 - inset, box_.width, 1}
                    : pixel_rect{box_.x + box_.width - 1 - inset, box_.y, 1, box_.height});
    };
    line(0);
    if (page_break) line(page_break_gap);
  }

  void paint_text() {
    const color_pair colors = content_.look.colors;
    XFontStruct& font = cell_font(content_.look);
    gc_set_font(brushes_.cells, font);
    // The clip is the position, while lines start from the owner's box, so a long text appears
    // slice by slice. Underlines and cut marks use the same context and are clipped too.
    gc_set_clip(brushes_.cells.text, box_);
    XSetForeground(XtDisplay(area_), brushes_.cells.text,
                   screen_is_monochrome() ? monochrome_ink(colors.background)
                                          : resource_color_pixel(colors.foreground));

    int baseline = owner_box_.y + cell_first_baseline(window_, font, owner_box_.height);
    int width = 0;
    for_each_line(content_.text, [&](std::string_view line) {
      width = text_width(font, line);
      paint_line(line, width, baseline, font.descent);
      baseline += font_line_height(font);
    });
    // `width` is now that of the last line. Marks are for numbers, because a number with digits
    // missing could be read as another one.
    if (content_.owner->value.is_number() && width > owner_box_.width) paint_cut_marks();
  }

  void paint_line(std::string_view line, int width, int baseline, int descent) {
    GC gc = brushes_.cells.text;
    const int x = line_start(width);
    XDrawString(XtDisplay(area_), XtWindow(area_), gc, x, baseline, line.data(),
                static_cast<int>(line.size()));

    const cell_underline underline = content_.look.underline;
    const int y = baseline + descent - 1;
    // Relies on `twice` being ordered after `on`, so that a double underline gets this line as
    // well. With a baseline of 30 and a descent of 4, the lines run at 33 and 35.
    if (underline >= cell_underline::on) fill_rect(area_, gc, {x, y, width + 1, 1});
    if (underline == cell_underline::twice) {
      fill_rect(area_, gc, {x, y + double_underline_gap, width + 1, 1});
    }
  }

  int line_start(int width) const {
    switch (content_.look.justification) {
      case cell_justification::left: return owner_box_.x + cell_text_margin;
      // A text wider than the box starts left of it and is cut at both ends: 100 in a box of 80
      // starts at -10.
      case cell_justification::centre: return owner_box_.x + owner_box_.width / 2 - width / 2;
      default: return owner_box_.x + owner_box_.width - width - cell_text_margin;
    }
  }

  // The marks stand where the text runs out of the box: at the right for left-justified text, at
  // the left for right-justified text, at both sides for centred text.
  void paint_cut_marks() {
    const cell_justification side = content_.look.justification;
    const auto mark = [&](int x) {
      fill_rect(area_, brushes_.cells.text, {x, box_.y, cut_mark_width, box_.height});
    };
    if (side == cell_justification::left || side == cell_justification::centre) {
      mark(box_.x + box_.width - cut_mark_width);
    }
    if (side == cell_justification::right || side == cell_justification::centre) mark(box_.x);
  }

  sheet_window& window_;
  window_brushes& brushes_;
  Widget area_;
  cell_address at_;
  const cell_content& content_;
  pixel_rect box_;
  pixel_rect owner_box_;
};

}  // namespace

void pane_draw_cell(pane& view, const pane_region& region, cell_address at) {
  // Tested before the content is fetched, so that no formula is computed for a position that can't
  // be painted. Without a realized widget there is no window to draw in.
  if (!region.contains(at) || !XtIsRealized(region.area)) return;

  sheet_window& window = *view.window;
  const sheet_id sheet = window.sheet;
  // Declared before the content, so it is released after the last use of the cell pointers which
  // that holds.
  const cell_pools_lock lock{sheet};
  const cell_content content = content_at(sheet, at);

  // While a formula waited for a host, that host may have scrolled the pane or replaced the sheet.
  if (window.sheet == sheet && region.contains(at))
    cell_painter{window, region, at, content}.paint();
}

void pane_draw_cursor(pane& view) {
  sheet_window& window = *view.window;
  const pane_region region = view.data_region();
  if (window.current_pane != &view || !region.contains(view.cursor)) return;
  if (!XtIsRealized(region.area)) return;

  Display* display = XtDisplay(region.area);
  if (screen_is_monochrome()) {
    const int background = effective_attributes(window.sheet, view.cursor).colors.background;
    XSetForeground(display, window.brushes.cursor, monochrome_ink(background));
  }
  const pixel_rect box = cell_box(window, region, view.cursor);
  for (const int inset : {0, 1}) {
    const int shrink = 2 * (inset + 1);
    // Xlib takes the sizes as unsigned, so a negative one would become huge.
    if (box.width < shrink || box.height < shrink) return;
    // XDrawRectangle covers one pixel more than the size it is given. In a box 60 wide the two
    // frames cover pixels 0 to 58 and 1 to 57, which leaves the grid line at 59 uncovered.
    XDrawRectangle(display, XtWindow(region.area), window.brushes.cursor, box.x + inset,
                   box.y + inset, box.width - shrink, box.height - shrink);
  }
}

}  // namespace norvu::inline ui

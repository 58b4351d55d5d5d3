/*
 * Builds graphics contexts from a widget's colour and pixmap resources, and draws boxes, bevels
 * and labels with them. `gc_make` reads the resources once, so later changes to the widget do not
 * reach the record. `draw_label_box` puts a button's look together from the smaller drawing
 * functions, which send their requests straight to the widget's window; the widget must therefore
 * be realized before it is drawn in.
 */
#include "ui/toolkit/gc_record.h"

#include <Xm/Xm.h>

#include <algorithm>
#include <vector>

#include "ui/toolkit/application.h"
#include "ui/toolkit/arg_list.h"
#include "ui/toolkit/fonts.h"

namespace norvu::inline ui {

namespace {

constexpr int box_inset_x = 2;
constexpr int box_inset_y = 1;
constexpr int box_shadow = 2;
constexpr int label_margin = 4;

/// Paints in one of the widget's colours, or with the tile that replaces that colour.
GC painting_gc(Widget model, const char* color, const char* tile) {
  XGCValues values{};
  values.foreground = get_value<Pixel>(model, color);
  values.background = get_value<Pixel>(model, XmNbackground);
  values.tile = get_value<Pixmap>(model, tile);
  values.fill_style = FillTiled;
  // A pixmap resource can hold either of two values that stand for "no tile".
  const bool tiled = values.tile != XmUNSPECIFIED_PIXMAP && values.tile != None;
  // X reads only the fields that the mask names. Without a tile its field is left out, as is the
  // fill style, and the context keeps X's default of solid painting in the foreground.
  return gc_create(GCForeground | GCBackground | (tiled ? GCTile | GCFillStyle : 0), values);
}

// The fields of an XRectangle have 16 bits, so the values must fit into them before they come
// here.
XRectangle x_rectangle(int x, int y, int width, int height) {
  return {static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(width),
          static_cast<unsigned short>(height)};
}

// For a box at x 10 of width 100 and a label 40 wide, left gives 14, center 40 and right 66.
int label_x(pixel_rect box, int label_width, label_alignment alignment) {
  switch (alignment) {
    case label_alignment::left: return box.x + label_margin;
    case label_alignment::center: return box.x + (box.width - label_width) / 2;
    case label_alignment::right: break;
  }
  return box.x + box.width - label_width - label_margin;
}

}  // namespace

GC gc_create(unsigned long mask, XGCValues values) {
  // X ties a context to the root and depth of the drawable it is made for, so this one suits
  // windows of the root window's depth.
  return XCreateGC(top_display(), RootWindowOfScreen(top_screen()), mask, &values);
}

gc_record gc_make(Widget model, XFontStruct& font) {
  XGCValues text{};
  text.foreground = get_value<Pixel>(model, XmNforeground);
  text.background = get_value<Pixel>(model, XmNbackground);
  text.font = font.fid;
  return {.font = &font,
          .text = gc_create(GCForeground | GCBackground | GCFont, text),
          .fill = painting_gc(model, XmNbackground, XmNbackgroundPixmap),
          .top_shadow = painting_gc(model, XmNtopShadowColor, XmNtopShadowPixmap),
          .bottom_shadow = painting_gc(model, XmNbottomShadowColor, XmNbottomShadowPixmap)};
}

// The pointer and the context must change together, since labels are measured with `record.font`
// but drawn with the font in `record.text`. A copy of the record shares the context but not the
// pointer.
void gc_set_font(gc_record& record, XFontStruct& font) {
  if (record.font == &font) return;
  record.font = &font;
  XSetFont(top_display(), record.text, font.fid);
}

void gc_set_clip(GC gc, pixel_rect box) {
  XRectangle clip = x_rectangle(box.x, box.y, box.width, box.height);
  // The origin is 0, 0, so the box counts in window coordinates. It replaces the former clip
  // instead of narrowing it.
  XSetClipRectangles(top_display(), gc, 0, 0, &clip, 1, Unsorted);
}

void draw_label_box(Widget area, const gc_record& record, std::string_view label, pixel_rect box,
                    label_alignment alignment, bool pressed) {
  // A box of 100 by 20 at 0, 0 leaves an inner one of 96 by 18 at 2, 1. The rim between them shows
  // the window's background.
  const pixel_rect inner{box.x + box_inset_x, box.y + box_inset_y, box.width - 2 * box_inset_x,
                         box.height - 2 * box_inset_y};
  clear_rect(area, box);
  fill_rect(area, record.fill, inner);

  const int width = text_width(*record.font, label);
  const int height = font_line_height(*record.font);
  // A label that is too wide or too high is left out, not cut off.
  if (width <= box.width && height <= box.height) {
    // X places text by its baseline, hence the ascent. In a box 20 high, a font with ascent 11 and
    // descent 3 leaves 3 pixels above, which puts the baseline at 14.
    XDrawString(XtDisplay(area), XtWindow(area), record.text, label_x(box, width, alignment),
                box.y + (box.height - height) / 2 + record.font->ascent, label.data(),
                static_cast<int>(label.size()));
  }
  // Swapping the two contexts makes the box look sunken. The bevel comes after the label, so it
  // stays on top.
  draw_shadow(area, pressed ? record.bottom_shadow : record.top_shadow,
              pressed ? record.top_shadow : record.bottom_shadow, box_shadow, inner);
}

void draw_shadow(Widget area, GC top_left, GC bottom_right, int thickness, pixel_rect box) {
  const auto [x, y, width, height] = box;
  std::vector<XRectangle> lit;
  std::vector<XRectangle> shaded;
  // Each pass adds one ring, further in than the last. Half the width and height limit the count,
  // so that opposite sides do not cross: a box 3 high gets one ring even for a thickness of 2.
  for (int i = 0; i < std::min({thickness, width / 2, height / 2}); ++i) {
    lit.push_back(x_rectangle(x, y + i, width - i, 1));
    lit.push_back(x_rectangle(x + i, y, 1, height - i));
    // The shaded strips start one pixel further in, which leaves the top right and bottom left
    // corner pixels to the lit side and gives the bevel slanted joints.
    shaded.push_back(x_rectangle(x + i + 1, y + height - i - 1, width - i - 1, 1));
    shaded.push_back(x_rectangle(x + width - i - 1, y + i + 1, 1, height - i - 1));
  }
  // Each pass adds two strips to both lists, so one count serves both.
  const int count = static_cast<int>(lit.size());
  XFillRectangles(XtDisplay(area), XtWindow(area), top_left, lit.data(), count);
  XFillRectangles(XtDisplay(area), XtWindow(area), bottom_right, shaded.data(), count);
}

void fill_rect(Widget area, GC gc, pixel_rect box) {
  // X takes sizes as unsigned numbers, so a negative one would become huge. `draw_label_box` can
  // produce it: a box 3 wide has an inner width of -1.
  if (box.width <= 0 || box.height <= 0) return;
  XFillRectangle(XtDisplay(area), XtWindow(area), gc, box.x, box.y, box.width, box.height);
}

void clear_rect(Widget area, pixel_rect box) {
  // To X, a size of 0 means "up to the window's edge".
  if (box.width <= 0 || box.height <= 0) return;
  XClearArea(XtDisplay(area), XtWindow(area), box.x, box.y, box.width, box.height, False);
}

}  // namespace norvu::inline ui

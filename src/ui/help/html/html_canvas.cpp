/*
 * Measures text for the layout and draws laid-out pages with Xlib. Both take their fonts from
 * `face_font`, so that the drawn text has the widths that the layout counted on. A `painter` gets
 * document coordinates and subtracts the scroll offset from each height as it draws.
 */
#include "ui/help/html/html_canvas.h"

#include <algorithm>

#include "ui/toolkit/arg_list.h"

namespace norvu::inline ui {

namespace {

// X measures arcs in 64ths of a degree.
constexpr int full_circle = 360 * 64;

XFontStruct& face_font(const html_look& look, const html_face& face) {
  // The styles 1 to 4 are normal, bold, italic and both.
  constexpr int bold_bit = 1;
  constexpr int italic_bit = 2;
  const font_choice& font = look.fonts.at(face.heading);
  // Less one, a style is a pair of bits, so the face can add to what the font has: an italic face
  // on bold style 2 gives bits 1 and 2, hence style 4.
  const int bits = (font.style - 1) | (face.bold ? bold_bit : 0) | (face.italic ? italic_bit : 0);
  // Fixed pitch changes only the family; size and style still come from the body or heading font.
  return font_get(face.fixed_pitch ? look.fonts.back().family : font.family, bits + 1, font.size);
}

/// Draws in the coordinates of the document.
struct painter {
  Display* display;
  Window window;
  GC gc;
  const html_look& look;
  int width;
  int scroll;

  void horizontal_line(int left, int right, int y) const {
    XDrawLine(display, window, gc, left, y - scroll, std::min(right, width), y - scroll);
  }

  void run(const html_run& run, const html_line& line) const {
    if (run.x > width) return;
    const int baseline = line.top + line.ascent;
    XSetFont(display, gc, face_font(look, run.style.face).fid);
    XSetForeground(display, gc, run.style.link.empty() ? look.foreground : look.link);
    XDrawString(display, window, gc, run.x, baseline - scroll, run.text.data(),
                static_cast<int>(run.text.size()));
    // The underline runs one pixel below the baseline, the strike line half a line height above
    // it.
    if (run.style.underline) horizontal_line(run.x, run.x + run.width, baseline + 1);
    if (run.style.strike) horizontal_line(run.x, run.x + run.width, baseline - line.height() / 2);
  }

  void marks(const html_line& line) const {
    // The last run may have left the link colour in the graphics context.
    XSetForeground(display, gc, look.foreground);
    if (line.rule_y) horizontal_line(html_margin, width - html_margin, *line.rule_y);
    if (line.bullet_x && *line.bullet_x <= width) {
      // For a line of height 16 and descent 4, the bullet is 8 wide and starts 4 below the top of
      // the line.
      const int diameter = line.height() / 2;
      XFillArc(display, window, gc, *line.bullet_x, line.top + diameter - line.descent - scroll,
               diameter, diameter, 0, full_circle);
    }
  }
};

}  // namespace

html_extent html_look_measure(const html_look& look, const html_face& face, std::string_view text) {
  XFontStruct& font = face_font(look, face);
  return {text_width(font, text), font.ascent, font.descent};
}

void html_page_draw(const html_page& page, const html_look& look, Widget canvas, int scroll,
                    XRectangle area) {
  Display* display = XtDisplay(canvas);
  const painter paint{display,
                      XtWindow(canvas),
                      XCreateGC(display, XtWindow(canvas), 0, nullptr),
                      look,
                      get_value<Dimension>(canvas, XmNwidth),
                      scroll};
  // Lines that are only partly inside the area are drawn whole; the clip keeps them from touching
  // the rest.
  XSetClipRectangles(display, paint.gc, 0, 0, &area, 1, Unsorted);
  // The area is in window coordinates: scrolled by 200, an area at 30 of height 50 asks for the
  // lines between 230 and 280.
  const int top = scroll + area.y;
  for (const html_line& line : html_page_lines_between(page, top, top + area.height)) {
    for (const html_run& run : line.runs) paint.run(run, line);
    paint.marks(line);
  }
  // The context is made anew for each call, so it must be freed here.
  XFreeGC(display, paint.gc);
}

}  // namespace norvu::inline ui

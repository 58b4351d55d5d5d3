#pragma once

// Everything that Norvu prints as PostScript is written through these routines. Callers work in
// points with y growing downward from the top of the page; y and heights are negated on output.

#include <string>
#include <string_view>

#include "files/print/color_table.h"
#include "files/print/font_metrics.h"

namespace norvu::inline files {

class file_replacement;

struct ps_rectangle {
  double x;
  double y;
  double width;
  double height;
};

enum class ps_color_mode { grey, color };

/// What holds for a whole document.
struct ps_setup {
  std::string title;  ///< the path of the file that will hold it
  ps_font font{};
  ps_color_mode color_mode = ps_color_mode::color;
  double page_width = 612;  ///< as oriented
  double page_height = 792;
  bool landscape = false;
};

/// A value of the interpreter's graphics state, and whether the interpreter is known to hold it.
template <class Value>
struct ps_state {
  Value value;
  bool in_effect = false;
};

/// A document being written.
struct ps_ctx {
  ps_setup setup;
  std::string created{};  ///< the date, as the header gives it
  std::string text{};     ///< what has not been handed to a file yet
  ps_state<ps_font> font{};
  ps_state<int> color{0};
  ps_state<double> line_width{1};
  int page_count = 0;
  struct {
    double min_x = 32000, min_y = 32000, max_x = -32000, max_y = -32000;
  } bounds{};
};

/// Starts a document with its header and prolog, in the colours of the print colour table.
ps_ctx ps_open(ps_setup setup);

/// Ends the document and returns its text.
std::string ps_close(ps_ctx& ps);

/// A long document goes to its file piece by piece, and is then ended there.
void ps_flush(ps_ctx& ps, file_replacement& file);
void ps_close(ps_ctx& ps, file_replacement& file);

/// Starts a page whose marks lie within the given edges.
void ps_page_begin(ps_ctx& ps, double left, double bottom, double right, double top);
void ps_page_end(ps_ctx& ps);

// The state setters write only what is not in effect already.

/// A font that cannot be printed is replaced as by `ps_printable_font`.
void ps_set_font(ps_ctx& ps, ps_font font);
/// An index outside 1..63 gives black.
void ps_set_color(ps_ctx& ps, int index);
void ps_set_line_width(ps_ctx& ps, double width);

/// Writes a colour (components 0..1) as operands, for `ps_poly` or `ps_color_patch`.
void ps_put_rgb(ps_ctx& ps, double red, double green, double blue);
/// Makes a colour (components 0..1) the current one.
void ps_set_rgb(ps_ctx& ps, double red, double green, double blue);

void ps_gsave(ps_ctx& ps);
/// Returns to the last `ps_gsave` or `ps_clip_rect`; each state setter then writes again.
void ps_restore(ps_ctx& ps);
inline void ps_grestore(ps_ctx& ps) {
  ps_restore(ps);
}
/// Makes each state setter write again. The values stay, and texts are still measured by them.
void ps_forget_state(ps_ctx& ps);

void ps_translate(ps_ctx& ps, double x, double y);
void ps_scale(ps_ctx& ps, double sx, double sy);
void ps_rotate(ps_ctx& ps, double degrees);
void ps_concat(ps_ctx& ps, double a, double b, double c, double d, double e, double f);

/// Shows the first line of `text` with its baseline starting at (x, y).
void ps_show(ps_ctx& ps, std::string_view text, double x, double y);
void ps_clip_show(ps_ctx& ps, std::string_view text, double x, double y, const ps_rectangle& clip);

void ps_line(ps_ctx& ps, double x1, double y1, double x2, double y2);
void ps_rect(ps_ctx& ps, const ps_rectangle& rectangle, bool fill);
/// Saves the graphics state and clips to the rectangle.
void ps_clip_rect(ps_ctx& ps, const ps_rectangle& rectangle);

void ps_marker(ps_ctx& ps, int marker);
void ps_line_style(ps_ctx& ps, int style);
void ps_set_line_cap(ps_ctx& ps, int cap);
void ps_set_line_join(ps_ctx& ps, int join);
void ps_set_line_width_int(ps_ctx& ps, int width);

void ps_moveto(ps_ctx& ps, double x, double y);
void ps_lineto(ps_ctx& ps, double x, double y);
void ps_curveto(ps_ctx& ps, double x1, double y1, double x2, double y2, double x3, double y3);
void ps_closepath(ps_ctx& ps);
void ps_stroke(ps_ctx& ps);

// A polygon is written as operands, its points and then their number, followed by what is to be
// done with it. `ps_poly` and `ps_color_patch` want a `ps_put_rgb` before the points.

void ps_put_point(ps_ctx& ps, double x, double y);
void ps_put_int(ps_ctx& ps, int number);
void ps_clip_path(ps_ctx& ps);
/// Fills in the current colour.
void ps_patch(ps_ctx& ps);
/// Fills in the given colour.
void ps_color_patch(ps_ctx& ps);
/// Fills in the given colour and outlines in the current one.
void ps_poly(ps_ctx& ps);

// Measures of the current font, in points.

/// Of the first line of `text`.
double ps_text_width(const ps_ctx& ps, std::string_view text);
double ps_font_ascent(const ps_ctx& ps);
double ps_font_descent(const ps_ctx& ps);
double ps_line_height(const ps_ctx& ps);
/// The same of a font that need not be the current one, for measuring before anything is written.
double ps_text_width(ps_font font, std::string_view text);
double ps_line_height(ps_font font);

struct ps_extent {
  int line_count;
  double width;
  double height;
};
ps_extent ps_text_extent(const ps_ctx& ps, std::string_view text);

/// The ascent of the font with which the document was opened.
double ps_initial_ascent(const ps_ctx& ps);

/// Appends the first line of `text` as it must stand between the parentheses of a string.
void ps_escape(std::string& out, std::string_view text);

}  // namespace norvu::inline files

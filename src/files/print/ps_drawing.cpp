/*
 * Turns drawing calls into PostScript text at the end of `ps.text`, mostly as operands followed by
 * a short procedure name from the prolog. Callers count y downwards from the origin, and the sign
 * of y is changed here as points are written. The context remembers the font, colour and line
 * width last set, so that repeated settings write nothing; whatever changes them behind its back
 * must clear `in_effect`. Text is measured from the font metrics, without the interpreter.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "files/print/postscript.h"
#include "files/print/ps_operands.h"

namespace norvu::inline files {

namespace {

constexpr double per_mille = 0.001;

/// The grey that looks as bright as the colour.
constexpr double grey_of(double red, double green, double blue) {
  // The weights add up to 1, so white stays 1, while pure green becomes 0.59.
  return 0.3 * red + 0.59 * green + 0.11 * blue;
}

void write_operator(ps_ctx& ps, std::initializer_list<double> operands, std::string_view name) {
  ps_append_operands(ps.text, operands);
  ps.text += name;
  ps.text += '\n';
}

void write_numbered(ps_ctx& ps, std::string_view prefix, int number, char end) {
  ps.text += prefix;
  ps.text += std::to_string(number);
  ps.text += end;
}

void write_rectangle(ps_ctx& ps, const ps_rectangle& area, std::string_view name) {
  // The height is negated like y, so the procedures draw downwards from the top left corner.
  write_operator(ps, {area.width, -area.height, area.x, -area.y}, name);
}

void write_text_at(ps_ctx& ps, std::string_view text, double x, double y) {
  // Leaves the string and its point on the interpreter's stack for the procedure that the caller
  // writes next.
  ps.text += '(';
  ps_escape(ps.text, text);
  ps.text += ") ";
  ps_put_point(ps, x, y);
}

/// Records `value` as in effect; true when it was not before.
template <class Value>
bool change(ps_state<Value>& state, const Value& value) {
  // After `ps_forget_state` even an equal value counts as a change, because the interpreter may
  // hold another one.
  if (state.in_effect && state.value == value) return false;
  state = {value, true};
  return true;
}

const ps_face_measures& measures_of(ps_font font) {
  return ps_metrics(font.family, font.style).measures;
}

double in_points(int measure, ps_font font) {
  // Measures are thousandths of the point size: an ascender of 750 at 12 points gives 9.
  return measure * ps_point_size(font.size) * per_mille;
}

std::string_view first_line(std::string_view text) {
  return text.substr(0, text.find('\n'));
}

}  // namespace

void ps_append_operands(std::string& out, std::initializer_list<double> numbers) {
  constexpr int digits = 6;
  constexpr double largest = 1e30;
  for (const double number : numbers) {
    // NaN is caught first because `clamp` would let it through, and the clamp comes before the
    // cast because `float` cannot hold every `double`.
    const auto real =
        static_cast<float>(std::isnan(number) ? 0 : std::clamp(number, -largest, largest));
    // Six digits need at most 12 characters, as in `-1.23457e+30`, so the conversion always has
    // room.
    std::array<char, 16> text;
    const auto end = std::to_chars(text.begin(), text.end(), static_cast<double>(real),
                                   std::chars_format::general, digits);
    out.append(text.begin(), end.ptr);
    out += ' ';
  }
}

void ps_escape(std::string& out, std::string_view text) {
  for (const unsigned char c : first_line(text)) {
    // Always three octal digits, so that a digit after the character is not read as part of its
    // code: 0xE9 becomes `\351`.
    if (c < ' ' || c >= 0x80) {
      out += '\\';
      for (const int shift : {6, 3, 0}) out += static_cast<char>('0' + (c >> shift & 7));
      continue;
    }
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += static_cast<char>(c);
  }
}

void ps_set_font(ps_ctx& ps, ps_font font) {
  font = ps_printable_font(font);
  if (!change(ps.font, font)) return;
  // Family 1, style 2 and size 3 give `F123`, the name that `write_fonts` defines by joining the
  // three numbers. Style and size must be single digits for the two to agree.
  write_numbered(ps, "F", font.family * 100 + font.style * 10 + font.size, ' ');
}

void ps_set_color(ps_ctx& ps, int index) {
  // The prolog defines no procedure for entry 0 or for an index past the table, so these draw in
  // black.
  if (index < 1 || index >= static_cast<int>(color_table().size())) {
    ps_set_rgb(ps, 0, 0, 0);
  } else if (change(ps.color, index)) {
    write_numbered(ps, "C", index, ' ');
  }
}

void ps_set_line_width(ps_ctx& ps, double width) {
  if (change(ps.line_width, width)) write_operator(ps, {width}, "setlinewidth");
}

void ps_put_rgb(ps_ctx& ps, double red, double green, double blue) {
  // The colour is no longer a known entry of the table, so the next `ps_set_color` must write.
  ps.color.in_effect = false;
  // Writes operands only, three for colour and one for grey; the caller adds an operator that
  // takes as many.
  if (ps.setup.color_mode == ps_color_mode::color) {
    ps_append_operands(ps.text, {red, green, blue});
  } else {
    ps_append_operands(ps.text, {grey_of(red, green, blue)});
  }
}

void ps_set_rgb(ps_ctx& ps, double red, double green, double blue) {
  ps_put_rgb(ps, red, green, blue);
  ps.text += ps.setup.color_mode == ps_color_mode::color ? "SC\n" : "SG\n";
}

void ps_gsave(ps_ctx& ps) {
  ps.text += "gsave\n";
}

void ps_restore(ps_ctx& ps) {
  ps.text += "R\n";
  // The interpreter returns to the settings of the matching `gsave`, which are not recorded here,
  // so each must be written anew when next set.
  ps_forget_state(ps);
}

void ps_forget_state(ps_ctx& ps) {
  // The values themselves stay: text is still measured in the last font, and `ps_page_begin`
  // writes the last line width again.
  ps.font.in_effect = ps.color.in_effect = ps.line_width.in_effect = false;
}

void ps_translate(ps_ctx& ps, double x, double y) {
  write_operator(ps, {x, -y}, "translate");
}
void ps_scale(ps_ctx& ps, double sx, double sy) {
  write_operator(ps, {sx, sy}, "scale");
}
void ps_rotate(ps_ctx& ps, double degrees) {
  // The angle keeps its sign, so positive degrees turn counterclockwise on the paper.
  write_operator(ps, {degrees}, "rotate");
}

void ps_concat(ps_ctx& ps, double a, double b, double c, double d, double e, double f) {
  // The matrix goes out as given, without the change of sign that points get.
  ps.text += "[ ";
  write_operator(ps, {a, b, c, d, e, f}, "] concat");
}

void ps_show(ps_ctx& ps, std::string_view text, double x, double y) {
  write_text_at(ps, text, x, y);
  ps.text += "S\n";
}

void ps_clip_show(ps_ctx& ps, std::string_view text, double x, double y, const ps_rectangle& clip) {
  write_text_at(ps, text, x, y);
  // `CS` uses up the rectangle on top of the stack for its clip, then shows the string at the
  // point beneath, and undoes the clip itself.
  write_rectangle(ps, clip, "CS");
}

void ps_line(ps_ctx& ps, double x1, double y1, double x2, double y2) {
  // The end goes first, since `L` starts with a `moveto` that takes the point on top of the stack.
  write_operator(ps, {x2, -y2, x1, -y1}, "L");
}

void ps_rect(ps_ctx& ps, const ps_rectangle& rectangle, bool fill) {
  write_rectangle(ps, rectangle, fill ? "F" : "B");
}

void ps_clip_rect(ps_ctx& ps, const ps_rectangle& rectangle) {
  // `C` saves the graphics state before it clips, so a later `ps_restore` is needed to lift the
  // clip.
  write_rectangle(ps, rectangle, "C");
}

void ps_marker(ps_ctx& ps, int marker) {
  write_numbered(ps, "M", marker, '\n');
}
void ps_line_style(ps_ctx& ps, int style) {
  write_numbered(ps, "LS", style, '\n');
}

void ps_set_line_cap(ps_ctx& ps, int cap) {
  ps_put_int(ps, cap);
  ps.text += "setlinecap\n";
}

void ps_set_line_join(ps_ctx& ps, int join) {
  ps_put_int(ps, join);
  ps.text += "setlinejoin\n";
}

void ps_set_line_width_int(ps_ctx& ps, int width) {
  ps_put_int(ps, width);
  ps.text += "setlinewidth\n";
  // This width bypassed `change`, so the recorded one no longer tells what is in effect.
  ps.line_width.in_effect = false;
}

void ps_moveto(ps_ctx& ps, double x, double y) {
  write_operator(ps, {x, -y}, "moveto");
}
void ps_lineto(ps_ctx& ps, double x, double y) {
  write_operator(ps, {x, -y}, "lineto");
}

void ps_curveto(ps_ctx& ps, double x1, double y1, double x2, double y2, double x3, double y3) {
  write_operator(ps, {x1, -y1, x2, -y2, x3, -y3}, "curveto");
}

void ps_closepath(ps_ctx& ps) {
  ps.text += "closepath\n";
}
void ps_stroke(ps_ctx& ps) {
  ps.text += "stroke\n";
}

// For a path, push its points with this and then their count with `ps_put_int`. `GrPoly` and
// `GrColorPatch` also need the colour from `ps_put_rgb`, pushed before the points.
void ps_put_point(ps_ctx& ps, double x, double y) {
  ps_append_operands(ps.text, {x, -y});
}
void ps_put_int(ps_ctx& ps, int number) {
  write_numbered(ps, "", number, ' ');
}
void ps_clip_path(ps_ctx& ps) {
  ps.text += " GrClip\n";
}
void ps_patch(ps_ctx& ps) {
  ps.text += "GrPatch\n";
}
void ps_color_patch(ps_ctx& ps) {
  ps.text += "GrColorPatch\n";
}
void ps_poly(ps_ctx& ps) {
  ps.text += "GrPoly\n";
}

double ps_text_width(const ps_ctx& ps, std::string_view text) {
  return ps_text_width(ps.font.value, text);
}

double ps_text_width(ps_font font, std::string_view text) {
  const ps_face_measures& measures = measures_of(font);
  double width = 0;
  // Stops at the first line end, as `ps_escape` does, so the width is that of the text shown.
  for (const unsigned char c : first_line(text)) width += measures.widths[c];
  return width * ps_line_height(font) * per_mille;
}

double ps_font_ascent(const ps_ctx& ps) {
  return in_points(measures_of(ps.font.value).ascender, ps.font.value);
}

double ps_font_descent(const ps_ctx& ps) {
  return in_points(-measures_of(ps.font.value).descender, ps.font.value);
}

double ps_initial_ascent(const ps_ctx& ps) {
  return in_points(measures_of(ps.setup.font).ascender, ps.setup.font);
}

double ps_line_height(const ps_ctx& ps) {
  return ps_line_height(ps.font.value);
}

double ps_line_height(ps_font font) {
  return ps_point_size(font.size);
}

ps_extent ps_text_extent(const ps_ctx& ps, std::string_view text) {
  ps_extent extent{};
  // With `<=`, empty text counts as one line, and a line end at the close of the text adds an
  // empty one: `a\n` has two.
  for (std::size_t start = 0; start <= text.size(); ++extent.line_count) {
    const std::string_view line = first_line(text.substr(start));
    extent.width = std::max(extent.width, ps_text_width(ps, line));
    start += line.size() + 1;
  }
  extent.height = extent.line_count * ps_line_height(ps);
  return extent;
}

}  // namespace norvu::inline files

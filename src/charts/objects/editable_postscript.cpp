// Drawing objects as components that a drawing editor can read back: PostScript with "%I" comments.

#include <fmt/core.h>

#include "charts/objects/clip.h"
#include "charts/objects/contour.h"
#include "charts/objects/display_list.h"
#include "charts/objects/link.h"
#include "charts/objects/surface.h"
#include "charts/objects/text.h"
#include "files/print/font_metrics.h"

namespace norvu::inline charts {

namespace {

/// The faces are normal, bold, italic and bold italic.
struct editor_family {
  std::string_view names[ps_style_count];
  // Families listed without a name of their own appear in the pattern as helvetica.
  std::string_view x_family = "helvetica";
  char x_slant = 'o';
};

// The entry at n - 1 belongs to family number n, so the order must follow the numbering of the
// built-in families.
constexpr editor_family editor_families[ps_builtin_family_count] = {
    {{"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"}, "courier"},
    {{"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"}, "times", 'i'},
    {{"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"}},
    {{"Souvenir-Light", "Souvenir-Demi", "Souvenir-LightItalic", "Souvenir-DemiItalic"}},
    {{"Lubalingraph-Book", "Lubalingraph-Demi", "Lubalingraph-BookOblique",
      "Lubalingraph-DemiOblique"}},
    {{"NewCenturySchlbk-Roman", "NewCenturySchlbk-Bold", "NewCenturySchlbk-Italic",
      "NewCenturySchlbk-BoldItalic"}},
    {{"Avantgarde-Book", "Avantgarde-Demi", "Avantgarde-BookOblique", "Avantgarde-DemiOblique"}},
    {{"Symbol", "Symbol", "Symbol", "Symbol"}, "symbol"},
};

/// The editor knows no user fonts; they are written in the first family.
void write_font(std::string& out, chart_font font) {
  // Families and styles count from 1, hence the subtractions. A number past the built-in families
  // takes entry 0.
  const editor_family& family =
      editor_families[font.family <= ps_builtin_family_count ? font.family - 1 : 0];
  // Odd faces are bold, and those from 2 on are slanted. Style 4 of Times is face 3, which gives
  // "*-times-bold-i-*-140-*" and /Times-BoldItalic. The symbol family has a single face, so its
  // style is ignored.
  const int face = font.family == ps_symbol_family ? 0 : font.style - 1;
  out += fmt::format("%I f *-{}-{}-{}-*-140-*\n/{} 14 SetF\n", family.x_family,
                     face % 2 == 1 ? "bold" : "medium", face >= 2 ? family.x_slant : 'r',
                     family.names[face]);
}

void idraw_write_brush(std::string& out, const line_brush& brush) {
  if (line_style_is_none(*brush.style)) {
    out += "none SetB %I b n\n";
  } else if (line_style_is_solid(*brush.style)) {
    out += fmt::format("%I b 65535\n{} 0 0 [] 0 SetB\n", brush.width);
  } else {
    // Whatever its own pattern, a line that is neither solid nor absent gets this one dash; only
    // its width is kept.
    out += fmt::format("%I b 13107\n{} 0 0 [2 2 2 2 2 2 2 2] 15 SetB\n", brush.width);
  }
}

// Writes the colour twice: by name in a comment, which an interpreter skips, and as three numbers
// for the procedure that sets it.
void set_idraw_color(std::string& out, std::string_view comment, std::string_view procedure,
                     color_rgb color) {
  out += fmt::format("%I {} {}\n{:.3f} {:.3f} {:.3f} {}\n", comment, idraw_color_name(color),
                     color.red, color.green, color.blue, procedure);
}

// Leaves the component open. The caller must go on with the matrix and the points, and close it
// with "End".
void begin_component(std::string& out, std::string_view name, const line_brush& brush,
                     const fill_brush& fill) {
  out += fmt::format("Begin %I {}\n", name);
  idraw_write_brush(out, brush);
  set_idraw_color(out, "cfg", "SetCFg", brush.color.rgb);
  set_idraw_color(out, "cbg", "SetCBg", fill.color.rgb);
  // Only a solid pattern survives; with any other the component is written unfilled.
  out += fill_pattern_is_solid(*fill.pattern) ? "%I p\n1 SetP\n" : "none SetP %I p n\n";
  out += "%I t\n";
}

}  // namespace

void displist_func::editable_postscript(const xform& view, editable_page& page) const {
  const xform inner = xform_compose(own_, view);
  for (const drawing& member : members_) member->editable_postscript(inner, page);
}

void link_func::editable_postscript(const xform& view, editable_page& page) const {
  for (const placed_part& part : placed_parts(view)) {
    part.object->editable_postscript(part.view, page);
  }
}

// The shape is not written, so content that reaches beyond it appears whole here, unlike in
// clip_func::postscript.
void clip_func::editable_postscript(const xform& view, editable_page& page) const {
  content_->editable_postscript(view, page);
}

void line_func::editable_postscript(const xform& view, editable_page& page) const {
  const std::vector<vec3> points = points_.coordinates(view);
  // A closed shape is written even without an outline, since its fill may still show. An open line
  // without a style leaves only its markers.
  if (closed_ || !line_style_is_none(*brush_.style)) {
    const std::string_view name = closed_ ? "Poly" : "MLine";
    begin_component(page.text, name, brush_,
                    closed_ ? fill_ : fill_brush{.color = page.background});
    // The matrix is the identity because paper_point has already applied the view to the points.
    // Their number appears here for the editor and again after them as an operand of the
    // procedure, and both must match the points written.
    page.text += fmt::format("[ 1 0 0 1 0 0 ] concat\n%I {}\n", points.size());
    for (const vec3& point : points) {
      const vec3 at = paper_point(view, point);
      page.text += fmt::format("{:.0f} {:.0f}\n", at.x, at.y);
    }
    page.text += fmt::format("{} {}\nEnd\n\n", points.size(), name);
  }
  // Each marker becomes a component of its own, after the line and so on top of it. If the brush
  // has no marker, mark_func returns without writing.
  for (const vec3& point : points) {
    mark_func{point, *brush_.marker, brush_.color}.editable_postscript(view, page);
  }
}

void mark_func::editable_postscript(const xform& view, editable_page& page) const {
  if (marker_is_none(*style_)) return;
  const marker_outline& outline = style_->outline;
  const vec3 at = paper_point(view, at_);
  // The symbol is filled with the page's background, so it covers the line that runs beneath it.
  begin_component(page.text, outline.component, brush_solid(1, color_),
                  fill_solid(page.background));
  // The outline's points are relative to the marker, and the matrix moves them into place. In a
  // turned view it also makes a quarter turn: a point at (3, 0) lands at (0, 3) from the marker.
  page.text += fmt::format("[ {} {:.0f} {:.0f} ] concat\n{}{}\nEnd\n\n",
                           turned(view) ? "0 1 -1 0" : "1 0 0 1", at.x, at.y, outline.points,
                           outline.component);
}

void text_func::editable_postscript(const xform& view, editable_page& page) const {
  std::string& out = page.text;
  // Text is written in black whatever its style says, and write_font gives it the size 14.
  out += "Begin %I Text\n%I cfg Black\n0 0 0 SetCFg\n";
  write_font(out, style_.font);
  const vec3 at = device_start(view);
  const text_metrics& metrics = piece_.metrics;
  if (turned(view)) {
    // Turned text is moved by its own size: a start at (200, 300) with ascent 10, descent 3 and
    // width 50 gives the offset (187, 250).
    out +=
        fmt::format("%I t\n[ 0 1.000 -1.000 0 {:.0f} {:.0f} ] concat\n",
                    double{at.x} - metrics.ascent - metrics.descent, double{at.y} - metrics.width);
  } else {
    out += fmt::format("%I t\n[ 1.000 0 0 1.000 {:.0f} {:.0f} ] concat\n", at.x, at.y);
  }
  out += "%I\n[\n";
  // print gives the text in brackets with its special characters escaped, which is just the string
  // that the array needs.
  print(out);
  out += "] Text\nEnd\n\n";
}

void surf_func::editable_postscript(const xform& view, editable_page& page) const {
  // Each facet becomes a polygon of its own. Later components cover earlier ones, so the order in
  // which for_each_facet gives them decides what stays visible.
  grid_.for_each_facet([&](const height_grid::corners& facet, int i, int j) {
    const color_cell& color = facet_color(i, j);
    const point_list corners{facet[0]->point, facet[1]->point, facet[2]->point, facet[3]->point};
    poly_func{corners, mesh_, fill_for_color(color, page.monochrome)}.editable_postscript(view,
                                                                                          page);
  });
}

void contour_func::editable_postscript(const xform& view, editable_page& page) const {
  // The shapes overlap: the lowest band of a facet comes first and the higher ones lie over it, so
  // they must be written in the order given.
  for_each_shape([&](const draw_obj& shape) { shape.editable_postscript(view, page); });
}

}  // namespace norvu::inline charts

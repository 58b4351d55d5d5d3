/*
 * Draws charts into a pixmap with Xlib, behind the general chart surface. Two graphics contexts
 * carry the state between calls: ink takes the colour and fill of the shape at hand, paper keeps
 * the background that was given on clearing. A shape first sets the ink, then has its points
 * gathered in a shared buffer and sent. The drawing calls do not test whether the picture has a
 * pixmap, so a caller must first learn that from the size. Pixels come from a colour table that
 * all surfaces share.
 */
#include "ui/graphs/x_surface.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "ui/graphs/x_stencils.h"
#include "ui/settings/sheet_colors.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/gc_record.h"

namespace norvu::inline ui {

namespace {

// Colour parts run from 0 to 1 in `color_rgb` and up to 65535 in an XColor; this factor converts
// both ways.
constexpr float full_intensity = std::numeric_limits<unsigned short>::max();

/// The words of a PolyLine request that come before its points.
constexpr std::size_t line_request_header = 3;

/// Colours are never given back, so each is asked for once.
std::optional<Pixel> allocated_pixel(color_rgb color) {
  static std::map<std::array<float, 3>, std::optional<Pixel>> known;
  // A new entry starts empty and stays so if the server refuses the colour, so a refusal is
  // remembered as well.
  const auto [entry, is_new] = known.try_emplace({color.red, color.green, color.blue});
  if (is_new) {
    XColor cell{};
    // The cast drops the fraction, so 0.5 becomes 32767. The parts must lie between 0 and 1 for
    // the result to fit.
    cell.red = static_cast<unsigned short>(color.red * full_intensity);
    cell.green = static_cast<unsigned short>(color.green * full_intensity);
    cell.blue = static_cast<unsigned short>(color.blue * full_intensity);
    if (XAllocColor(top_display(), DefaultColormapOfScreen(top_screen()), &cell) != 0) {
      entry->second = cell.pixel;
    }
  }
  return entry->second;
}

// An index other than 0 wins over the RGB parts. Where an RGB colour can't be had, black or white
// stands in: a luminance of 0.3 gives black, 0.5 gives white.
Pixel gcolor_pixel(const color_cell& color) {
  if (color.index != 0) return resource_color_pixel(color.index);
  constexpr double mid_grey = 0.5;
  return allocated_pixel(color.rgb).value_or(
      gcolor_luminance(color.rgb) < mid_grey ? black_pixel() : white_pixel());
}

GC create_chart_gc() {
  XGCValues values{};
  // An area that the outline goes round twice in one direction is filled; the default even-odd
  // rule would leave a hole.
  values.fill_rule = WindingRule;
  return gc_create(GCFillRule, values);
}

XFontStruct& x_font(chart_font font) {
  return font_get(font.family, font.style, font.size);
}

class x_surface final : public chart_surface {
 public:
  // The picture is held by reference and must outlive the surface. `finished` must hold a
  // function, as it is called untested.
  x_surface(device_size character_size, const x_picture& picture, std::function<void()> finished)
      : character_size_{character_size}, picture_{picture}, finished_{std::move(finished)} {}
  // The destructor frees both contexts, so a copy would free them twice.
  x_surface(const x_surface&) = delete;
  x_surface& operator=(const x_surface&) = delete;

  ~x_surface() override {
    XFreeGC(display_, ink_);
    XFreeGC(display_, paper_);
  }

  std::optional<device_size> size() override {
    if (picture_.pixmap() == None) return std::nullopt;
    return picture_.size();
  }

  device_size character_size() override { return character_size_; }

  text_metrics measure_text(std::string_view text, chart_font font) override {
    XFontStruct& face = x_font(font);
    return {text_width(face, text), face.ascent, face.descent};
  }

  bool monochrome() override { return screen_is_monochrome(); }

  color_rgb sheet_color(int index) override {
    const XColor color = color_rgb_of_pixel(resource_color_pixel(index));
    return {color.red / full_intensity, color.green / full_intensity, color.blue / full_intensity};
  }

  bool allocate_color(color_rgb color) override { return allocated_pixel(color).has_value(); }

  void clear(const color_cell& background) override {
    // Ink needs the background for the gaps of a pattern, which FillOpaqueStippled paints in that
    // colour, and paper for the underlay of markers. The fill obeys a clip that is still set.
    const Pixel pixel = gcolor_pixel(background);
    XSetBackground(display_, ink_, pixel);
    XSetForeground(display_, paper_, pixel);
    XFillRectangle(display_, picture_.pixmap(), paper_, 0, 0, picture_.size().width,
                   picture_.size().height);
  }

  void set_clip(std::optional<device_rect> clip) override {
    for (GC gc : {ink_, paper_}) {
      if (clip) {
        gc_set_clip(gc, {clip->x, clip->y, clip->width, clip->height});
      } else {
        XSetClipMask(display_, gc, None);
      }
    }
  }

  void draw_lines(std::span<const device_point> points, const color_cell& color,
                  const line_style& style) override {
    select_ink(color);
    select_line_style(style);
    // The limit counts words of four bytes, and an XPoint takes exactly one.
    const std::size_t longest = XMaxRequestSize(display_) - line_request_header;
    while (points.size() > 1) {
      const std::size_t count = std::min(points.size(), longest);
      load_points(points.first(count));
      XDrawLines(display_, picture_.pixmap(), ink_, points_.data(), point_count(), CoordModeOrigin);
      // The last point sent also starts the next request, or the line would have a gap. With 10
      // points and room for 4, the requests take points 0-3, 3-6 and 6-9; the single point left
      // ends the loop.
      points = points.subspan(count - 1);
    }
  }

  void fill_polygon(std::span<const device_point> points, const color_cell& color,
                    const fill_pattern& pattern) override {
    const bool solid = fill_pattern_is_solid(pattern);
    select_ink(color, solid ? FillSolid : FillOpaqueStippled);
    if (!solid) select_pattern(pattern);
    load_points(points);
    XFillPolygon(display_, picture_.pixmap(), ink_, points_.data(), point_count(), Complex,
                 CoordModeOrigin);
  }

  void draw_marker(device_point at, const color_cell& color, const marker_style& marker) override {
    const marker_picture& picture = marker.picture;
    select_ink(color);
    // The mask goes first, so that the bits land on top of it. If both are equal, the ink would
    // cover it entirely.
    if (picture.mask != picture.bits) draw_bits(paper_, at, picture, picture.mask);
    draw_bits(ink_, at, picture, picture.bits);
  }

  void draw_text(device_point start, std::string_view text, bool vertical, const color_cell& color,
                 chart_font font) override {
    XFontStruct& face = x_font(font);
    // Turned glyphs are rectangles filled through a stipple. The style need not be put back, as
    // each drawing in ink starts with `select_ink`.
    select_ink(color, vertical ? FillStippled : FillSolid);
    if (vertical) return draw_vertical_text(start, text, face);
    XSetFont(display_, ink_, face.fid);
    XDrawString(display_, picture_.pixmap(), ink_, start.x, start.y, text.data(),
                static_cast<int>(text.size()));
  }

  void finish() override { finished_(); }

 private:
  void select_ink(const color_cell& color, int fill_style = FillSolid) {
    XSetForeground(display_, ink_, gcolor_pixel(color));
    XSetFillStyle(display_, ink_, fill_style);
  }

  void select_line_style(const line_style& style) {
    // Styles are told apart by address, which spares requests for a repeated one. A style must
    // keep its address and contents while the surface draws with it.
    if (&style == line_style_) return;
    line_style_ = &style;
    const bool solid = line_style_is_solid(style);
    XSetLineAttributes(display_, ink_, 1, solid ? LineSolid : LineOnOffDash, CapRound, JoinRound);
    if (!solid) {
      XSetDashes(display_, ink_, 0, style.dashes.data(), static_cast<int>(style.dashes.size()));
    }
  }

  void select_pattern(const fill_pattern& pattern) {
    XSetStipple(display_, ink_, fill_pattern_pixmap(pattern));
    // Vertical text moves this origin for its glyphs, so a pattern has to set it again.
    XSetTSOrigin(display_, ink_, 0, 0);
  }

  void load_points(std::span<const device_point> points) {
    points_.clear();
    for (const device_point& point : points) points_.push_back({point.x, point.y});
  }

  int point_count() const { return static_cast<int>(points_.size()); }

  /// A marker is sent as its few pixels, which needs no change to the context and obeys its clip.
  void draw_bits(GC gc, device_point at, const marker_picture& marker, const chart_bitmap& bits) {
    points_.clear();
    for (int y = 0; y < marker.height; ++y) {
      for (int x = 0; x < marker.width; ++x) {
        if ((bits[y] >> x & 1) == 0) continue;
        // Bit 0 is the leftmost pixel, and the hot spot falls on `at`: with a hot spot of 3, 3 and
        // a marker at 50, 20, pixel 0, 0 goes to 47, 17.
        points_.push_back({static_cast<short>(at.x - marker.hot_x + x),
                           static_cast<short>(at.y - marker.hot_y + y)});
      }
    }
    XDrawPoints(display_, picture_.pixmap(), gc, points_.data(), point_count(), CoordModeOrigin);
  }

  void draw_vertical_text(device_point start, std::string_view text, XFontStruct& font) {
    const turned_glyphs& glyphs = turned_glyphs_get(font);
    const int left = start.x - glyphs.origin_x;
    int top = start.y - glyphs.origin_y;
    XSetStipple(display_, ink_, glyphs.pixmap);
    for (const char character : text) {
      // The text runs upwards, so after a glyph that lies wholly above the picture nothing more
      // can show.
      if (top + glyphs.box.height < 0) break;
      // Shifts the stipple until the character's own part lies under the rectangle: with a box top
      // of 40 and `top` at 100, the origin is 60 and stipple row 40 falls on 100.
      XSetTSOrigin(display_, ink_, left, top - glyphs.box_top(character));
      XFillRectangle(display_, picture_.pixmap(), ink_, left, top, glyphs.box.width,
                     glyphs.box.height);
      top -= text_width(font, {&character, 1});
    }
  }

  device_size character_size_;
  const x_picture& picture_;
  std::function<void()> finished_;
  Display* display_ = top_display();
  GC ink_ = create_chart_gc();
  GC paper_ = create_chart_gc();
  const line_style* line_style_ = nullptr;
  std::vector<XPoint> points_;
};

}  // namespace

std::shared_ptr<chart_surface> x_surface_create(device_size character_size,
                                                const x_picture& picture,
                                                std::function<void()> finished) {
  return std::make_shared<x_surface>(character_size, picture, std::move(finished));
}

}  // namespace norvu::inline ui

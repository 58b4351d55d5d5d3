#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "charts/geometry/device.h"
#include "charts/style/color.h"
#include "charts/style/fill_pattern.h"
#include "charts/style/font.h"
#include "charts/style/line_style.h"
#include "charts/style/marker_style.h"

namespace norvu::inline charts {

/// What a chart is drawn on. Coordinates are pixels, with y growing downward.
///
/// Reading a chart's data can wait for a host, which may meanwhile replace or free the picture
/// behind a surface. So `size` is asked again before anything is drawn, and the other questions
/// must be answerable without a picture.
class chart_surface {
 public:
  virtual ~chart_surface() = default;

  /// The size of the picture as it is now; nothing when there is none.
  virtual std::optional<device_size> size() = 0;

  /// The width of "0" and the line height in the sheet window's standard font.
  virtual device_size character_size() = 0;

  /// The ascent and descent are those of the font, not of the ink.
  virtual text_metrics measure_text(std::string_view text, chart_font font) = 0;

  virtual bool monochrome() = 0;

  /// The sheet's colour 1..63.
  virtual color_rgb sheet_color(int index) = 0;

  /// Obtains a colour of a ramp; false when the display has no room for it. It is asked for the
  /// same colours at every rendering.
  virtual bool allocate_color(color_rgb color) = 0;

  /// Begins a picture by filling all of it. The colour also shows through the clear bits of fill
  /// patterns and inside hollow markers.
  virtual void clear(const color_cell& background) = 0;

  /// Limits all drawing to the rectangle, or lifts the limit.
  virtual void set_clip(std::optional<device_rect> clip) = 0;

  /// Joins two or more points by lines 1 pixel wide, with round caps and joins. There may be
  /// hundreds of thousands.
  virtual void draw_lines(std::span<const device_point> points, const color_cell& color,
                          const line_style& style) = 0;

  /// Fills by the winding rule; the polygon may cross itself.
  virtual void fill_polygon(std::span<const device_point> points, const color_cell& color,
                            const fill_pattern& pattern) = 0;

  /// Puts the marker's hot spot on the point.
  virtual void draw_marker(device_point at, const color_cell& color,
                           const marker_style& marker) = 0;

  /// `start` is where the baseline begins. Vertical text reads from bottom to top. The pixels
  /// around the glyphs are left alone.
  virtual void draw_text(device_point start, std::string_view text, bool vertical,
                         const color_cell& color, chart_font font) = 0;

  /// The picture that `clear` began is complete, and may be shown.
  virtual void finish() = 0;
};

/// The sheet's colour of that number, which is held to 1..63.
color_cell gcolor_get(chart_surface& surface, int index);

/// The shades of `base` for a `graph_shade`. They are obtained from coarse to fine, so that on a
/// crowded display the ramp loses steps evenly; a missing shade repeats its nearest neighbour.
color_ramp gcolor_ramp_alloc(chart_surface& surface, int shade, color_rgb base);

}  // namespace norvu::inline charts

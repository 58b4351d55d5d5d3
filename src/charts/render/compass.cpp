/*
 * Draws three faces of a unit cube, its axes and their letters, turned to the given angles. The
 * view comes from a copy of the figure at fixed angles, after which the figure itself is turned
 * and drawn. A surface without a size, or one too small, ends the work with a notice before
 * anything is drawn.
 */
#include "charts/render/compass.h"

#include "charts/chart_error.h"
#include "charts/geometry/projection.h"
#include "charts/objects/display_list.h"
#include "charts/objects/label.h"
#include "charts/objects/link.h"
#include "charts/objects/point.h"
#include "charts/objects/polygon.h"
#include "charts/render/view_fit.h"

namespace norvu::inline charts {

namespace {

constexpr double preview_margin = 0.1;
constexpr chart_font small_helvetica{3, 1, 2};

displist_func compass_build(chart_surface& surface) {
  const color_cell ink = gcolor_get(surface, graph_color::black);
  const line_brush edge = brush_solid(1, ink);
  const fill_brush paper =
      fill_for_color(gcolor_get(surface, graph_color::white), surface.monochrome());
  const auto face = [&](point_list corners) { return poly_func{std::move(corners), edge, paper}; };
  const auto label = [&](std::string_view text, const vec3& at) {
    return link_new(tack_func{at}, label_text_make(surface, text, {ink, small_helvetica}),
                    align::centred);
  };
  // One open line makes all three axes: down the Y edge, along X, then up Z. It runs 0.02 outside
  // the cube so as not to coincide with the edges of the faces.
  const point_list axes{
      {-0.02, 1.02, -0.02}, {-0.02, -0.02, -0.02}, {1.02, -0.02, -0.02}, {1.02, -0.02, 1.02}};
  return displist_of(face({{1, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}}),
                     face({{1, 1, 0}, {1, 1, 1}, {1, 0, 1}, {1, 0, 0}}),
                     face({{1, 1, 0}, {1, 1, 1}, {0, 1, 1}, {0, 1, 0}}), line_func{axes, edge},
                     label("X", {0.5, -0.1, 0}), label("Y", {-0.1, 0.5, 0}),
                     label("Z", {1.1, -0.1, 0.5}));
}

/// The fit is that of the standard angles, so that the figure keeps its scale as it turns.
xform compass_view(displist_func compass, device_size size) {
  compass.rotate({box3d_unit, chart_pi / 4, -chart_pi / 4});
  const box3d device = graph_device_box(size, preview_margin);
  // The letters have a size in pixels, and how far they reach in the figure's coordinates is known
  // only at some scale. The first fit supplies that scale from the positions alone; the second
  // makes room for the letters too.
  const xform first_fit = graph_fit_transform(compass.bound({}, extents::positions), device);
  return graph_fit_transform(compass.bound(first_fit, extents::pixels), device);
}

}  // namespace

void compass_render(sheet_id sheet, chart_surface& surface, double theta, double phi) {
  const graph_error_scope errors{sheet};
  const auto size = surface.size();
  if (!size) return graph_error(report_level::notice, {}, message::null_pixmap);
  if (too_small_to_draw_on(*size)) {
    return graph_error(report_level::notice, {}, message::compass_window_too_small);
  }

  displist_func compass = compass_build(surface);
  // Must come before the figure is turned, or the fit would measure it with both turns applied.
  const xform view = compass_view(compass, *size);
  compass.rotate({box3d_unit, theta, phi});
  // Drawing needs somewhere to put pick targets; the preview drops them.
  pick_list unused;
  surface.clear(gcolor_get(surface, graph_color::white));
  compass.draw(view, {surface, unused});
  surface.finish();
}

}  // namespace norvu::inline charts

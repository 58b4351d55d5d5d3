/*
 * Builds, combines, inverts and applies affine transforms of the plane. Coefficients are worked
 * out in double and stored through xform_of, which keeps them finite. Points, boxes and pixels all
 * go through xform_apply, the one place where keep_x and keep_y are honoured.
 */
#include "charts/geometry/xform.h"

#include <cmath>

namespace norvu::inline charts {

namespace {

xform xform_of(double a, double b, double c, double d, double e, double f) {
  return {chart_float(a), chart_float(b), chart_float(c),
          chart_float(d), chart_float(e), chart_float(f)};
}

struct linear_map {
  float factor;
  double offset;
};

linear_map fit_coordinate(const box3d& data, const box3d& device, box_coordinate coordinate) {
  const value_range from = range_widened(box3d_range(data, coordinate));
  const value_range to = box3d_range(device, coordinate);
  // Data from 0 to 10 on a device range from 400 to 0 give the factor (400 - 0) / (0 - 10) = -40
  // and the offset 400, so 10 lands on 0.
  const float factor = chart_float((double{to.min} - to.max) / (double{from.min} - from.max));
  // Uses the factor as already rounded, so that its rounding error does not shift the image of the
  // minimum.
  return {factor, to.min - double{from.min} * factor};
}

}  // namespace

xform xform_translate(double x, double y) {
  return xform_of(1, 0, x, 0, 1, y);
}

xform xform_scale(double x, double y) {
  return xform_of(x, 0, 0, 0, y, 0);
}

xform xform_rotate(double angle) {
  constexpr double tolerance = 0.001;
  // Brings the angle into -pi..pi, so that three quarters of a turn becomes -pi / 2 and gets the
  // cosine 0 and the sine -1.
  const double reduced = std::remainder(angle, 2 * chart_pi);
  const bool quarter_turn = std::abs(std::abs(reduced) - chart_pi / 2) < tolerance;
  const double cosine = quarter_turn ? 0 : std::cos(reduced);
  const double sine = quarter_turn ? std::copysign(1, reduced) : std::sin(reduced);
  return xform_of(cosine, -sine, 0, sine, cosine, 0);
}

xform xform_compose(const xform& first, const xform& second) {
  const double a = second.a, b = second.b, d = second.d, e = second.e;
  // The offset of the first transform passes through the second. Moving by 5 and then doubling
  // gives the offset 2 * 5 = 10, so 1 goes to 12; in the other order it goes to 7.
  return xform_of(a * first.a + b * first.d, a * first.b + b * first.e,
                  a * first.c + b * first.f + second.c, d * first.a + e * first.d,
                  d * first.b + e * first.e, d * first.c + e * first.f + second.f);
}

xform xform_invert(const xform& m) {
  const double a = m.a, b = m.b, c = m.c, d = m.d, e = m.e, f = m.f;
  const double determinant = a * e - b * d;
  // Without this the divisions below would be by zero. All six coefficients of the result are 0.
  if (determinant == 0) return xform_scale(0, 0);
  return xform_of(e / determinant, -b / determinant, (b * f - e * c) / determinant,
                  -d / determinant, a / determinant, (d * c - a * f) / determinant);
}

vec3 xform_apply(const xform& m, const vec3& point) {
  const double x = point.x, y = point.y;
  // The copy carries z and the flags along. A kept coordinate stays as it is but still counts in
  // the other one.
  vec3 image = point;
  if (!point.keep_x) image.x = chart_float(m.a * x + m.b * y + m.c);
  if (!point.keep_y) image.y = chart_float(m.d * x + m.e * y + m.f);
  return image;
}

box3d xform_apply_box(const xform& m, const box3d& box) {
  return box.valid ? box3d_between(xform_apply(m, box.min), xform_apply(m, box.max)) : box;
}

device_point xform_project(const xform& view, const vec3& point) {
  const vec3 image = xform_apply(view, point);
  return device_point_at(image.x, image.y);
}

xform graph_fit_transform(const box3d& data, const box3d& device) {
  const linear_map x = fit_coordinate(data, device, &vec3::x);
  const linear_map y = fit_coordinate(data, device, &vec3::y);
  return xform_of(x.factor, 0, x.offset, 0, y.factor, y.offset);
}

bool gr_direction_is_vertical(const xform& view, const vec3& direction) {
  // When b and d are both nonzero the components change places: the direction (1, 0) then has 0
  // across and 1 up, and is vertical. A tie counts as horizontal.
  const bool turned = view.b != 0 && view.d != 0;
  const float across = std::abs(turned ? direction.y : direction.x);
  const float up = std::abs(turned ? direction.x : direction.y);
  return up > across;
}

box3d xform_pixel_box(const xform& view, const vec3& anchor, const box3d& pixels) {
  xform back = xform_invert(view);
  // Only the scaling and turning of the inverse are kept, and pixel (0, 0) falls on the anchor.
  // With a view that doubles, and an anchor at 7, pixels 0 to 10 become 7 to 12.
  back.c = anchor.x;
  back.f = anchor.y;
  return xform_apply_box(back, pixels);
}

}  // namespace norvu::inline charts

#pragma once

#include "charts/geometry/box3d.h"
#include "charts/geometry/device.h"

namespace norvu::inline charts {

/// x' = a x + b y + c, y' = d x + e y + f. The default is the identity.
struct xform {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 0;
  float e = 1;
  float f = 0;

  bool operator==(const xform&) const = default;
};

xform xform_translate(double x, double y);
xform xform_scale(double x, double y);

/// Counter-clockwise, in radians. Quarter turns are exact.
xform xform_rotate(double angle);

/// Applies `first` and then `second`.
xform xform_compose(const xform& first, const xform& second);

/// The inverse of a singular transform is finite, but means nothing.
xform xform_invert(const xform& m);

vec3 xform_apply(const xform& m, const vec3& point);

/// The box between the images of two opposite corners; an empty box stays empty.
box3d xform_apply_box(const xform& m, const box3d& box);

/// The pixel on which the view puts a point.
device_point xform_project(const xform& view, const vec3& point);

/// The transform that puts the `min` and `max` corners of the data on those of the device box,
/// whose y usually runs backwards. Flat data are widened first.
xform graph_fit_transform(const box3d& data, const box3d& device);

/// Whether something with that direction runs nearer vertical than horizontal. Of the view, only a
/// quarter turn counts.
bool gr_direction_is_vertical(const xform& view, const vec3& direction);

/// The box in an object's coordinates that the view makes into `pixels`, measured from `anchor`.
box3d xform_pixel_box(const xform& view, const vec3& anchor, const box3d& pixels);

}  // namespace norvu::inline charts

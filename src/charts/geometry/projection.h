#pragma once

#include "charts/geometry/box3d.h"

namespace norvu::inline charts {

/// The parallel projection of a box, taken as the unit cube, onto the plane of the picture.
class projection {
 public:
  /// The angles are in radians. Those for which there is no such projection are limited to what
  /// the Rotate dialog offers.
  projection(const box3d& box, double theta, double phi);

  /// A box that is flat on some axis is seen from the front: x stays, and z becomes y.
  vec3 project_3d(const vec3& point) const;

 private:
  box3d box_;
  vec3 horizontal_;
  vec3 vertical_;
};

}  // namespace norvu::inline charts

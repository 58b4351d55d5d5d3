/*
 * Finds the cells behind a place on a drawn chart. add() strings the vertices of the targets
 * together and notes where each target begins; nearest() walks them backwards, cutting one target
 * at a time off the end. add() refuses an empty polygon, and both encloses() and nearest() rely on
 * that.
 */
#include "charts/objects/pick_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/geometry/vec3.h"

namespace norvu::inline charts {

namespace {

/// Seen from inside, a polygon's outline goes once around; seen from outside, it does not.
bool encloses(std::span<const pick_vertex> polygon, double x, double y) {
  const auto angle_of = [&](const pick_vertex& vertex) {
    return std::atan2(vertex.at.y - y, vertex.at.x - x);
  };
  double winding = 0;
  double previous = angle_of(polygon.back());
  for (const pick_vertex& vertex : polygon) {
    const double angle = angle_of(vertex);
    // The remainder takes the shorter way round: from 170 to -170 degrees is +20, not -340. The
    // sum comes near a full turn inside and near 0 outside.
    winding += std::remainder(angle - previous, 2 * chart_pi);
    previous = angle;
  }
  return std::abs(winding) > chart_pi / 10;
}

}  // namespace

void pick_list::add(std::span<const pick_vertex> polygon) {
  if (polygon.empty()) return;
  starts_.push_back(vertices_.size());
  vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
}

std::optional<pick_info> pick_list::nearest(double x, double y) const {
  const auto distance_to = [&](const pick_vertex& vertex) {
    return std::abs(vertex.at.x - x) + std::abs(vertex.at.y - y);
  };
  const auto nearer = [&](const auto& a, const auto& b) { return distance_to(a) < distance_to(b); };

  std::optional<pick_info> found;
  double best = std::numeric_limits<double>::infinity();
  std::span<const pick_vertex> rest = vertices_;
  // Nothing can be nearer than 0, so the walk stops there.
  for (auto start = starts_.rbegin(); start != starts_.rend() && best > 0; ++start) {
    const auto target = rest.subspan(*start);
    rest = rest.first(*start);
    const pick_vertex& vertex = *std::min_element(target.begin(), target.end(), nearer);
    const double distance = encloses(target, x, y) ? 0 : distance_to(vertex);
    // Strictly less, or an older target would replace an equally near newer one.
    if (distance < best) {
      best = distance;
      found = vertex.cells;
    }
  }
  return found;
}

}  // namespace norvu::inline charts

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "charts/geometry/device.h"
#include "engine/sheet/address.h"

namespace norvu::inline charts {

/// The cells from which a plotted value came: usually its X and its Y.
struct pick_info {
  cell_address first;
  cell_address second;

  bool operator==(const pick_info&) const = default;
};

struct pick_vertex {
  device_point at;
  pick_info cells;
};

/// The points and polygons of a drawn chart that lead back to cells.
class pick_list {
 public:
  void add(const pick_vertex& point) { add({&point, 1}); }
  void add(std::span<const pick_vertex> polygon);

  /// The cells at the nearest vertex of the nearest target. Inside a polygon its distance is 0, and
  /// of equally near targets the one added last wins.
  std::optional<pick_info> nearest(double x, double y) const;

 private:
  std::vector<pick_vertex> vertices_;
  /// Where each target begins among the vertices.
  std::vector<std::size_t> starts_;
};

}  // namespace norvu::inline charts

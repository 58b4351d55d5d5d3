#pragma once

#include <string>
#include <string_view>

#include "charts/style/bitmap.h"
#include "engine/graphs/graph_codes.h"

namespace norvu::inline charts {

inline constexpr int marker_style_count = 18;

/// The markers after the `graph_marker`s, which no dataset chooses.
namespace axis_marker {
enum : int { long_vertical = 9, short_vertical, long_horizontal, short_horizontal };
}

/// A marker's outline in editable PostScript.
struct marker_outline {
  std::string_view component;
  std::string_view points;
};

struct marker_picture {
  int width;
  int height;
  int hot_x;  ///< The pixel that lies on the data point.
  int hot_y;
  chart_bitmap bits;  ///< Drawn in the marker's colour.
  chart_bitmap mask;  ///< Of these, those not in `bits` take the background colour.
};

struct marker_style {
  int index;
  int alternate;  ///< The marker that is drawn instead when this one is turned.
  marker_picture picture;
  marker_outline outline;
};

/// A number outside the table gives its last row.
const marker_style& marker_get(int index);

inline bool marker_is_none(const marker_style& marker) {
  return marker.index <= graph_marker::none;
}

/// The filled form of a hollow shape; for any other marker, none.
const marker_style& marker_filled(const marker_style& marker);

/// Appends the PostScript procedures M0 to M17.
void build_marker_functions(std::string& out);

}  // namespace norvu::inline charts

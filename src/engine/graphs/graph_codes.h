#pragma once

// Names for the codes in a graph's style fields. The fields are plain integers, because files and
// hosts may store any number in them and get it back unchanged.

namespace norvu::inline engine {

namespace graph_color {
enum : int { inherit = 0, white = 1, black = 2, first_series = 3 };
}

namespace graph_marker {
enum : int {
  none = 1,
  square,
  circle,
  triangle,
  diamond,
  inverted_triangle,
  wall_street,
  short_dash
};
}

namespace graph_line {
enum : int { unset = 0, none, solid, dotted, dashed, long_dashed, dot_dashed };
}

namespace graph_line_width {
enum : int { thin = 1, medium = 2, thick = 4 };
}

namespace graph_segment {
enum : int { line = 0, smoothed, bar };
}

namespace graph_fill {
enum : int { none = 1, solid, grey_0, grey_25, grey_50, grey_75, grey_100 };
}

namespace graph_shade {
enum : int { none = 0, light, by_height };
}

}  // namespace norvu::inline engine

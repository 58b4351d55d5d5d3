/*
 * Builds a constant table of markers, each with a bitmap, a mask of its whole area and an outline
 * text, and writes the same shapes as PostScript procedures. The pictures are drawn as text and
 * turned into bits, and the filled and inverted ones are derived from the hollow ones. Table rows,
 * shape procedures and tick paths are all found by arithmetic on marker numbers, so their orders
 * must agree.
 */
#include "charts/style/marker_style.h"

#include <fmt/core.h>

#include <algorithm>

namespace norvu::inline charts {

namespace {

using picture_rows = std::initializer_list<std::string_view>;

constexpr chart_bitmap bitmap_of(picture_rows rows) {
  chart_bitmap bits{};
  auto* out = bits.data();
  for (const std::string_view row : rows) {
    // The first character sets the least significant bit, which is the leftmost pixel.
    for (std::size_t x = 0; x < row.size(); ++x) *out |= (row[x] == 'X') << x;
    ++out;
  }
  return bits;
}

/// Every row of a marker is convex, so its inside is what lies between its outermost pixels.
constexpr chart_bitmap with_inside(chart_bitmap bits) {
  for (std::uint16_t& row : bits) {
    // Starts at the lowest set bit and sets each bit up to the highest: XX...XX, or 99, becomes
    // 127. An empty row gives 0 and is left alone.
    for (int pixel = row & -row; pixel != 0 && pixel < row; pixel <<= 1) row |= pixel;
  }
  return bits;
}

// The number of rows also serves as the width, so a drawing must be as wide as it is high.
constexpr marker_picture hollow(int hot_x, int hot_y, picture_rows rows) {
  const int size = static_cast<int>(rows.size());
  return {size, size, hot_x, hot_y, bitmap_of(rows), with_inside(bitmap_of(rows))};
}

constexpr marker_picture filled(marker_picture picture) {
  picture.bits = picture.mask;
  return picture;
}

// Reverses only the rows in use, so that the picture stays at the top of the bitmap. The hot spot
// moves along: row 5 of 9 becomes row 3.
constexpr marker_picture upside_down(marker_picture picture) {
  std::reverse(picture.bits.begin(), picture.bits.begin() + picture.height);
  picture.mask = with_inside(picture.bits);
  picture.hot_y = picture.height - 1 - picture.hot_y;
  return picture;
}

constexpr marker_picture bar(int width, int height) {
  chart_bitmap bits{};
  // A width of 4 gives 15, the four leftmost pixels.
  std::fill_n(bits.begin(), height, (1 << width) - 1);
  return {width, height, 0, 0, bits, bits};
}

// clang-format off
constexpr marker_picture square = hollow(3, 3, {
    "XXXXXXX",
    "XXXXXXX",
    "XX...XX",
    "XX...XX",
    "XX...XX",
    "XXXXXXX",
    "XXXXXXX"});
constexpr marker_picture circle = hollow(3, 3, {
    "..XXX..",
    ".XXXXX.",
    "XX...XX",
    "XX...XX",
    "XX...XX",
    ".XXXXX.",
    "..XXX.."});
constexpr marker_picture triangle = hollow(4, 5, {
    "....X....",
    "...XXX...",
    "...X.X...",
    "..XX.XX..",
    "..X...X..",
    ".XX...XX.",
    ".X.....X.",
    "XXXXXXXXX",
    "XXXXXXXXX"});
constexpr marker_picture diamond = hollow(4, 4, {
    "....X....",
    "...XXX...",
    "..XX.XX..",
    ".XX...XX.",
    "XX.....XX",
    ".XX...XX.",
    "..XX.XX..",
    "...XXX...",
    "....X...."});
// clang-format on

constexpr marker_outline square_outline{"Poly", "%I 4\n2 2\n-2 2\n-2 -2\n2 -2\n4\n"};
constexpr marker_outline circle_outline{"Elli", "%I\n 0 0 2 2\n"};
constexpr marker_outline triangle_outline{"Poly", "%I 3\n0 2\n-2 -2\n2 -2\n3\n"};
constexpr marker_outline diamond_outline{"Poly", "%I 4\n0 2\n-2 0\n0 -2\n2 0\n4\n"};
constexpr marker_outline inverted_outline{"Poly", "%I 3\n0 -2\n2 2\n-2 2\n3\n"};
constexpr marker_outline dash_outline{"MLine", "%I 2\n1 1\n4 1\n2\n"};

// The five filled shapes start at this row, in the same order as the hollow ones from
// graph_marker::square on. Both marker_filled and procedure_body count on that.
constexpr int first_filled = 13;

// Each row must stand at its own number, because marker_get looks it up by position.
constexpr marker_style markers[marker_style_count] = {
    {0, 0, square, square_outline},
    {1, 1, square, square_outline},
    {2, 2, square, square_outline},
    {3, 3, circle, circle_outline},
    {4, 6, triangle, triangle_outline},
    {5, 5, diamond, diamond_outline},
    {6, 6, upside_down(triangle), inverted_outline},
    {7, 9, bar(4, 2), dash_outline},
    {8, 8, bar(4, 2), dash_outline},
    {9, 11, bar(2, 8), {"MLine", "%I 2\n1 0\n1 8\n2\n"}},
    {10, 12, bar(2, 4), {"MLine", "%I 2\n1 0\n1 4\n2\n"}},
    {11, 9, bar(8, 2), {"MLine", "%I 2\n1 1\n8 1\n2\n"}},
    {12, 10, bar(4, 2), dash_outline},
    {13, 13, filled(square), square_outline},
    {14, 14, filled(circle), circle_outline},
    {15, 17, filled(triangle), triangle_outline},
    {16, 16, filled(diamond), diamond_outline},
    {17, 17, filled(upside_down(triangle)), inverted_outline},
};

// The preparation changes the coordinates before the path is drawn, so a shape can reuse another's
// path. The diamond is a square turned by 45 degrees and shrunk, which moves its corner from -3 -3
// to 0 -3; the inverted triangle is mirrored top to bottom.
struct shape_procedure {
  std::string_view preparation;
  std::string_view path;
};

/// From `graph_marker::square` on.
constexpr shape_procedure shape_procedures[] = {
    {"", "-2.5 -2.5 moveto  5  0 rlineto  0  5 rlineto -5  0 rlineto  0 -5 rlineto"},
    {"", "0 0 2.5 0 360 arc"},
    {"", "0 2.1651 moveto 2.5 -4.3301 rlineto -5 0 rlineto 2.5 4.3301 rlineto"},
    {" [ .5 .5 -.5 .5 0 0 ] concat",
     "-3 -3 moveto  6  0 rlineto  0  6 rlineto -6  0 rlineto  0 -6 rlineto"},
    {" [ 1 0 0 -1 0 0 ] concat",
     "0 2.1651 moveto 2.5 -4.3301 rlineto -5 0 rlineto 2.5  4.3301 rlineto"},
};

/// From `graph_marker::wall_street` on.
constexpr std::string_view tick_paths[] = {
    "1 -1 moveto 4 0", "1 -1 moveto 4 0", "1 0 moveto 0 -8",
    "1 0 moveto 0 -4", "0 -1 moveto 8 0", "0 -1 moveto 4 0",
};

// Gives the commands without the enclosing braces. The changed coordinates, dash and line width
// are not restored at the end, so they outlast the procedure unless its caller saves the graphics
// state.
std::string procedure_body(int index) {
  const bool solid = index >= first_filled;
  if (index >= graph_marker::wall_street && !solid) {
    // The path text ends with the two operands of the rlineto that follows it here.
    return fmt::format(" [] 0 setdash 2 setlinewidth 0 setlinejoin 0 setlinecap {} rlineto stroke",
                       tick_paths[index - graph_marker::wall_street]);
  }
  const shape_procedure& shape =
      shape_procedures[solid ? index - first_filled : std::max(0, index - graph_marker::square)];
  return fmt::format(
      "{} [] 0 setdash 1.0 setlinewidth 0 setlinejoin 2 setlinecap {} gsave {} setgray fill "
      "grestore stroke",
      shape.preparation, shape.path, solid ? 0 : 1);
}

}  // namespace

const marker_style& marker_get(int index) {
  return markers[std::min<unsigned>(index, marker_style_count - 1)];
}

// Maps by distance from the square: the circle, one further on, gives row 14. Markers that are not
// hollow shapes, including those already filled, give the none marker.
const marker_style& marker_filled(const marker_style& marker) {
  const bool is_hollow =
      marker.index >= graph_marker::square && marker.index <= graph_marker::inverted_triangle;
  return markers[is_hollow ? marker.index - graph_marker::square + first_filled
                           : int{graph_marker::none}];
}

void build_marker_functions(std::string& out) {
  for (const marker_style& marker : markers) {
    // The outer pair of doubled braces becomes the PostScript procedure's own, around the body.
    out += fmt::format("/M{} {{{}}} bind def\n", marker.index, procedure_body(marker.index));
  }
}

}  // namespace norvu::inline charts

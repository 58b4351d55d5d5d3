/*
 * Keeps the dash patterns of the line styles and writes them as PostScript procedures.
 */
#include "charts/style/line_style.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace norvu::inline charts {

namespace {

constexpr char dotted[] = {2, 4, 2, 4};
constexpr char dashed[] = {5, 5, 5, 5};
constexpr char long_dashed[] = {10, 5, 10, 5};
constexpr char dot_dashed[] = {10, 5, 2, 5};

// Found by position, so each row must stand at its own number.
constexpr line_style styles[line_style_count] = {
    {graph_line::unset, {}},
    {graph_line::none, {}},
    {graph_line::solid, {}},
    {graph_line::dotted, dotted},
    {graph_line::dashed, dashed},
    {graph_line::long_dashed, long_dashed},
    {graph_line::dot_dashed, dot_dashed},
};

}  // namespace

const line_style& line_style_get(int index) {
  return styles[std::min<unsigned>(index, line_style_count - 1)];
}

void ps_write_dash_procs(std::string& out, double scale) {
  for (const line_style& style : styles) {
    out += fmt::format("/LS{} {{[", style.index);
    // PostScript refuses negative dash lengths, hence the absolute value should the scale be
    // negative. At scale 0.5 the dotted style gives 1.000 2.000 1.000 2.000; a style without
    // dashes gives an empty array, an unbroken line.
    for (const char length : style.dashes) out += fmt::format("{:.3f} ", std::abs(scale * length));
    out += "] 0 setdash} bind def\n";
  }
}

}  // namespace norvu::inline charts

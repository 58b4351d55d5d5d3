/*
 * Settles the colours and fonts of a chart by falling back step by step: from the code asked for
 * to the graph's own setting, and from there to a fixed default.
 */
#include "charts/chart_context.h"

#include "files/print/font_metrics.h"

namespace norvu::inline charts {

namespace {

constexpr chart_font standard_font{3, 2, 4};

// Each of the three codes falls back by itself. The fallback is not checked, so it must be valid
// already.
chart_font completed(chart_font font, chart_font fallback) {
  const auto valid_or = [](int code, int count, int other) {
    return code >= 1 && code <= count ? code : other;
  };
  return {valid_or(font.family, ps_family_count, fallback.family),
          valid_or(font.style, ps_style_count, fallback.style),
          valid_or(font.size, ps_size_count, fallback.size)};
}

color_cell color_or(chart_surface& surface, int number, int fallback) {
  return gcolor_get(surface, number > 0 ? number : fallback);
}

}  // namespace

color_cell chart_context::foreground() const {
  return color_or(surface, graph.foreground_color, graph_color::black);
}

color_cell chart_context::background() const {
  return color_or(surface, graph.background_color, graph_color::white);
}

color_cell chart_context::color(int number) const {
  return number > 0 ? gcolor_get(surface, number) : foreground();
}

chart_font chart_context::font(chart_font codes) const {
  const chart_font own{graph.font.family, graph.font.style, graph.font.size};
  // The inner call makes the graph's font valid first. Codes of 0 throughout with a graph font of
  // {0, 1, 0} thus give {3, 1, 4}.
  return completed(codes, completed(own, standard_font));
}

}  // namespace norvu::inline charts

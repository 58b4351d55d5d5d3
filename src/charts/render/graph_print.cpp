/*
 * Writes a chart's last rendering as PostScript, on a page of its own or at the current origin.
 * `graph_ps_render` rescales the view kept in the graph's holder to the print font, measures the
 * chart with it, sets up the page or origin, and then writes the background and the tree. Of the
 * two ways in through `chart_printer`, only printing in a cell has the graph prepared first.
 */
#include "charts/render/graph_print.h"

#include <algorithm>

#include "charts/render/graph_holder.h"
#include "charts/style/line_style.h"
#include "charts/style/marker_style.h"
#include "engine/graphs/graph_def.h"
#include "engine/graphs/graph_table.h"
#include "engine/sheet/page_options.h"
#include "engine/sheet/settings.h"
#include "files/print/postscript.h"

namespace norvu::inline charts {

namespace {

// PostScript uses 1 for round both as line cap and as line join.
constexpr int round_ends = 1;

/// A character of the screen's standard font becomes one of this.
constexpr ps_font print_font{};

/// The part of the picture, in each direction, that the chart takes up.
constexpr double filled_part = 0.9;

/// Where a chart's top left corner goes on the page, and how much it is enlarged.
struct page_place {
  double left;
  double top;
  double scale;
};

// On a 612 by 792 page with margins of 72, 468 by 648 remain. A chart of 234 by 216 could grow 2
// times across and 3 times down, so an expanded one takes 2. That leaves 216 spare in height, and
// vertical centring puts the top at 72 + 108 = 180.
page_place place_on_page(const page_options& options, const box3d& chart) {
  const page_extent page = page_oriented_points(options);
  const double width = static_cast<double>(page.width) - options.left_margin - options.right_margin;
  const double height =
      static_cast<double>(page.height) - options.top_margin - options.bottom_margin;
  // Margins may use up the page and a chart may be flat; the scale then stays 1 instead of
  // becoming negative or the result of a division by zero.
  const bool can_expand = width > 0 && height > 0 && chart.width() > 0 && chart.height() > 0;
  const double scale = options.expand_graph && can_expand
                           ? std::min(width / chart.width(), height / chart.height())
                           : 1;
  // The spare room is negative when an unexpanded chart is larger than the area, and centring then
  // lets it overlap both margins equally.
  const double spare_width = width - scale * chart.width();
  const double spare_height = height - scale * chart.height();
  return {options.left_margin + (includes_horizontal(options.centring) ? spare_width / 2 : 0),
          options.top_margin + (includes_vertical(options.centring) ? spare_height / 2 : 0), scale};
}

void select_round_ends(ps_ctx& ps) {
  ps_set_line_cap(ps, round_ends);
  ps_set_line_join(ps, round_ends);
}

void begin_page(ps_ctx& ps, const page_options& options, const box3d& chart) {
  const auto [left, top, scale] = place_on_page(options, chart);
  ps_page_begin(ps, left, top + scale * chart.height(), left + scale * chart.width(), top);
  ps_set_font(ps, print_font);
  select_round_ends(ps);
  // The move comes before the scaling and so is in page points. The chart's corner, at `min *
  // scale` once enlarged, lands exactly on `left` and `top`.
  ps_translate(ps, left - chart.min.x * scale, top - chart.min.y * scale);
  ps_scale(ps, scale, scale);
}

}  // namespace

void graph_ps_render(ps_ctx& ps, sheet_id sheet, int graph, graph_placement placement) {
  const graph_def* record = graph_lookup(sheet, graph);
  if (!record || !record->holder || !record->holder->tree) return;
  const graph_holder& holder = *record->holder;
  const drawing& tree = *holder.tree;

  // The font is measured before the page begins and selected after, so that the page's comments
  // open their lines.
  const xform view = xform_compose(
      holder.view, xform_scale(ps_text_width(print_font, "0") / holder.character_size.width,
                               ps_line_height(print_font) / holder.character_size.height));
  // The bound is in the tree's coordinates, so its corners still have to be taken to paper.
  const box3d extent = tree->bound(view, extents::pixels);
  const box3d box = box3d_between(paper_point(view, extent.min), paper_point(view, extent.max));

  if (placement == graph_placement::own_page) {
    begin_page(ps, sheet_get_page_options(sheet), box);
  } else {
    ps_set_font(ps, print_font);
    select_round_ends(ps);
    ps_translate(ps, 0, 0);
  }
  ps_set_color(ps, holder.background.index);
  // Goes before the tree, which is drawn over it. A chart 450 wide gets a background of 450 / 0.9
  // = 500.
  ps_rect(ps, {0, 0, box.width() / filled_part, box.height() / filled_part}, true);
  tree->postscript(view, ps);
  if (placement == graph_placement::own_page) ps_page_end(ps);
}

chart_printer::chart_printer(std::function<void(sheet_id, int graph)> prepare_cell)
    : prepare_cell_{std::move(prepare_cell)} {}

void chart_printer::write_marker_procedures(std::string& prolog) {
  build_marker_functions(prolog);
}

void chart_printer::write_dash_procedures(std::string& prolog) {
  ps_write_dash_procs(prolog, 1);
}

void chart_printer::print_page(ps_ctx& ps, sheet_id sheet, int graph) {
  graph_ps_render(ps, sheet, graph, graph_placement::own_page);
}

void chart_printer::print_in_cell(ps_ctx& ps, sheet_id sheet, int graph) {
  // Has to come first, as a graph without a rendering would write nothing. The graph is looked up
  // only afterwards, so the print uses whatever holder the preparation left.
  prepare_cell_(sheet, graph);
  graph_ps_render(ps, sheet, graph, graph_placement::at_origin);
}

}  // namespace norvu::inline charts

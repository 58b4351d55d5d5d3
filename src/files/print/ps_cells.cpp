/*
 * Draws the cells of one rectangular block of a page as PostScript. `print_cells` makes a
 * `block_printer`, which lists the addresses that show something, draws each with its background,
 * grid lines and text or graph, and finally rules the blank addresses in long runs. Coordinates
 * are unscaled and start at the block's top left corner, so the caller must have set the origin
 * and scale beforehand. The methods share the PostScript state, where colour, font and line width
 * stay as last set.
 */
#include "files/print/ps_cells.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/display/cell_text.h"
#include "engine/display/overflow.h"
#include "engine/graphs/graph_table.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/settings.h"
#include "files/ports/graph_print_port.h"
#include "files/print/color_table.h"
#include "files/text/export_parts.h"

namespace norvu::inline files {

namespace {

constexpr double grid_line_width = 0.5;
constexpr double side_padding = 2;
constexpr double top_padding = 3;

/// The units in which a graph is drawn: those of 12-point Courier.
constexpr print_units graph_units{7.2, 12};

/// A cell, or the span of one that overflows, as much of it as a block shows.
struct cell_box {
  cell_rec* cell;  ///< null at an empty address
  // For an address covered by a span, this is the span's owner, whose contents and look are used.
  cell_address at;
  // The whole span, even where it leaves the block; a single address if nothing overflows.
  packed_range span;
  packed_range visible;
  // Cut at the page limits, and one unit short of the next line's start, where the right and
  // bottom grid lines run.
  ps_rectangle area;
};

/// Draws one block of a page.
class block_printer {
 public:
  // The context and the plan are kept by reference and must outlive the printer. Dividing by the
  // scale turns paper lengths into the unscaled units of `left` and `top`: 576 points at scale 0.5
  // become 1152.
  block_printer(ps_ctx& ps, sheet_id sheet, const page_plan& plan, print_units units,
                packed_range block)
      : ps_{ps},
        sheet_{sheet},
        plan_{plan},
        units_{units},
        block_{block},
        right_limit_{(plan.columns.page - plan.columns.margin_after) / plan.scale},
        bottom_limit_{(plan.rows.page - plan.rows.margin_after) / plan.scale} {}

  /// Row by row, every address that shows something but the grid; then the grid lines of the
  /// others, which paper shows as they are.
  void print_block() {
    const std::vector<cell_address> shown = addresses_shown();
    for (const cell_address at : shown) print_cell(at);
    if (sheet_get_grid_lines(sheet_) && std::ssize(shown) < block_.area()) draw_blank_grid(shown);
  }

 private:
  /// A span is drawn at the first of its addresses that the block shows.
  void print_cell(cell_address at) {
    const cell_box box = box_at(at);
    // If a span covers columns 1 to 3 and the block starts at column 2, the span is drawn once, at
    // column 2, although its owner lies outside the block.
    if (box.visible.first() != at) return;
    if (box.cell != nullptr && box.cell->kind == cell_kind::graph &&
        graph_lookup(sheet_, box.cell->value.graph()) != nullptr) {
      return draw_graph(box);
    }

    cell_attrs look;
    std::string text;
    // A graph cell whose graph was not found gets here too, and is drawn like an empty cell.
    if (box.cell != nullptr && box.cell->has_content() && box.cell->kind != cell_kind::graph) {
      text = cell_display_text(sheet_, *box.cell, &look);
    } else {
      look = cell_attributes_apply_defaults(sheet_, cell_get_attributes(sheet_, box.at));
    }
    // The fill comes first because it would cover the grid lines and the text.
    ps_set_color(ps_, look.colors.background);
    ps_rect(ps_, box.area, true);
    // Set even without a grid, since cut marks use this width unless an underline has changed it.
    ps_set_line_width(ps_, grid_line_width);
    if (sheet_get_grid_lines(sheet_)) draw_grid(box);
    if (!text.empty()) draw_text(box, text, look);
  }

  /// Compares addresses line by line along rows, or along columns.
  static auto in_order(sheet_axis lines) {
    return [lines](cell_address a, cell_address b) {
      const sheet_axis along = axis_across(lines);
      return std::pair{a.along(lines), a.along(along)} < std::pair{b.along(lines), b.along(along)};
    };
  }

  /// In row order: the cells, and the empty addresses whose background is not the paper's.
  std::vector<cell_address> addresses_shown() const {
    std::vector<cell_address> shown;
    const auto visit_all = [&](packed_range block, auto visit) {
      for (int row = block.first_row(); row <= block.last_row(); ++row) {
        for (int col = block.first_col(); col <= block.last_col(); ++col) visit({row, col});
      }
    };
    // When the default background is not the paper's, even an empty address has to be painted, so
    // the whole block is listed.
    if (!color_is_paper(sheet_get_cell_defaults(sheet_).colors.background)) {
      visit_all(block_, [&](cell_address at) { shown.push_back(at); });
      return shown;
    }
    for (const cell_rec& cell : cell_iter_range(sheet_, block_, pool_mask::all)) {
      shown.push_back(cell.address());
    }
    for (const attr_node& node : attr_list_nodes(sheet_, attr_kind::colors)) {
      const std::optional<packed_range> part = range_intersect(node.range, block_);
      if (!part) continue;
      visit_all(*part, [&](cell_address at) {
        // A colour entry may leave the background as paper, so the resolved look of each address
        // decides.
        const cell_attrs look =
            cell_attributes_apply_defaults(sheet_, cell_get_attributes(sheet_, at));
        if (!color_is_paper(look.colors.background)) shown.push_back(at);
      });
    }
    std::sort(shown.begin(), shown.end(), in_order(sheet_axis::row));
    // A coloured cell is found by both loops. Left in twice, it would be drawn twice, and the
    // count compared with the block's area would be wrong.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    return shown;
  }

  /// The lines that empty addresses would draw one by one, each run of them along a row or a
  /// column drawn as one.
  void draw_blank_grid(std::vector<cell_address> shown) {
    // `shown` is a copy because it is sorted anew for the second pass. Each blank address
    // contributes its bottom and right edges; top and left edges are added only along the block's
    // first row and column, so neighbours do not rule the same edge twice.
    ps_set_line_width(ps_, grid_line_width);
    ps_set_color(ps_, sheet_get_grid_color(sheet_));
    const double right_end = right_limit_;
    const double bottom_end = bottom_limit_;
    for_each_blank_run(shown, sheet_axis::row, [&](int row, int first, int last) {
      const double from = left(first);
      const double to = std::min(left(last + 1) - 1, right_end);
      const double bottom = top(row + 1) - 1;
      if (bottom < bottom_end) ps_line(ps_, from, bottom, to, bottom);
      if (row == block_.first_row()) ps_line(ps_, from, top(row), to, top(row));
    });
    // The walk below moves through the list only once, so the list must now be ordered by column.
    std::sort(shown.begin(), shown.end(), in_order(sheet_axis::column));
    for_each_blank_run(shown, sheet_axis::column, [&](int col, int first, int last) {
      const double from = top(first);
      const double to = std::min(top(last + 1) - 1, bottom_end);
      const double right = left(col + 1) - 1;
      if (right < right_end) ps_line(ps_, right, from, right, to);
      if (col == block_.first_col()) ps_line(ps_, left(col), from, left(col), to);
    });
  }

  /// Calls `visit(line, first, last)` for each run of addresses along a row (or a column) of the
  /// block that are not shown; `shown` is in that order.
  template <class Visit>
  void for_each_blank_run(const std::vector<cell_address>& shown, sheet_axis lines,
                          Visit visit) const {
    const sheet_axis along = axis_across(lines);
    // The cursor moves on only when its line comes up, so `shown` must be sorted, free of
    // duplicates and inside the block. In a row of columns 0 to 5 with 2 and 3 shown, the runs are
    // 0 to 1 and 4 to 5.
    auto next = shown.begin();
    for (int line = block_.first().along(lines); line <= block_.last().along(lines); ++line) {
      int from = block_.first().along(along);
      for (; next != shown.end() && next->along(lines) == line; ++next) {
        if (next->along(along) > from) visit(line, from, next->along(along) - 1);
        from = next->along(along) + 1;
      }
      if (from <= block_.last().along(along)) visit(line, from, block_.last().along(along));
    }
  }

  /// A span may reach beyond the lines that have been laid out.
  static double start_of(const axis_plan& plan, int index) {
    // Lines past the end all start where the last one ends, and so take up no room.
    return plan.starts[std::min<std::size_t>(index, plan.starts.size() - 1)];
  }
  double left(int col) const {
    // Negative for a column before the block, which places the owner of a span that began on an
    // earlier page. With starts 0, 50, 100 and a block from column 2, column 1 lies at -50.
    return start_of(plan_.columns, col) - start_of(plan_.columns, block_.first_col());
  }
  double top(int row) const {
    return start_of(plan_.rows, row) - start_of(plan_.rows, block_.first_row());
  }

  cell_box box_at(cell_address at) const {
    cell_box box{cell_lookup(sheet_, at), at, {at, at, 0}, {at, at, 0}, {}};
    // An alias is replaced by its owner before the span is looked up, so any address of a span
    // leads to the same box.
    if (box.cell != nullptr && box.cell->kind == cell_kind::alias) {
      box.at = alias_get_owner(*box.cell);
      box.cell = cell_lookup(sheet_, box.at);
    }
    if (box.cell != nullptr && box.cell->has_aliases) {
      box.span = span_get_range(sheet_, *box.cell);
      box.visible = range_intersect(box.span, block_).value_or(box.visible);
    }
    const double x = left(box.visible.first_col());
    const double y = top(box.visible.first_row());
    box.area = {x, y, std::min(left(box.visible.last_col() + 1) - 1, right_limit_) - x,
                std::min(top(box.visible.last_row() + 1) - 1, bottom_limit_) - y};
    return box;
  }

  void draw_graph(const cell_box& box) {
    ps_set_color(ps_, sheet_get_cell_defaults(sheet_).colors.background);
    ps_rect(ps_, box.area, true);
    ps_clip_rect(ps_, box.area);
    // The origin moves to the owner's corner, not the visible one, so a graph cut by the block
    // continues in the right place. The clip set before hides the rest.
    ps_translate(ps_, left(box.at.col), top(box.at.row));
    ps_scale(ps_, units_.character / graph_units.character, units_.line / graph_units.line);
    graph_printer().print_in_cell(ps_, sheet_, box.cell->value.graph());
    // Undoes the clip, the shift and the scaling together; without it the following cells would be
    // misplaced.
    ps_grestore(ps_);
  }

  /// No line crosses a span, not even where the block cuts it.
  void draw_grid(const cell_box& box) {
    const auto [x, y, width, height] = box.area;
    const double right = x + width;
    const double bottom = y + height;
    const bool is_span = box.span.area() > 1;
    // A single address draws its left or top line only at the block's edge, as the neighbour
    // before it rules the shared one. A span draws its own wherever its true start is visible.
    const auto has_leading_edge = [&](sheet_axis axis) {
      const int first = box.visible.first().along(axis);
      return first == (is_span ? box.span : block_).first().along(axis);
    };

    ps_set_color(ps_, sheet_get_grid_color(sheet_));
    // A box cut at the page limit gets no line there, nor does a span that goes on beyond the
    // block.
    if (right < right_limit_ && box.visible.last_col() == box.span.last_col()) {
      ps_line(ps_, right, y, right, bottom);
    }
    if (bottom < bottom_limit_ && box.visible.last_row() == box.span.last_row()) {
      ps_line(ps_, x, bottom, right, bottom);
    }
    if (has_leading_edge(sheet_axis::column)) ps_line(ps_, x, y, x, bottom);
    if (has_leading_edge(sheet_axis::row)) ps_line(ps_, x, y, right, y);
  }

  void draw_text(const cell_box& box, std::string_view text, const cell_attrs& look) {
    ps_set_color(ps_, look.colors.foreground);
    // The font must be set before measuring, because the extent, ascent and line height are those
    // of the current font.
    ps_set_font(ps_, {look.font_family, static_cast<int>(look.font_style), look.font_size});
    const ps_extent extent = ps_text_extent(ps_, text);
    const double column_left = left(box.at.col);
    const double column_width = left(box.at.col + 1) - column_left;

    // A font too tall for its row stands on the common baseline, and reaches into the row above.
    const bool fits_row = ps_line_height(ps_) < top(box.at.row + 1) - top(box.at.row);
    // With a row top of 40 and an ascent of 9, the first baseline is at 40 + 3 + 9 = 52.
    double baseline =
        top(box.at.row) + top_padding + (fits_row ? ps_font_ascent(ps_) : ps_initial_ascent(ps_));

    for (int number = 0; number < extent.line_count; ++number) {
      const std::string_view line = text_line(text, number);
      const double width = ps_text_width(ps_, line);
      // Each line is aligned by itself within the owner's column, even if the span is wider.
      const double x = column_left + indent(look.justification, column_width - width);
      ps_clip_show(ps_, line, x, baseline, box.area);
      draw_underline(box.area, look.underline, x, x + width, baseline);
      baseline += ps_line_height(ps_);
    }
    // `box.cell` is not null here, since only a cell with content yields text.
    if (box.cell->value.is_number() && column_width < extent.width) {
      draw_cut_marks(box.area, look.justification);
    }
  }

  static double indent(cell_justification justification, double spare_width) {
    // The spare width is negative for text wider than its column: 80 in a column of 50, justified
    // right, starts at -30 - 2 = -32 and runs out to the left.
    if (justification == cell_justification::right) return spare_width - side_padding;
    return justification == cell_justification::centre ? spare_width / 2 : side_padding;
  }

  void draw_underline(const ps_rectangle& area, cell_underline underline, double from, double to,
                      double baseline) {
    // The text is clipped when shown but this line is not, so its ends are cut to the area here.
    from = std::max(from, area.x);
    to = std::min(to, area.x + area.width);
    // Relies on the order of the enumeration: values below `on` draw nothing.
    if (underline < cell_underline::on || from >= to) return;

    const double y = baseline + ps_font_descent(ps_);
    ps_set_line_width(ps_, 1);
    ps_line(ps_, from, y - 1, to, y - 1);
    if (underline == cell_underline::twice) ps_line(ps_, from, y + 1, to, y + 1);
  }

  /// Bars warn where a number has been cut off.
  void draw_cut_marks(const ps_rectangle& area, cell_justification justification) {
    const auto bar = [&](double x) { ps_line(ps_, x, area.y, x, area.y + area.height); };
    for (const int step : {0, 1, 2}) {
      // The bars stand where the text runs out: on the right if justified left, on the left if
      // justified right, on both sides if centred. An area from 10 to 60 gets its right bars at
      // 60, 59 and 58.
      if (justification != cell_justification::right) bar(area.x + area.width - step);
      if (justification != cell_justification::left) bar(area.x + step);
    }
  }

  ps_ctx& ps_;
  sheet_id sheet_;
  const page_plan& plan_;
  print_units units_;
  packed_range block_;
  double right_limit_;
  double bottom_limit_;
};

}  // namespace

void print_cells(ps_ctx& ps, sheet_id sheet, const page_plan& plan, print_units units,
                 index_span rows, index_span columns) {
  block_printer printer{ps, sheet, plan, units,
                        range_make({rows.first, columns.first}, {rows.last, columns.last})};
  printer.print_block();
}

}  // namespace norvu::inline files

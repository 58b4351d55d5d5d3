/*
 * Prints a range of a sheet as PostScript pages. The printer plans all pages when it is built,
 * from the row and column sizes in points, and then draws them one by one: borders and cells
 * inside a moved and scaled graphics state, captions outside it in plain paper coordinates. The
 * context is shared by all drawing, so the font last set also decides how text is measured. Each
 * page is flushed to the file when done, and closing the document puts the final header in place.
 */
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"
#include "files/print/print.h"
#include "files/print/print_job.h"
#include "files/print/ps_cells.h"
#include "files/print/sheet_pages.h"

namespace norvu::inline files {

namespace {

constexpr int black = 2;
constexpr int bold = 2;
constexpr double per_hundredth = 0.01;

constexpr double row_number_digits = 5;
constexpr double border_padding = 4;
constexpr double label_padding = 3;

/// Of the header and the page number from the edge of the paper.
constexpr double caption_distance = 20;

// `plan_` must stay the last member: it is built from measures that read `ps_`, `sheet_`,
// `options_` and `units_`, and members are initialised in the order of their declaration. The
// context and the header are only referred to, so both must outlive the printer.
class page_printer {
 public:
  page_printer(ps_ctx& ps, sheet_id sheet, packed_range range, const std::string& header)
      : ps_{ps},
        sheet_{sheet},
        options_{sheet_get_page_options(sheet)},
        header_{header},
        units_{ps_text_width(ps, "0"), ps_line_height(ps)},
        plan_{plan_pages(sheet, range, row_measures(), column_measures(), true)} {}

  int page_count() const { return plan_.page_count(); }

  void print(int number) {
    const planned_page page = plan_.page(number);
    const double x = page.columns.offset;
    const double y = page.rows.offset;
    // The bottom is the larger y, because y runs down from the top of the paper.
    ps_page_begin(ps_, x, y + page.rows.length, x + page.columns.length, y);
    use_print_font();
    ps_gsave(ps_);
    ps_set_font(ps_, {ps_.setup.font.family, bold, ps_.setup.font.size});
    // From here to `ps_grestore` the origin is the corner of the printed area and lengths are
    // those before scaling.
    ps_translate(ps_, x, y);
    ps_scale(ps_, plan_.scale, plan_.scale);
    if (options_.borders) draw_borders(page);
    draw_cells(page);
    ps_grestore(ps_);
    // Captions come after the restore because they are placed from the edges of the paper and must
    // not be scaled.
    draw_captions(page);
    ps_page_end(ps_);
  }

 private:
  axis_measures row_measures() const {
    // Heights are in hundredths of a line: 250 with a line of 10 points gives 25 points.
    return {[this](int row) { return row_get_height(sheet_, row) * units_.line * per_hundredth; },
            ps_.setup.page_height, static_cast<double>(options_.top_margin),
            static_cast<double>(options_.bottom_margin),
            options_.borders ? units_.line + border_padding : 0};
  }

  axis_measures column_measures() const {
    // Widths are in hundredths of a character. With characters 6 points wide, the border for the
    // row numbers takes 5 * 6 + 4 = 34 points.
    return {
        [this](int col) { return col_get_width(sheet_, col) * units_.character * per_hundredth; },
        ps_.setup.page_width, static_cast<double>(options_.left_margin),
        static_cast<double>(options_.right_margin),
        options_.borders ? row_number_digits * units_.character + border_padding : 0};
  }

  void use_print_font() {
    ps_set_font(ps_, ps_.setup.font);
    ps_set_color(ps_, black);
  }

  /// Runs `draw()` with the origin moved.
  template <class Draw>
  void shifted(double x, double y, Draw draw) {
    // Moving back by hand, instead of saving and restoring, keeps the recorded font and colour
    // valid. `draw` must leave the origin and scale as it found them.
    ps_translate(ps_, x, y);
    draw();
    ps_translate(ps_, -x, -y);
  }

  void draw_borders(const planned_page& page) {
    const axis_plan& rows = plan_.rows;
    const axis_plan& columns = plan_.columns;
    const double width = columns.border;
    const double height = rows.border;
    // The strip of row numbers and the strip of column letters meet at the corner `width - 1`,
    // `height - 1`, so they share that point and leave the cells clear.
    ps_rect(ps_, {0, height - 1, width - 1, rows.length(page.rows.lines) + rows.titles_length()},
            false);
    ps_rect(
        ps_,
        {width - 1, 0, columns.length(page.columns.lines) + columns.titles_length(), height - 1},
        false);

    if (rows.titles) {
      shifted(0, height, [&] { draw_row_numbers(*rows.titles, label_padding, width - 1); });
    }
    shifted(0, height + rows.titles_length(), [&] { draw_row_numbers(page.rows.lines, 0, width); });
    if (columns.titles) shifted(width, 0, [&] { draw_column_letters(*columns.titles); });
    shifted(width + columns.titles_length(), 0, [&] { draw_column_letters(page.columns.lines); });
  }

  void draw_row_numbers(index_span rows, double padding, double rule_length) {
    double y = 0;
    for (int row = rows.first; row <= rows.last; ++row) {
      const std::string number = std::to_string(row);
      // Right aligned, ending 2 points before the edge of the border. Here `y` is still the top of
      // the row.
      ps_show(ps_, number, plan_.columns.border - ps_text_width(ps_, number) - 2,
              ps_font_ascent(ps_) + y + padding);
      // Measured from the first row each time, which makes `y` the bottom of this row and the top
      // of the next. With rows of 12 points the rules lie at 11 and 23.
      y = plan_.rows.length({rows.first, row});
      ps_line(ps_, 0, y - 1, rule_length, y - 1);
    }
  }

  void draw_column_letters(index_span columns) {
    double x = 0;
    for (int col = columns.first; col <= columns.last; ++col) {
      const std::string letters = col_name(col);
      const double spare = plan_.columns.length({col, col}) - ps_text_width(ps_, letters);
      // Letters that do not fit are left out, but the rule of the column is still drawn. A column
      // of 60 points with letters of 7 leaves 53, so they start 26.5 points in.
      if (spare > 0) ps_show(ps_, letters, x + spare / 2, ps_font_ascent(ps_) + label_padding);
      x = plan_.columns.length({columns.first, col});
      ps_line(ps_, x - 1, 0, x - 1, plan_.rows.border - 1);
    }
  }

  void draw_cells(const planned_page& page) {
    const auto draw_block = [&](std::optional<index_span> rows, std::optional<index_span> columns,
                                double x, double y) {
      if (!rows || !columns) return;
      shifted(x, y, [&] { print_cells(ps_, sheet_, plan_, units_, *rows, *columns); });
    };
    const double title_width = plan_.columns.titles_length();
    const double title_height = plan_.rows.titles_length();
    // Nothing here moves the origin back past the borders; the `ps_grestore` in `print` does.
    ps_translate(ps_, plan_.columns.border, plan_.rows.border);
    // Up to four blocks: the corner where title rows and title columns cross, the title rows
    // above, the title columns at the left, and the page's own cells. Blocks that need absent
    // titles are skipped.
    draw_block(plan_.rows.titles, plan_.columns.titles, 0, 0);
    draw_block(plan_.rows.titles, page.columns.lines, title_width, 0);
    draw_block(page.rows.lines, plan_.columns.titles, 0, title_height);
    draw_block(page.rows.lines, page.columns.lines, title_width, title_height);
  }

  void draw_captions(const planned_page& page) {
    const auto flush_right = [&](const std::string& text, double baseline) {
      // Must come before the width is measured, since `ps_text_width` goes by the font last set,
      // and the page was drawn with others.
      use_print_font();
      const double right = plan_.columns.page - plan_.columns.margin_after;
      ps_show(ps_, text, right - ps_text_width(ps_, text), baseline);
    };
    // The ascent is taken from the document's own font, as the cells may have left another one
    // set.
    if (options_.page_header) flush_right(header_, ps_initial_ascent(ps_) + caption_distance);
    if (options_.page_footer) {
      flush_right(print_page_label(page), plan_.rows.page - caption_distance);
    }
  }

  ps_ctx& ps_;
  sheet_id sheet_;
  page_options options_;
  const std::string& header_;
  print_units units_;
  page_plan plan_;
};

}  // namespace

void print_postscript_pages(print_job& job, sheet_id sheet, packed_range range,
                            const std::string& header) {
  ps_ctx ps = print_open_postscript(job, sheet, print_font());
  page_printer printer{ps, sheet, range, header};
  for (int number = 0; number < printer.page_count() && job.is_writable(); ++number) {
    printer.print(number);
    // Keeps no more than about a page in memory. The page count in the header is settled only by
    // `ps_close`.
    ps_flush(ps, job.file());
  }
  ps_close(ps, job.file());
}

}  // namespace norvu::inline files

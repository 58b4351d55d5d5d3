/*
 * Prints a range of a sheet as pages of fixed-pitch text, measured in whole characters and lines.
 * Paper and margins are converted from points by the chosen pitch, and the pages are planned from
 * them and the sizes of the cells. Each page is then composed from top to bottom in a fresh
 * `text_page`, because its carriage cannot go back: header, cells, footer, form feed. The line
 * counts of the rows serve both the plan and the export, so that planned and printed heights
 * agree.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/number.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "files/print/page_plan.h"
#include "files/print/print_job.h"
#include "files/print/sheet_pages.h"
#include "files/text/export.h"
#include "files/text/text_units.h"

namespace norvu::inline files {

namespace {

constexpr double row_number_width = 5;
constexpr double column_letter_height = 1;

/// No paper is longer, in characters or in lines. A file may ask for any margin.
constexpr int longest_padding = 16384;

double characters_per_point(horizontal_pitch pitch) {
  // The factors lie slightly above the exact fractions because the product is truncated later: 612
  // points at 0.166666667 give 102.0000002, and so 102 characters.
  if (pitch == horizontal_pitch::cpi_12) return 0.166666667;
  return pitch == horizontal_pitch::cpi_16_5 ? 0.229166667 : 0.133333338;
}

double lines_per_point(vertical_pitch pitch) {
  if (pitch == vertical_pitch::lpi_8) return 0.11111111;
  return pitch == vertical_pitch::lpi_12 ? 0.16666667 : 0.08333333;
}

/// A page of fixed-pitch text that knows where its carriage stands.
class text_page {
 public:
  // The text must not contain a line end, as only `end_line` keeps `line_` and `column_` right.
  // Columns are counted in bytes.
  void put(std::string_view text) {
    text_ += text;
    column_ += static_cast<int>(text.size());
  }

  void end_line() {
    text_ += '\n';
    ++line_;
    column_ = 0;
  }

  /// These two never move back.
  void move_to_column(double column) { put(std::string(distance(column_, column), ' ')); }
  void move_to_line(double line) {
    for (int count = distance(line_, line); count > 0; --count) end_line();
  }

  /// Starts every line, even the empty one after the last line end, with `indent` blanks.
  void put_indented(std::string_view text, double indent) {
    const std::string blanks(distance(0, indent), ' ');
    // Each line of the text, the last one included, must end with a line end, because
    // `remove_prefix` drops one along with every line. The blanks written after the last one are
    // counted in `column_`.
    for (put(blanks); !text.empty(); put(blanks)) {
      const std::string_view line = text.substr(0, text.find('\n'));
      put(line);
      end_line();
      text.remove_prefix(line.size() + 1);
    }
  }

  void put_flush_right(std::string_view text, const axis_plan& columns) {
    // With a page of 81 columns, a margin of 5 and a text of 8, the text starts at column 68. If
    // the carriage is already further on, it follows directly.
    move_to_column(columns.page - columns.margin_after - static_cast<double>(text.size()));
    put(text);
  }

  // The form feed ends the page. The result refers to this object's own text, so it must be used
  // while the page exists.
  const std::string& finish() { return text_ += '\f'; }

 private:
  static int distance(int from, double to) {
    // A target behind the carriage gives 0, and the upper limit bounds the blanks or line ends
    // that a huge margin could ask for.
    return std::clamp(num_to_int(to - from), 0, longest_padding);
  }

  std::string text_;
  int line_ = 0;
  int column_ = 0;
};

/// By row. They are counted over all used columns, so that pages side by side line up.
std::vector<int> count_row_lines(sheet_id sheet, packed_range used) {
  // Indexed by the row number itself, so entries before the first used row stay 0.
  std::vector<int> lines(used.last_row() + 1);
  for (int row = used.first_row(); row <= used.last_row(); ++row) {
    lines[row] = export_row_line_count(sheet, row, {used.first_col(), used.last_col()});
  }
  return lines;
}

page_plan plan_text_pages(sheet_id sheet, packed_range range, const print_options& options,
                          const std::vector<int>& row_lines) {
  const page_options& page = sheet_get_page_options(sheet);
  const page_extent paper = page_oriented_points(page);
  const auto lines = [&](int points) {
    // Fractions are cut off, since text can only be placed on whole lines.
    return std::trunc(points * lines_per_point(options.lines_per_inch));
  };
  const auto characters = [&](int points) {
    return std::trunc(points * characters_per_point(options.characters_per_inch));
  };
  const auto row_height = [&](int row) {
    // Rows past the end of the counts have no text lines and go by their set height alone. For the
    // others the larger of the two decides, so a tall text is not cut by a low row.
    const int of_text = row < std::ssize(row_lines) ? row_lines[row] : 0;
    return std::max(of_text, text_line_count(row_get_height(sheet, row)));
  };
  const auto column_width = [&](int col) { return text_field_width(col_get_width(sheet, col)); };

  return plan_pages(sheet, range,
                    {row_height, lines(paper.height), lines(page.top_margin),
                     lines(page.bottom_margin), page.borders ? column_letter_height : 0},
                    {column_width, characters(paper.width), characters(page.left_margin) + 1,
                     characters(page.right_margin) + 1, page.borders ? row_number_width : 0},
                    false);
}

}  // namespace

void print_text_pages(print_job& job, sheet_id sheet, packed_range range, const std::string& header,
                      const print_options& options) {
  const page_options& setup = sheet_get_page_options(sheet);
  // The sheet must have a used range, as the result is dereferenced directly.
  const std::vector<int> row_lines = count_row_lines(sheet, *sheet_get_used_range(sheet));
  const page_plan plan = plan_text_pages(sheet, range, options, row_lines);

  for (int number = 0; number < plan.page_count() && job.is_writable(); ++number) {
    const planned_page page = plan.page(number);
    const packed_range cells = range_make({page.rows.lines.first, page.columns.lines.first},
                                          {page.rows.lines.last, page.columns.lines.last});
    text_page out;
    if (setup.page_header) out.put_flush_right(header, plan.columns);
    out.move_to_line(page.rows.offset);
    out.put_indented(
        export_text_memory(sheet, cells, {plan.rows.titles, plan.columns.titles}, row_lines),
        page.columns.offset);
    if (setup.page_footer) {
      out.move_to_line(plan.rows.page - 1);
      out.put_flush_right(print_page_label(page), plan.columns);
    }
    job.file().write(out.finish());
  }
}

}  // namespace norvu::inline files

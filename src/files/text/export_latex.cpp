/*
 * Writes a range as LaTeX tabular environments, one for each block between page breaks.
 * write_pages splits the range along both axes and makes a fresh tabular object for each block.
 * That object reads its rows twice: first to choose a justification for each column, then to write
 * them line by line. Entries that differ from their column's choice, or span several columns, are
 * wrapped in a multicolumn command.
 */
#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "engine/base/latin1.h"
#include "engine/base/text.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"
#include "files/io/file_replacement.h"
#include "files/text/export.h"
#include "files/text/export_parts.h"
#include "files/text/shown_row.h"

namespace norvu::inline files {

namespace {

void append_escaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      // The braces end the command name, so that a letter after it is not read as part of it. They
      // are not escaped themselves, since only the input is examined.
      case '\\': out += "\\textbackslash{}"; break;
      case '^': out += "\\textasciicircum{}"; break;
      case '~': out += "\\textasciitilde{}"; break;
      default:
        // A character that is special to LaTeX gets a backslash in front: 5%_a becomes 5\%\_a.
        if (std::string_view{"{}$&#_%"}.find(c) != std::string_view::npos) out += '\\';
        out += char_is_control(c) ? ' ' : c;
    }
  }
}

void append_marked_up(std::string& out, std::string_view text, const cell_attrs& look) {
  // Indexed by the font size, which must lie between 0 and max_font_size; an empty entry leaves
  // the size alone. The styles below are indexed by the number of the enumerator, so their order
  // must match cell_font_style.
  constexpr std::string_view sizes[max_font_size + 1] = {
      "", "\\scriptsize ", "\\footnotesize ", "", "\\large ", "\\Large ", "\\Huge ", ""};
  constexpr std::string_view styles[] = {"", "", "\\bf ", "\\it ", "\\em "};
  const bool underlined = look.underline >= cell_underline::on;

  out += sizes[look.font_size];
  if (underlined) out += "\\underline{";
  out += styles[static_cast<int>(look.font_style)];
  append_escaped(out, text);
  if (underlined) out += '}';
}

char letter_of(cell_justification justification) {
  if (justification == cell_justification::right) return 'r';
  return justification == cell_justification::centre ? 'c' : 'l';
}

/// How many texts of a column are justified in each way.
struct justification_votes {
  int left = 0;
  int right = 0;
  int centre = 0;

  void add(char letter) { ++(letter == 'l' ? left : letter == 'r' ? right : centre); }
  // Centre must beat both others outright, and right must beat left. With left 1, right 2 and
  // centre 2 the winner is r; a column without votes gets l.
  char winner() const { return centre > std::max(left, right) ? 'c' : right > left ? 'r' : 'l'; }
};

/// One block of cells as a tabular environment.
class tabular {
 public:
  tabular(file_replacement& file, sheet_id sheet, index_span rows, index_span columns)
      : file_{file},
        out_{file.pending()},
        sheet_{sheet},
        rows_{rows},
        columns_{columns},
        bar_{sheet_get_grid_lines(sheet) ? "|" : ""},
        rule_{sheet_get_grid_lines(sheet) ? "\\hline\n" : ""} {}

  void write() {
    // Must run first, because the column specification and write_cell() both need the letters. It
    // only appends to letters_, so an object can write its block just once.
    choose_letters();
    out_ += "\\begin{tabular}{";
    for (const char letter : letters_) out_.append(bar_) += letter;
    out_.append(bar_).append("}\n").append(rule_);
    for (int row = rows_.first; row <= rows_.last && !file_.failed(); ++row) {
      row_.read(sheet_, row, columns_);
      // A row without text still gets one line, so that it keeps its place in the table.
      for (int line = 0; line < std::max(1, row_.line_count()); ++line) write_line(line);
      file_.write(rule_);
    }
    write_widths();
    out_ += "\\end{tabular}\n";
  }

 private:
  void choose_letters() {
    std::vector<justification_votes> votes(columns_.last - columns_.first + 1);
    for (int row = rows_.first; row <= rows_.last; ++row) {
      row_.read(sheet_, row, columns_);
      for (const shown_cell& cell : row_.cells()) {
        // A label can run into the block from a cell outside it. Such a cell has no column here to
        // vote for, and its index would fall outside votes.
        if (cell.text.empty() || cell.col < columns_.first || cell.col > columns_.last) continue;
        votes[cell.col - columns_.first].add(letter_of(cell.look.justification));
      }
    }
    for (const justification_votes& column : votes) letters_ += column.winner();
  }

  void write_line(int line) {
    const std::size_t start = out_.size();
    auto cell = row_.cells().begin();
    for (int col = columns_.first; col <= columns_.last; ++col) {
      if (cell != row_.cells().end() && cell->span.first == col) {
        // The loop goes on after the last column that the cell filled. With columns 1 to 4 and a
        // cell over 2 and 3, the line has three entries: column 1, the merged one and column 4.
        // This relies on the cells being in column order.
        col = write_cell(*cell++, line);
      }
      out_ += col == columns_.last ? " \\\\\n" : " & ";
    }
    // The "\\" that ends the line before would take these for an argument of its own.
    const char first = out_[out_.find_first_not_of(' ', start)];
    if (first == '[' || first == '*') out_.insert(start, "{}");
  }

  /// Returns the last column that it has filled.
  int write_cell(const shown_cell& cell, int line) {
    // Only the first column counts as filled, so the loop leaves the rest of the span as separate
    // blank entries.
    if (cell.look.format == cell_format::hidden) return cell.span.first;
    const bool has_line = line < str_count_lines(cell.text);
    const char column_letter = letters_[cell.span.first - columns_.first];
    // Below its last line a cell has no text to justify, so it takes the column's letter and needs
    // no multicolumn unless it spans several columns.
    const char letter = has_line ? letter_of(cell.look.justification) : column_letter;
    const int width = cell.span.last - cell.span.first + 1;

    const bool stands_out = width > 1 || letter != column_letter;
    // A right-justified cell over two columns with grid lines opens with \multicolumn{2}{|r|}{.
    if (stands_out) out_ += fmt::format("\\multicolumn{{{0}}}{{{1}{2}{1}}}{{", width, bar_, letter);
    if (has_line) append_marked_up(out_, text_line(cell.text, line), cell.look);
    if (stands_out) out_ += '}';
    return cell.span.last;
  }

  /// A row of invisible rules gives the columns their widths.
  void write_widths() {
    // A width of 1000 becomes a rule 10.00ex wide and 0ex high. The plain c format keeps the grid
    // bars out of this row, and the negative space at its end takes back the height it adds.
    for (int col = columns_.first; col <= columns_.last; ++col) {
      out_ += fmt::format("\\multicolumn{{1}}{{c}}{{\\rule{{{:.2f}ex}}{{0ex}}}}",
                          col_get_width(sheet_, col) * 0.01);
      out_ += col == columns_.last ? " \\\\[-\\arraystretch pc]\n" : " & ";
    }
  }

  file_replacement& file_;
  std::string& out_;
  sheet_id sheet_;
  index_span rows_;
  index_span columns_;
  std::string_view bar_;
  std::string_view rule_;
  std::string letters_;  ///< the justification of each column
  shown_row row_;
};

std::vector<index_span> split_at_page_breaks(sheet_id sheet, packed_range range, sheet_axis axis) {
  std::vector<index_span> parts;
  const int last = range.last().along(axis);
  for (int first = range.first().along(axis), index = first; index <= last; ++index) {
    if (index < last && !line_get_page_break(sheet, axis, index)) continue;
    parts.push_back({first, index});
    first = index + 1;
  }
  return parts;
}

void write_pages(file_replacement& file, sheet_id sheet, packed_range range) {
  const auto row_blocks = split_at_page_breaks(sheet, range, sheet_axis::row);
  const auto column_blocks = split_at_page_breaks(sheet, range, sheet_axis::column);
  for (std::size_t down = 0; down < row_blocks.size(); ++down) {
    for (std::size_t across = 0; across < column_blocks.size(); ++across) {
      // Each block except the very first starts a new page. Blocks go across all columns before
      // moving down.
      if (down + across > 0) file.write("\n\\newpage\n\n");
      file.write(fmt::format("% Norv -> LaTeX (Page {}-{})\n", down + 1, across));
      tabular{file, sheet, row_blocks[down], column_blocks[across]}.write();
    }
  }
}

}  // namespace

bool latex_export(sheet_id sheet, const std::string& path, packed_range range) {
  return export_through_file(
      sheet, path, range, {"LaTeX"},
      [&](file_replacement& file, packed_range used) { write_pages(file, sheet, used); });
}

}  // namespace norvu::inline files

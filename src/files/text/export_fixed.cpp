#include <algorithm>
#include <vector>

#include "engine/base/text.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/sizes.h"
#include "files/io/file_replacement.h"
#include "files/text/export.h"
#include "files/text/export_parts.h"
#include "files/text/shown_row.h"
#include "files/text/text_units.h"

namespace norvu::inline files {

namespace {

/// For each column of the range, so that a last label can run on.
constexpr int spare_characters = 4;

/// A line of a cell's text, and where in the output line it stands.
struct placed_text {
  std::string_view text;
  int start;
  int leftmost;  ///< what would stand left of this is cut off
  index_span field;
  bool is_number;
};

/// The title columns, or those of the range.
struct column_block {
  index_span columns;
  int position;  ///< of its first field in the line
  shown_row row{};
};

class fixed_text_layout {
 public:
  fixed_text_layout(sheet_id sheet, index_span columns, std::optional<index_span> title_columns,
                    std::span<const int> row_lines, std::string& out)
      : sheet_{sheet}, row_lines_{row_lines}, out_{out}, field_starts_(max_col + 2) {
    for (int col = min_col; col <= max_col; ++col) {
      field_starts_[col + 1] = field_starts_[col] + text_field_width(col_get_width(sheet, col));
    }
    if (title_columns) add_block(*title_columns);
    add_block(columns);
    line_width_ += spare_characters * (columns.last - columns.first + 1);
  }

  void append_row(int row) {
    int lines = 0;
    for (column_block& block : blocks_) {
      block.row.read(sheet_, row, block.columns);
      lines = std::max(lines, block.row.line_count());
    }
    if (row < std::ssize(row_lines_) && row_lines_[row] != 0) lines = row_lines_[row];

    for (int number = 0; number < lines; ++number) append_line(number);
    empty_lines_ += std::max(0, text_line_count(row_get_height(sheet_, row)) - lines);
  }

 private:
  void add_block(index_span columns) {
    blocks_.push_back({columns, line_width_});
    line_width_ += field_starts_[columns.last + 1] - field_starts_[columns.first];
  }

  placed_text place(const column_block& block, const shown_cell& cell, int line_number) const {
    const auto position = [&](int col) {
      return block.position + field_starts_[col] - field_starts_[block.columns.first];
    };
    const std::string_view text = text_line(cell.text, line_number);
    const int begin = position(cell.col);
    const int end = position(cell.col + 1);
    const int right_start = end - 1 - static_cast<int>(text.size());

    int start = begin;
    if (cell.look.justification == cell_justification::right) start = right_start;
    if (cell.look.justification == cell_justification::centre) start = (begin + right_start) / 2;
    return {text, start, position(cell.span.first), {begin, end - 1}, cell.is_number};
  }

  /// A tab would be widened by whatever shows the text, and shift every column after it.
  void draw() {
    line_.assign(line_width_, ' ');
    for (const placed_text& placed : texts_) {
      const int from = std::max(placed.start, placed.leftmost);
      const int to = std::min<int>(placed.start + placed.text.size(), line_width_);
      if (from >= to) continue;
      placed.text.copy(&line_[from], to - from, from - placed.start);
      std::replace(line_.begin() + from, line_.begin() + to, '\t', ' ');
    }
  }

  /// A number that was cut off or written over would be read as another one.
  bool blot_out_damaged_numbers() {
    static const std::string stars(text_field_width(max_col_width), '*');
    bool found = false;
    for (placed_text& placed : texts_) {
      if (!placed.is_number) continue;
      const std::string_view digits = str_trim_trailing_space(placed.text);
      if (digits.empty()) continue;
      if (placed.start >= placed.leftmost &&
          line_.compare(placed.start, digits.size(), digits) == 0)
        continue;
      placed.text = std::string_view{stars}.substr(0, placed.field.last - placed.field.first + 1);
      placed.start = placed.field.first;
      found = true;
    }
    return found;
  }

  void append_line(int number) {
    texts_.clear();
    for (const column_block& block : blocks_) {
      for (const shown_cell& cell : block.row.cells()) texts_.push_back(place(block, cell, number));
    }
    draw();
    if (blot_out_damaged_numbers()) draw();

    const std::size_t length = line_.find_last_not_of(' ') + 1;
    if (length == 0) {
      ++empty_lines_;
      return;
    }
    out_.append(empty_lines_, '\n').append(line_, 0, length) += '\n';
    empty_lines_ = 0;
  }

  sheet_id sheet_;
  std::span<const int> row_lines_;
  std::string& out_;
  std::vector<int> field_starts_;  ///< by column, as if all stood in one line
  std::vector<column_block> blocks_;
  int line_width_ = 0;
  std::vector<placed_text> texts_;
  std::string line_;
  int empty_lines_ = 0;  ///< held back, since those at the very end are dropped
};

/// The part of the range that lies in the used area and after the titles.
std::optional<packed_range> body_of(sheet_id sheet, packed_range range,
                                    const export_titles& titles) {
  const std::optional<packed_range> used = export_extent(sheet, range);
  if (!used) return std::nullopt;

  cell_address first = used->first();
  if (titles.rows) first.row = std::max(first.row, titles.rows->last + 1);
  if (titles.columns) first.col = std::max(first.col, titles.columns->last + 1);
  if (!used->contains(first)) return std::nullopt;
  return range_make(first, used->last());
}

/// Calls `after_row()` whenever a row has been appended to `out`.
template <class After>
void append_rows(std::string& out, sheet_id sheet, packed_range body, const export_titles& titles,
                 std::span<const int> row_lines, After after_row) {
  fixed_text_layout layout{
      sheet, {body.first_col(), body.last_col()}, titles.columns, row_lines, out};
  const index_span no_rows{1, 0};
  for (const index_span rows :
       {titles.rows.value_or(no_rows), {body.first_row(), body.last_row()}}) {
    for (int row = rows.first; row <= rows.last; ++row) {
      layout.append_row(row);
      after_row();
    }
  }
}

}  // namespace

bool export_text_file(sheet_id sheet, const std::string& path, packed_range range,
                      const export_titles& titles) {
  const auto write = [&](file_replacement& file, packed_range body) {
    append_rows(file.pending(), sheet, body, titles, {}, [&] { file.spill(); });
  };
  const std::optional<packed_range> body = body_of(sheet, range, titles);
  return body && export_through_file(sheet, path, *body, {"Export error"}, write);
}

std::string export_text_memory(sheet_id sheet, packed_range range, const export_titles& titles,
                               std::span<const int> row_lines) {
  std::string text;
  if (const std::optional<packed_range> body = body_of(sheet, range, titles)) {
    const cell_pools_lock lock{sheet};
    append_rows(text, sheet, *body, titles, row_lines, [] {});
  }
  return text;
}

int export_row_line_count(sheet_id sheet, int row, index_span columns) {
  const cell_pools_lock lock{sheet};
  shown_row shown;
  shown.read(sheet, row, columns);
  return shown.line_count();
}

}  // namespace norvu::inline files

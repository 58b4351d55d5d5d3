/*
 * Works out columns from blank stretches that run down the lines of a text. A scan counts, for
 * each position, the lines that have a character there; positions that are filled seldom enough
 * form gaps, and each gap between filled stretches gets one boundary. Cutting then uses those
 * positions on each line, which holds only if the line was expanded in the same way as for the
 * scan.
 */
#include "files/text/text_columns.h"

#include <algorithm>

#include "engine/base/latin1.h"
#include "files/io/text_cursor.h"
#include "files/text/import_number.h"

namespace norvu::inline files {

namespace {

constexpr std::size_t tab_width = 8;
constexpr std::size_t per_cent = 100;

/// Chooses in the gap from `begin` up to `end`: its emptiest position on the side where the text
/// thins out more, so that ragged edges stay with their own column.
std::size_t boundary_in_gap(const std::vector<std::size_t>& counts, std::size_t begin,
                            std::size_t end) {
  // Both ends of the gap must have text beside them, as the caller sees to, since the positions
  // before and after are read below. Counts of 9, 0, 0, 3, 9 with the gap at 1 to 3 give 1 and 2;
  // the 3 on the right is less than the 9 on the left, so 1 is chosen.
  std::size_t first = begin;
  std::size_t last = begin;
  for (std::size_t position = begin; position < end; ++position) {
    if (counts[position] < counts[first]) first = position;
    if (counts[position] <= counts[last]) last = position;
  }
  return counts[last + 1] < counts[first - 1] ? first : last;
}

/// `counts` tells, for each position, how many lines have a character there.
std::vector<std::size_t> find_boundaries(const std::vector<std::size_t>& counts, std::size_t lines,
                                         int threshold) {
  const auto is_gap = [&](std::size_t count) {
    // With a threshold of 80 and 10 lines, a position filled in at most 2 lines is a gap.
    return count * per_cent <= (per_cent - threshold) * lines;
  };
  std::vector<std::size_t> boundaries;
  auto text = std::ranges::find_if_not(counts, is_gap);
  for (;;) {
    const auto gap = std::find_if(text, counts.end(), is_gap);
    text = std::find_if_not(gap, counts.end(), is_gap);
    if (text == counts.end()) return boundaries;
    boundaries.push_back(boundary_in_gap(counts, gap - counts.begin(), text - counts.begin()));
  }
}

void cut_into_words(std::string_view line, std::vector<std::string_view>& cells) {
  text_cursor words{line};
  for (auto word = words.word(); !word.empty(); word = words.word()) cells.push_back(word);
}

/// A boundary that runs through a word does not cut, and the column after it stays empty.
void cut_at_boundaries(std::string_view line, const std::vector<std::size_t>& boundaries,
                       std::vector<std::string_view>& cells) {
  std::size_t start = 0;
  std::size_t crossed = 0;
  for (const std::size_t boundary : boundaries) {
    if (boundary >= line.size()) break;
    // With boundaries 5 and 10 and a word across 5, the first cell takes positions 0 to 9, an
    // empty one follows, and the text from 10 on stays in the third column.
    if (line[boundary - 1] != ' ' && line[boundary] != ' ') {
      ++crossed;
      continue;
    }
    cells.push_back(trim_blanks(line.substr(start, boundary - start)));
    cells.resize(cells.size() + crossed);
    start = boundary;
    crossed = 0;
  }
  cells.push_back(trim_blanks(line.substr(start)));
}

}  // namespace

void import_expand_line(std::string_view line, std::string& expanded) {
  if (std::ranges::none_of(line, char_is_control)) {
    expanded = line;
    return;
  }
  expanded.clear();
  for (const char c : line) {
    // After "ab" a tab adds 6 blanks, up to position 8; the tab itself is dropped below.
    if (c == '\t') expanded.append(tab_width - expanded.size() % tab_width, ' ');
    if (!char_is_control(c)) expanded += c;
  }
}

text_layout import_scan_layout(std::string_view text, const import_options& options) {
  text_layout layout;
  layout.one_word_per_cell = options.one_word_per_cell;

  std::vector<std::size_t> counts;
  std::size_t most_words = 0;
  std::string line;
  for (text_cursor lines{text}; !lines.at_end(); ++layout.lines) {
    import_expand_line(lines.line(), line);
    // For a line of blanks the search gives npos, and npos + 1 is 0, so the whole line goes.
    line.erase(line.find_last_not_of(' ') + 1);
    counts.resize(std::max(counts.size(), line.size()));
    std::size_t words = 0;
    for (std::size_t position = 0; position < line.size(); ++position) {
      const bool filled = line[position] != ' ';
      counts[position] += filled;
      words += filled && (position == 0 || line[position - 1] == ' ');
    }
    most_words = std::max(most_words, words);
  }

  layout.columns = most_words;
  if (most_words > 0 && !layout.one_word_per_cell) {
    layout.boundaries = find_boundaries(counts, layout.lines, options.white_space_threshold);
    layout.columns = layout.boundaries.size() + 1;
  }
  return layout;
}

void import_cut_line(std::string_view expanded, const text_layout& layout,
                     std::vector<std::string_view>& cells) {
  cells.clear();
  if (layout.one_word_per_cell) {
    cut_into_words(expanded, cells);
  } else {
    cut_at_boundaries(expanded, layout.boundaries, cells);
  }
}

}  // namespace norvu::inline files

/*
 * Looks up lines, anchors and links in a finished layout. The searches by height and by text
 * offset are binary, which works because the layout adds lines whose tops and offsets never go
 * down; a page with its lines in another order would give wrong answers.
 */
#include "ui/help/html/html_page.h"

#include <algorithm>

#include "engine/base/text.h"

namespace norvu::inline ui {

namespace {

auto first_line_from(const html_page& page, int y) {
  return std::partition_point(page.lines.begin(), page.lines.end(),
                              [y](const html_line& line) { return line.top < y; });
}

}  // namespace

std::span<const html_line> html_page_lines_between(const html_page& page, int top, int bottom) {
  auto first = first_line_from(page, top);
  // The line before may begin above the top row and still reach into it: with tops 8, 20 and 32,
  // row 25 needs the line at 20.
  if (first != page.lines.begin()) --first;
  return {first, std::max(first, first_line_from(page, bottom + 1))};
}

std::optional<int> html_page_anchor(const html_page& page, std::string_view name) {
  for (const html_anchor& anchor : page.anchors) {
    if (str_compare_folded(anchor.name, name) == 0) return anchor.y;
  }
  return std::nullopt;
}

std::string_view html_page_link_at(const html_page& page, int x, int y) {
  for (const html_line& line : html_page_lines_between(page, y, y)) {
    if (y > line.top + line.height()) continue;
    for (const html_run& run : line.runs) {
      if (!run.style.link.empty() && x >= run.x && x <= run.x + run.width) return run.style.link;
    }
  }
  return {};
}

std::size_t html_page_position(const html_page& page, int y) {
  if (page.lines.empty()) return 0;
  // A y beyond the last top gives the last line.
  return std::min(first_line_from(page, y), page.lines.end() - 1)->offset;
}

int html_page_y(const html_page& page, std::size_t position) {
  const auto after =
      std::partition_point(page.lines.begin(), page.lines.end(),
                           [position](const html_line& line) { return line.offset <= position; });
  // The first line gives 0 and not its own top, which keeps the margin above it in sight.
  return after - page.lines.begin() > 1 ? after[-1].top : 0;
}

}  // namespace norvu::inline ui

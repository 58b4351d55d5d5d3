#pragma once

// A document laid out for one width: everything that drawing, scrolling and following links need.
// Positions are pixels from the top left of the document. A page refers to the document's text.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/help/html/html_element.h"

namespace norvu::inline ui {

/// The pixels left free on each side of the text.
inline constexpr int html_margin = 8;

/// Characters of one style, side by side.
struct html_run {
  int x = 0;
  int width = 0;
  html_style style;
  std::string text;
};

struct html_line {
  std::size_t offset = 0;  ///< where it begins in the document's text
  int top = 0;
  int ascent = 0;  ///< this and the descent are 0 for a line without text
  int descent = 0;
  std::vector<html_run> runs;
  std::optional<int> bullet_x;  ///< the left edge of the mark of a list item
  std::optional<int> rule_y;

  int height() const { return ascent + descent; }
};

struct html_anchor {
  std::string name;
  int y = 0;
};

struct html_page {
  std::vector<html_line> lines;  ///< from top to bottom
  std::vector<html_anchor> anchors;
  std::vector<std::string> warnings;  ///< about end tags that are unmatched or missing
  int height = 0;
};

/// The lines that may have something to draw from row `top` to row `bottom`.
std::span<const html_line> html_page_lines_between(const html_page& page, int top, int bottom);

/// The y of the first anchor of that name, whatever the case of its letters.
std::optional<int> html_page_anchor(const html_page& page, std::string_view name);

/// The target of the link at the point, edges included; empty when there is none.
std::string_view html_page_link_at(const html_page& page, int x, int y);

/// The text offset of the first line that begins at or below `y`. Unlike a y, it names the same
/// text at every width.
std::size_t html_page_position(const html_page& page, int y);

/// The y at which the line with that text offset is at the top; 0 for the first line.
int html_page_y(const html_page& page, std::size_t position);

}  // namespace norvu::inline ui

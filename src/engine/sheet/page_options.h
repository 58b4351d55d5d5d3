#pragma once

#include <cstddef>
#include <string>

// The numbers of these enumerations are stored in files, and a file may hold any other number.

namespace norvu::inline engine {

enum class page_size : int {
  letter,
  legal,
  ledger,
  executive,
  seven_by_nine,
  slide_35mm,
  a5,
  a4,
  a3,
  b5,
  b4,
  c6,
  c5,
  c4,
  c7_6,
  dl,
  other,  ///< the custom width and height of the page options
};
inline constexpr int page_size_count = static_cast<int>(page_size::other) + 1;

enum class page_orientation : int { portrait, landscape };

/// The directions in which printed matter is shrunk to fit the page, or centred on it.
enum class page_directions : int { off = 0, horizontal = 2, vertical = 3, both = 4 };

enum class length_unit : int { points, inches, centimetres };

/// The longest text of a title range or print area.
inline constexpr std::size_t max_print_range_text = 19;

/// How a sheet and its graphs are laid on paper. Lengths are in points.
struct page_options {
  page_size size = page_size::letter;
  page_orientation orientation = page_orientation::portrait;
  int custom_width = 612;
  int custom_height = 792;
  int top_margin = 72;
  int bottom_margin = 36;
  int left_margin = 36;
  int right_margin = 36;
  double scale = 100;  ///< percent
  page_directions fit = page_directions::off;
  page_directions centring = page_directions::off;
  std::string header_text;
  std::string footer_text;
  bool page_header = false;  ///< print the file name and the time
  bool page_footer = false;  ///< print the page number
  bool has_column_titles = false;
  bool has_row_titles = false;
  std::string row_titles;     ///< range or name whose columns stand at the left of every page
  std::string column_titles;  ///< range or name whose rows stand at the top of every page
  bool borders = false;       ///< print row numbers and column letters
  bool expand_graph = false;
  length_unit unit = length_unit::inches;  ///< in which the dialog shows lengths

  bool operator==(const page_options&) const = default;
};

/// The extent of a page in points.
struct page_extent {
  int height;
  int width;
};

/// The paper's extent before orientation is applied. An unknown size counts as Letter.
page_extent page_size_points(const page_options& options);

/// The paper's extent as it is printed on: height and width change places in landscape.
page_extent page_oriented_points(const page_options& options);

constexpr bool includes_horizontal(page_directions directions) {
  return directions == page_directions::horizontal || directions == page_directions::both;
}

constexpr bool includes_vertical(page_directions directions) {
  return directions == page_directions::vertical || directions == page_directions::both;
}

}  // namespace norvu::inline engine

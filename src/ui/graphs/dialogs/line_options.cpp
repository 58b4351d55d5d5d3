/*
 * Builds the option menus for line style, line width, segment type, shade, fill style and marker.
 * Each menu pairs button names with the codes kept in a dataset, and names the code to show when a
 * dataset holds one that has no button.
 */
#include "ui/graphs/dialogs/line_options.h"

#include <algorithm>

#include "engine/graphs/graph_codes.h"

namespace norvu::inline ui {

// `otherwise` has to be one of the codes in `choices`, since `set` passes it on without a check.
// The choices are kept for the test in `set`.
style_menu::style_menu(Widget parent, std::string_view name, const option_choices& choices,
                       int otherwise)
    : option_button_group{parent, name, choices}, choices_{choices}, otherwise_{otherwise} {}

// Replaces a code that has no button before the base class sees it. In the line width menu, a code
// other than thin, medium or thick selects medium.
void style_menu::set(int code) const {
  const bool offered = std::any_of(choices_.begin(), choices_.end(),
                                   [code](const option_choice& each) { return each.code == code; });
  option_button_group::set(offered ? code : otherwise_);
}

style_menu line_style_menu_create(Widget parent) {
  using namespace graph_line;
  // The namespace is opened inside the function because names such as `none` and `solid` occur in
  // several of these sets with meanings of their own.
  const option_choices choices{
      {"lsNoneB", none},   {"lsSolidB", solid},          {"lsDotB", dotted},
      {"lsDashB", dashed}, {"lsLongDashB", long_dashed}, {"lsDotDashB", dot_dashed}};
  // An unknown line style shows as solid, although the menu has a button for none.
  return {parent, "lineStyle", choices, solid};
}

style_menu line_width_menu_create(Widget parent) {
  using namespace graph_line_width;
  const option_choices choices{{"lwThinB", thin}, {"lwMediumB", medium}, {"lwThickB", thick}};
  return {parent, "lineWidth", choices, medium};
}

style_menu segment_type_menu_create(Widget parent) {
  using namespace graph_segment;
  const option_choices choices{{"stLineB", line}, {"stSplineB", smoothed}, {"stBarB", bar}};
  return {parent, "segmentType", choices, line};
}

style_menu shade_menu_create(Widget parent) {
  using namespace graph_shade;
  const option_choices choices{{"shNoneB", none}, {"shLightB", light}, {"shZaxisB", by_height}};
  return {parent, "shade", choices, none};
}

style_menu fill_style_menu_create(Widget parent) {
  using namespace graph_fill;
  const option_choices choices{{"fsNoneB", none},       {"fsSolidB", solid},
                               {"fsGray0B", grey_0},    {"fsGray25B", grey_25},
                               {"fsGray50B", grey_50},  {"fsGray75B", grey_75},
                               {"fsGray100B", grey_100}};
  // Here an unknown code falls back to none, unlike in the line style menu.
  return {parent, "fillStyle", choices, none};
}

style_menu marker_menu_create(Widget parent) {
  using namespace graph_marker;
  const option_choices choices{{"mNoneB", none},
                               {"mSquareB", square},
                               {"mCircleB", circle},
                               {"mTriangleB", triangle},
                               {"mDiamondB", diamond},
                               {"mInvertTriangleB", inverted_triangle},
                               {"mWallStreetB", wall_street}};
  return {parent, "marker", choices, none};
}

}  // namespace norvu::inline ui

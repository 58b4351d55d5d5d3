#pragma once

// Version 2 of the file format and of the host protocol numbers many things differently from the
// sheet, which keeps version-3 codes. Every routine accepts any number.

#include <optional>
#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline files {

/// 0, the default format, for an unknown letter.
int v2_format_to_v3(char letter);
/// '*' for a format that version 2 lacks.
char v3_format_to_v2(int format);

int v2_places_to_v3(int places);
int v3_places_to_v2(int places);

int v2_font_style_to_v3(int style);
int v3_font_style_to_v2(int style);

/// Version 2 counts whole characters, version 3 hundredths.
int v2_col_width_to_v3(int characters);
int v3_col_width_to_v2(int hundredths);

/// Version 2 flags the protected cells, version 3 the unprotected ones.
constexpr int v2_protect_to_v3(int flag) {
  return flag == 0;
}

/// Version 2 flags automatic recalculation, version 3 manual: callers negate these two.
constexpr int v2_auto_recalc_to_v3(int flag) {
  return flag != 0;
}
constexpr int v3_recalc_mode_to_v2(int mode) {
  return mode;
}

constexpr int v2_constraint_check_to_v3(int flag) {
  return flag != 0;
}
constexpr int v3_constraint_check_to_v2(int flag) {
  return flag != 0;
}
constexpr int v2_grid_to_v3(int flag) {
  return flag != 0;
}
constexpr int v3_grid_to_v2(int flag) {
  return flag != 0;
}
constexpr int v2_sheet_protect_to_v3(int flag) {
  return flag != 0;
}
constexpr int v3_sheet_protect_to_v2(int flag) {
  return flag != 0;
}

int v2_justification_to_v3(int justification);
int v3_justification_to_v2(int justification);

int v2_auto_move_to_v3(int direction);
int v3_auto_move_to_v2(int direction);

int v2_iteration_limit_to_v3(int limit);
int v3_iteration_limit_to_v2(int limit);

/// The directions of fitting to the page and of centring on it.
int v2_page_code_to_v3(int code);
inline int v2_page_code2_to_v3(int code) {
  return v2_page_code_to_v3(code);
}

int v2_graph_type_to_v3(int type);
int v3_graph_type_to_v2(int type);

/// What `v2_segment_to_v3` gives for a dataset drawn without a line.
inline constexpr int v2_segment_without_line = -1;
int v2_segment_to_v3(int segment);
int v3_segment_to_v2(int segment);

/// The marker of a dataset.
int v2_dataset_code_to_v3(int marker);

int v2_line_style_to_v3(int style);
int v3_line_style_to_v2(int style);

constexpr bool v2_valid_graph_type(int type) {
  return type >= 0 && type <= 7;
}
constexpr bool v2_valid_shade(int shade) {
  return shade >= 0 && shade <= 2;
}
constexpr bool v2_valid_font_style(int style) {
  return style >= 1 && style <= 4;
}
constexpr bool v2_valid_ticks(int ticks) {
  return ticks >= 2 && ticks <= 255;
}
constexpr bool v2_valid_marker(int marker) {
  return marker >= 0 && marker <= 5;
}
constexpr bool v2_valid_line_style(int style) {
  return style >= 1 && style <= 5;
}
constexpr bool v2_valid_segment(int segment) {
  return segment >= 0 && segment <= 2;
}
constexpr bool v2_valid_theta(double degrees) {
  return degrees >= 1 && degrees <= 89;
}
constexpr bool v2_valid_phi(double degrees) {
  return degrees >= -89 && degrees <= -1;
}

struct v2_named_range {
  packed_range range;
  bool is_range;  ///< written as a range, not as a name
};

/// The range that a text spells out or names.
std::optional<v2_named_range> v2_parse_range_or_name(sheet_id sheet, std::string_view text);

}  // namespace norvu::inline files

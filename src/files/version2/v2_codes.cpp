/*
 * Translates between the codes of version 2 and those of the sheet, by small tables, clamps and
 * range tests. Unknown numbers get a default instead of an error. The two directions are not
 * always inverse, since several codes may share one counterpart: graph type 14 becomes 2, which
 * comes back as 4.
 */
#include "files/version2/v2_codes.h"

#include <algorithm>
#include <initializer_list>

#include "engine/sheet/attributes.h"
#include "engine/sheet/names.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"

namespace norvu::inline files {

namespace {

/// By version-3 format code; the first stands for all formats that version 2 lacks.
constexpr std::string_view format_letters = "*efg$,hlabcdit%x";

constexpr int hundredths_per_character = 100;

struct code_pair {
  int from;
  int to;
};

int translate(int code, std::initializer_list<code_pair> pairs, int otherwise = 0) {
  const auto* const pair = std::ranges::find(pairs, code, &code_pair::from);
  return pair == pairs.end() ? otherwise : pair->to;
}

int one_to_four_or_zero(int code) {
  return code >= 1 && code <= 4 ? code : 0;
}

}  // namespace

int v2_format_to_v3(char letter) {
  // The position of the letter is the code, so 'f' gives 2; a letter that is not in the list gives
  // 0.
  const std::size_t code = format_letters.find(letter);
  return code == format_letters.npos ? 0 : static_cast<int>(code);
}

char v3_format_to_v2(int format) {
  return format_letters[format >= 0 && format < std::ssize(format_letters) ? format : 0];
}

int v2_places_to_v3(int places) {
  return std::clamp(places, 0, max_places);
}
int v3_places_to_v2(int places) {
  return v2_places_to_v3(places);
}

int v2_font_style_to_v3(int style) {
  return one_to_four_or_zero(style);
}
int v3_font_style_to_v2(int style) {
  return one_to_four_or_zero(style);
}

int v2_col_width_to_v3(int characters) {
  constexpr long long margin = 57;
  // Widened before the multiplication, which could overflow an int for large input. 12 characters
  // give 12 * 100 + 57 = 1257, unless the widest column is narrower.
  const long long hundredths = static_cast<long long>(characters) * hundredths_per_character;
  return static_cast<int>(std::clamp<long long>(hundredths + margin, 0, max_col_width));
}

int v3_col_width_to_v2(int hundredths) {
  constexpr int widest = 512;
  // The division drops the margin again: 1257 gives 12. A width below 100 still gives 1.
  return std::clamp(hundredths / hundredths_per_character, 1, widest);
}

int v2_justification_to_v3(int justification) {
  // Code 3 has no pair: it gets its 4 from the fallback, like any unknown number.
  return translate(justification, {{0, 1}, {1, 3}, {2, 2}}, 4);
}

int v3_justification_to_v2(int justification) {
  // Code 1 needs no pair, as the fallback 0 is its counterpart.
  return translate(justification, {{2, 2}, {3, 1}, {4, 3}});
}

int v2_auto_move_to_v3(int direction) {
  return one_to_four_or_zero(direction);
}
int v3_auto_move_to_v2(int direction) {
  return one_to_four_or_zero(direction);
}

int v2_iteration_limit_to_v3(int limit) {
  return std::clamp(limit, 0, max_iteration_limit);
}
int v3_iteration_limit_to_v2(int limit) {
  return v2_iteration_limit_to_v3(limit);
}

int v2_page_code_to_v3(int code) {
  return translate(code, {{1, 2}, {2, 3}, {3, 4}});
}

int v2_graph_type_to_v3(int type) {
  return translate(type, {{1, 6}, {2, 4}, {3, 2}, {4, 1}, {5, 7}, {6, 3}, {7, 5}});
}

int v3_graph_type_to_v2(int type) {
  // Types 4 and 14 share the old code 2, and 5, 9 and 10 share 7.
  return translate(
      type, {{1, 4}, {2, 3}, {3, 6}, {4, 2}, {14, 2}, {5, 7}, {9, 7}, {10, 7}, {6, 1}, {7, 5}});
}

int v2_segment_to_v3(int segment) {
  // The fallback serves code 1, so 0, 1 and 2 become -1, 0 and 1.
  return translate(segment, {{0, v2_segment_without_line}, {2, 1}});
}

int v3_segment_to_v2(int segment) {
  return translate(segment, {{0, 1}, {1, 2}});
}

int v2_dataset_code_to_v3(int marker) {
  // Moves the markers 0 to 5 up to 1 to 6, which leaves 0 for invalid numbers.
  return v2_valid_marker(marker) ? marker + 1 : 0;
}

int v2_line_style_to_v3(int style) {
  return translate(style, {{2, 3}, {3, 4}, {4, 5}, {5, 6}}, 2);
}
int v3_line_style_to_v2(int style) {
  return translate(style, {{3, 2}, {4, 3}, {5, 4}, {6, 5}}, 1);
}

std::optional<v2_named_range> v2_parse_range_or_name(sheet_id sheet, std::string_view text) {
  const std::optional<packed_range> range = range_parse_or_name(sheet, text);
  if (!range) return std::nullopt;
  // Parsed again without the names: this succeeds only for a text that spells out a range.
  return v2_named_range{*range, range_parse(text).has_value()};
}

}  // namespace norvu::inline files

#pragma once

#include <cstdint>
#include <string_view>

namespace norvu::inline files {

/// The types of the WK3 and FM3 records that are read or written.
namespace wk3_type {
inline constexpr std::uint16_t bof = 0;
inline constexpr std::uint16_t eof = 1;
inline constexpr std::uint16_t window_set = 4;
inline constexpr std::uint16_t sheet_cell_pointer = 5;
inline constexpr std::uint16_t sheet_layout = 6;
inline constexpr std::uint16_t column_width = 7;
inline constexpr std::uint16_t user_range = 9;
inline constexpr std::uint16_t format = 19;
inline constexpr std::uint16_t error_cell = 20;
inline constexpr std::uint16_t na_cell = 21;
inline constexpr std::uint16_t label_cell = 22;
inline constexpr std::uint16_t number_cell = 23;
inline constexpr std::uint16_t small_number_cell = 24;
inline constexpr std::uint16_t formula_cell = 25;
/// The last type of the worksheet's own records; the format file's start above it.
inline constexpr std::uint16_t last_worksheet_type = 34;

inline constexpr std::uint16_t line_color = 150;
inline constexpr std::uint16_t color_neg = 153;
inline constexpr std::uint16_t shadow_color = 163;
inline constexpr std::uint16_t font_face = 174;
inline constexpr std::uint16_t font_x_size = 175;
inline constexpr std::uint16_t font_type = 176;
inline constexpr std::uint16_t font_y_size = 177;
inline constexpr std::uint16_t view_type = 184;
inline constexpr std::uint16_t print_settings = 185;
inline constexpr std::uint16_t impress_header = 186;
inline constexpr std::uint16_t impress_footer = 187;
inline constexpr std::uint16_t style_table = 188;
inline constexpr std::uint16_t sheet_info = 195;
inline constexpr std::uint16_t cluster_preal = 196;
inline constexpr std::uint16_t attribute_line = 197;
}  // namespace wk3_type

/// The name under which the trace shows a WK3 or FM3 record of that type; "UNK" for another.
std::string_view wk3_record_name(unsigned type);

}  // namespace norvu::inline files

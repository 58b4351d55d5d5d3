#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// In every attribute, 0 stands for the sheet's default. Files and hosts see these numbers.

namespace norvu::inline engine {

enum class cell_format {
  sheet_default,
  scientific,  ///< FLOAT
  fixed,
  general,
  dollars,
  comma,
  hex,
  logic,
  dd_mmm_yy,
  dd_mmm,
  mmm_yy,
  mm_dd_yy,
  hidden,
  hh_mm_ss,
  percent,
  text,
  yy_mm_dd,
  dd_mm_yy,  ///< DD.MM.YY
};

constexpr bool format_is_date(cell_format format) {
  return (format >= cell_format::dd_mmm_yy && format <= cell_format::mm_dd_yy) ||
         format == cell_format::yy_mm_dd || format == cell_format::dd_mm_yy;
}

enum class cell_font_style { sheet_default, normal, bold, italic, bold_italic };
enum class cell_justification { sheet_default, left, right, centre, automatic };
enum class cell_protection { sheet_default, unprotected, locked, strongly_locked };
enum class cell_wrap { sheet_default, off, on };
enum class cell_underline { sheet_default, off, on, twice };

inline constexpr int max_font_family = 15;
inline constexpr int max_font_size = 7;
inline constexpr int max_color = 63;
inline constexpr int max_places = 15;

/// The colour indexes that the program's own defaults name, in the colours that the resources
/// "color1"... give them unless the user changes those.
namespace sheet_color {
inline constexpr int white = 1;
inline constexpr int black = 2;
inline constexpr int red = 3;
inline constexpr int green = 4;
inline constexpr int blue = 5;
inline constexpr int magenta = 7;
}  // namespace sheet_color

/// The families that the program's own defaults name; 9 to 15 are the user's.
namespace font_families {
inline constexpr int courier = 1;
inline constexpr int times = 2;
inline constexpr int helvetica = 3;
inline constexpr int symbol = 8;
}  // namespace font_families

/// The sizes of the size indexes 1 to 7, in tenths of a point.
inline constexpr std::array font_decipoints = {80, 100, 120, 140, 180, 240, 360};

/// The size index of a size that `font_decipoints` holds.
consteval int font_size_of_points(int points) {
  for (std::size_t i = 0; i < font_decipoints.size(); ++i) {
    if (font_decipoints[i] == points * 10) return static_cast<int>(i) + 1;
  }
  throw "no font of that size";
}

/// Two indexes into the sheet's colour table.
struct color_pair {
  int foreground = 0;
  int background = 0;

  bool operator==(const color_pair&) const = default;
};

struct cell_attrs {
  int font_family = 0;
  int font_size = 0;  ///< An index into the table of sizes.
  cell_font_style font_style = cell_font_style::sheet_default;
  color_pair colors = {};
  cell_justification justification = cell_justification::sheet_default;
  cell_protection protection = cell_protection::sheet_default;
  cell_format format = cell_format::sheet_default;
  int places = 0;
  cell_wrap wrap = cell_wrap::sheet_default;
  cell_underline underline = cell_underline::sheet_default;

  bool operator==(const cell_attrs&) const = default;
};

/// What can be set on a range in one go; a sheet keeps one list of ranges for each.
enum class attr_kind {
  font_family,
  font_size,
  font_style,
  colors,  ///< foreground and background
  format,  ///< format and places
  justification,
  protection,
  wrap,
  underline,
};

inline constexpr int attr_kind_count = 9;
inline constexpr attr_kind all_attr_kinds[attr_kind_count] = {
    attr_kind::font_family, attr_kind::font_size, attr_kind::font_style,
    attr_kind::colors,      attr_kind::format,    attr_kind::justification,
    attr_kind::protection,  attr_kind::wrap,      attr_kind::underline};

/// One attribute as numbers. Only colours (background) and formats (places) use `second`.
struct attr_value {
  int first = 0;
  int second = 0;

  bool operator==(const attr_value&) const = default;
};

attr_value attr_get(const cell_attrs& attrs, attr_kind kind);
void attr_put(cell_attrs& attrs, attr_kind kind, attr_value value);
bool attr_valid(attr_kind kind, attr_value value);

/// A `cell_attrs` in the six bytes that a cell has for it.
class packed_attrs {
 public:
  packed_attrs() = default;
  explicit packed_attrs(const cell_attrs& attrs);

  cell_attrs unpack() const;
  cell_format format() const { return static_cast<cell_format>(format_); }
  int places() const { return places_; }
  cell_protection protection() const { return static_cast<cell_protection>(protection_); }

  /// Whether every attribute is the sheet's default.
  bool plain() const { return *this == packed_attrs{}; }
  bool operator==(const packed_attrs&) const = default;

 private:
  std::uint16_t font_family_ : 4 = 0, font_size_ : 4 = 0, font_style_ : 3 = 0, format_ : 5 = 0;
  std::uint16_t foreground_ : 6 = 0, background_ : 6 = 0, places_ : 4 = 0;
  std::uint16_t justification_ : 3 = 0, protection_ : 2 = 0, wrap_ : 2 = 0, underline_ : 2 = 0;
};

}  // namespace norvu::inline engine

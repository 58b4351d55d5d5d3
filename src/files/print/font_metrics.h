#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace norvu::inline files {

inline constexpr int ps_builtin_family_count = 8;
inline constexpr int ps_family_count = 15;  ///< the families after the built-in ones are the user's
inline constexpr int ps_symbol_family = 8;
inline constexpr int ps_style_count = 4;  ///< normal, bold, italic, bold italic
inline constexpr int ps_size_count = 7;

/// A font by its codes, each counted from 1. The default is 12-point Courier.
struct ps_font {
  int family = 1;
  int style = 1;
  int size = 3;

  bool operator==(const ps_font&) const = default;
};

/// The measures of a typeface, in thousandths of the point size.
struct ps_face_measures {
  std::int16_t ascender;
  std::int16_t descender;  ///< negative below the baseline
  std::array<std::int16_t, 256> widths;
};

struct ps_font_metrics {
  std::string name;  ///< the PostScript font name; empty when there is no such font
  ps_face_measures measures{};
};

/// The entry of a family 1..15 and a style 1..4.
const ps_font_metrics& ps_metrics(int family, int style);

/// The font that is printed for `font`: a code that names nothing is replaced by the default's.
ps_font ps_printable_font(ps_font font);

/// The size in points of a size code 1..7.
int ps_point_size(int size);

/// Reads an AFM file into the entry of a user family. Other families, and a file that cannot be
/// read, change nothing; so does a file whose font name could not stand in a PostScript program as
/// it is, which is reported.
void ps_load_afm(int family, int style, const std::string& path);

/// The metrics that the text of an AFM file gives.
ps_font_metrics ps_parse_afm(std::string_view text);

}  // namespace norvu::inline files

#include "files/excel/tables.h"

#include <string_view>
#include <tuple>

#include "engine/base/text.h"
#include "files/codec/job.h"

namespace norvu::inline files {

namespace {

constexpr std::string_view builtin_formats[] = {"General",
                                                "0",
                                                "0.00",
                                                "#,##0",
                                                "#,##0.00",
                                                R"(#,##0_);\(#,##0\))",
                                                R"(#,##0_);[Red]\(#,##0\))",
                                                R"(#,##0.00_);\(#,##0.00\))",
                                                R"(#,##0.00_);[Red]\(#,##0.00\))",
                                                R"("$"#,##0_);\("$"#,##0\))",
                                                R"("$"#,##0_);[Red]\("$"#,##0\))",
                                                R"("$"#,##0.00_);\("$"#,##0.00\))",
                                                R"("$"#,##0.00_);[Red]\("$"#,##0.00\))",
                                                "0%",
                                                "0.00%",
                                                "0.00E+00",
                                                R"(#\ ?/?)",
                                                R"(#\ ??)",
                                                "m/d/yy",
                                                R"(d\-mmm\-yy)",
                                                R"(d\-mmm)",
                                                R"(mmm\-yy)",
                                                R"(h:mm\ AM/PM)",
                                                R"(h:mm:ss\ AM/PM)",
                                                "h:mm",
                                                "h:mm:ss",
                                                R"(m/d/yy\ h:mm)",
                                                "##0.0E+0",
                                                "mm:ss",
                                                "@",
                                                ";;;",
                                                "General"};

/// XF bytes 0..5 of the rows that a written file starts with. The style rows 16 and 18 name
/// format 31, the last of the built-in formats, which is General.
constexpr std::array<std::uint8_t, 6> builtin_xfs[] = {
    {0x00, 0x00, 0xF5, 0xFF, 0x20, 0x00}, {0x01, 0x00, 0xF5, 0xFF, 0x20, 0xF4},
    {0x01, 0x00, 0xF5, 0xFF, 0x20, 0xF4}, {0x02, 0x00, 0xF5, 0xFF, 0x20, 0xF4},
    {0x02, 0x00, 0xF5, 0xFF, 0x20, 0xF4}, {0x00, 0x00, 0xF5, 0xFF, 0x20, 0xF5},
    {0x00, 0x00, 0xF5, 0xFF, 0x20, 0xF5}, {0x00, 0x00, 0xF5, 0xFF, 0x20, 0xF5},
    {0x00, 0x00, 0xF5, 0xFF, 0x20, 0xF5}, {0x00, 0x00, 0xF5, 0xFF, 0x20, 0xF5},
    {0x00, 0x00, 0xF5, 0xFF, 0x20, 0xF5}, {0x00, 0x00, 0xF5, 0xFF, 0x20, 0xF5},
    {0x00, 0x00, 0xF5, 0xFF, 0x20, 0xF5}, {0x00, 0x00, 0xF5, 0xFF, 0x20, 0xF5},
    {0x00, 0x00, 0xF5, 0xFF, 0x20, 0xF5}, {0x00, 0x1F, 0x01, 0x00, 0x20, 0x01},
    {0x05, 0x1F, 0xF5, 0xFF, 0x20, 0xF9}, {0x05, 0x1F, 0xF5, 0xFF, 0x20, 0xF9},
    {0x05, 0x1F, 0xF5, 0xFF, 0x20, 0xF9}, {0x05, 0x1E, 0xF5, 0xFF, 0x20, 0xF9},
    {0x05, 0x0D, 0xF5, 0xFF, 0x20, 0xF9}, {0x00, 0x09, 0x01, 0x00, 0x20, 0x04},
    {0x00, 0x0D, 0x01, 0x00, 0x20, 0x04}, {0x00, 0x03, 0x01, 0x00, 0x20, 0x04},
    {0x00, 0x12, 0x01, 0x00, 0x20, 0x04}, {0x00, 0x00, 0x01, 0x00, 0x21, 0x11},
    {0x00, 0x00, 0x01, 0x00, 0x23, 0x11}, {0x00, 0x00, 0x01, 0x00, 0x22, 0x11},
    {0x00, 0x00, 0x01, 0x00, 0x24, 0x11}, {0x00, 0x01, 0x01, 0x00, 0x20, 0x04},
    {0x00, 0x0F, 0x01, 0x00, 0x20, 0x04}, {0x00, 0x1E, 0x01, 0x00, 0x20, 0x04},
    {0x00, 0x13, 0x01, 0x00, 0x20, 0x04}, {0x00, 0x14, 0x01, 0x00, 0x20, 0x04},
    {0x00, 0x12, 0x01, 0x00, 0x20, 0x04}, {0x00, 0x19, 0x01, 0x00, 0x20, 0x04},
    {0x00, 0x15, 0x01, 0x00, 0x20, 0x04}, {0x00, 0x1D, 0x01, 0x00, 0x20, 0x04},
    {0x00, 0x00, 0x09, 0x00, 0x20, 0x00},
};

constexpr std::string_view families[] = {"COURIER", "ROMAN",      "HELVETICA",  "SOUVENIR",
                                         "LUBALIN", "SCHOOLBOOK", "AVANTGARDE", "SYMBOL"};

bool contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

int places_of(const std::string& text) {
  for (int places = 8; places > 0; --places) {
    if (contains(text, "." + std::string(places, '0'))) return places;
  }
  return 0;
}

/// The name under which the trace shows one of our formats.
std::string_view format_trace_name(cell_format format) {
  using enum cell_format;
  switch (format) {
    case sheet_default: return "Default";
    case scientific: return "Scientific";
    case fixed: return "Fixed";
    case dollars: return "Dollars";
    case comma: return "Comma";
    case hex: return "Hex";
    case logic: return "Logic";
    case dd_mmm_yy: return "DD-MMM-YY";
    case dd_mmm: return "DD-MMM";
    case mmm_yy: return "MMM-YY";
    case mm_dd_yy: return "MM/DD/YY";
    case hidden: return "Hidden";
    case hh_mm_ss: return "HH:MM:SS";
    case percent: return "Percent";
    case text: return "Text";
    case yy_mm_dd: return "YY-MM-DD";
    case dd_mm_yy: return "DD.MM.YY";
    default: return "General";
  }
}

}  // namespace

void xls_tables_preload(xls_tables& tables) {
  for (const std::string_view text : builtin_formats)
    tables.formats.emplace_back(text.substr(0, 29));
  for (const auto& first : builtin_xfs) {
    xls_xf xf{};
    std::copy(first.begin(), first.end(), xf.begin());
    xf[7] = 0xCE;
    tables.xfs.push_back(xf);
  }
}

std::pair<cell_format, int> xls_format_of_text(const std::string& text) {
  const int places = places_of(text);
  const auto with = [&](cell_format format) { return std::pair{format, places}; };
  if (contains(text, "General")) return {cell_format::general, 8};
  if (contains(text, "$")) return with(cell_format::dollars);
  if (contains(text, "%")) return with(cell_format::percent);
  if (contains(text, ",")) return with(cell_format::comma);
  if (contains(text, "E+")) return with(cell_format::scientific);
  if (contains(text, ";;;")) return with(cell_format::hidden);
  if (contains(text, "d/m/y")) return with(cell_format::mm_dd_yy);
  if (contains(text, R"(d\-mmm\-y)")) return with(cell_format::dd_mmm_yy);
  if (contains(text, R"(d\-m)")) return with(cell_format::dd_mmm);
  if (contains(text, R"(m\-y)")) return with(cell_format::mmm_yy);
  if (contains(text, "m/d")) return with(cell_format::mm_dd_yy);
  if (contains(text, R"(yy\-mm)")) return with(cell_format::yy_mm_dd);
  if (contains(text, R"(dd\.mm)")) return with(cell_format::dd_mm_yy);
  if (contains(text, "h:m")) return with(cell_format::hh_mm_ss);
  if (contains(text, "@")) return with(cell_format::text);
  return with(cell_format::fixed);
}

void xls_trace_xf(const xls_tables& tables, unsigned xf, int trace_level) {
  if (xf >= tables.xfs.size()) return;
  const xls_xf& row = tables.xfs[xf];
  const std::string_view text =
      row[1] < tables.formats.size() ? std::string_view{tables.formats[row[1]]} : "";
  codec_tracef(trace_level, 10, " fmt={} xfx={} xfm={} xfnt={}", text, xf, row[1], row[0]);
}

void xls_trace_format(const std::string& text, cell_format format, int places, int trace_level) {
  codec_tracef(trace_level, 0, " {} format={} {} {}", text, format_trace_name(format),
               static_cast<int>(format), places);
}

cell_attrs xls_xf_to_attributes(const xls_tables& tables, unsigned index) {
  cell_attrs attrs;
  if (index >= tables.xfs.size()) return attrs;
  const xls_xf& xf = tables.xfs[index];
  const unsigned font_index = xf[0] > 4 ? xf[0] - 1U : xf[0];
  const unsigned background = xf[6] | xf[7] << 8;
  if (font_index < tables.fonts.size()) {
    const xls_font& font = tables.fonts[font_index];
    if (font.color >= 8 && font.color <= 15) attrs.colors.foreground = xls_colour_to_nv(font.color);
    attrs.font_family = xls_family_code(font.name);
    attrs.font_size = xls_size_code(font.height);
    const bool bold = font.bits & 1, italic = font.bits & 2;
    if (bold || italic) {
      attrs.font_style = bold && italic ? cell_font_style::bold_italic
                         : bold         ? cell_font_style::bold
                                        : cell_font_style::italic;
    }
    if (font.bits & 4) attrs.underline = cell_underline::on;
  }
  const unsigned pattern = background & 0x3F, pattern_colour = background >> 6 & 0x1F;
  if (pattern != 0 && pattern_colour >= 8 && pattern_colour <= 15) {
    attrs.colors.background = xls_colour_to_nv(static_cast<int>(pattern_colour));
  }
  if (xf[1] < tables.formats.size()) {
    std::tie(attrs.format, attrs.places) = xls_format_of_text(tables.formats[xf[1]]);
  }
  attrs.protection = xf[2] & 1 ? cell_protection::locked : cell_protection::unprotected;
  if (xf[4] & 0x08) attrs.wrap = cell_wrap::on;
  return attrs;
}

int xls_colour_from_nv(int colour) {
  switch (colour) {
    case 1: return 9;
    case 3: return 10;
    case 4: return 11;
    case 5: return 12;
    case 6: return 15;
    case 7: return 14;
    case 8: return 13;
    default: return 8;
  }
}

int xls_colour_to_nv(int index) {
  switch (index) {
    case 9: return 1;
    case 10: return 3;
    case 11: return 4;
    case 12: return 5;
    case 13: return 8;
    case 14: return 7;
    case 15: return 6;
    default: return 2;
  }
}

int xls_family_code(const std::string& name) {
  const std::string upper = str_to_upper(name);
  for (std::size_t i = 0; i < std::size(families); ++i) {
    if (contains(upper, families[i])) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::string xls_family_name(int family) {
  if (family == 0) return "DEFAULT";
  if (family >= 1 && family <= 8) return std::string{families[family - 1]};
  return "USER";
}

int xls_size_code(int height) {
  const int points = height / 20;
  constexpr int limits[] = {8, 10, 12, 14, 18, 24};
  for (int i = 0; i < 6; ++i) {
    if (points <= limits[i]) return i + 1;
  }
  return 7;
}

int xls_size_height(int size) {
  constexpr int heights[] = {200, 160, 200, 240, 280, 360, 480, 720};
  return size >= 0 && size <= 7 ? heights[size] : 200;
}

}  // namespace norvu::inline files

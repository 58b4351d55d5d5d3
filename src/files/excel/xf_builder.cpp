/*
 * Turns the attributes of a cell into a row of the BIFF4 XF table and returns its index, so that
 * cells with equal attributes share a row. The constructor first puts the sheet's defaults into
 * the font, format and XF tables. After that, `xf_of` settles the format and font indices, packs
 * them with the other attributes into a row, and looks that row up before adding it. The tables
 * belong to the caller and must outlive the builder. Once a table is full, the sheet's own entry
 * stands in for a new one.
 */
#include "files/excel/xf_builder.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/sheet/settings.h"
#include "files/codec/labels.h"

namespace norvu::inline files {

namespace {

// An XF holds its font and format indices in a byte each; Excel reads at most 4050 XF rows.
constexpr std::size_t max_formats = 256;
// One less than the formats, because `font_index` leaves out number 4: the last row, 254, gets
// index 255, the largest that fits in the byte.
constexpr std::size_t max_fonts = 255;
constexpr std::size_t max_xfs = 4050;

std::string format_text(cell_format format, int places) {
  // Counts outside 1 to 8 give no decimals: with 2 places `fixed` becomes "0.00", with 0 or 9 it
  // becomes "0".
  const std::string suffix = places >= 1 && places <= 8 ? "." + std::string(places, '0') : "";
  switch (format) {
    case cell_format::scientific: return "0" + suffix + "E+00";
    case cell_format::fixed: return "0" + suffix;
    case cell_format::dollars: return "\"$\"#,##0" + suffix;
    case cell_format::comma: return "#,##0" + suffix;
    case cell_format::percent: return "0" + suffix + "%";
    case cell_format::dd_mmm_yy: return R"(d\-mmm\-yy)";
    case cell_format::dd_mmm: return R"(d\-mmm)";
    case cell_format::mmm_yy: return R"(mmm\-yy)";
    case cell_format::mm_dd_yy: return "m/d/yy";
    case cell_format::hidden: return ";;;";
    case cell_format::hh_mm_ss: return "h:mm:ss";
    case cell_format::yy_mm_dd: return R"(yy\-mm\-dd)";
    case cell_format::dd_mm_yy: return R"(dd\.mm\.yy)";
    default: return "General";
  }
}

}  // namespace

// `tables.xfs` must already hold the row at `default_xf`, which is read and then overwritten here.
xls_xf_builder::xls_xf_builder(sheet_id sheet, xls_tables& tables)
    : sheet_{sheet}, tables_{tables}, defaults_{sheet_get_cell_defaults(sheet)} {
  // Has to be set before any row is built: the default row contains it, and `format_index` falls
  // back on it when the table is full.
  default_format_ = format_index(defaults_.format, defaults_.places);
  // Font 0 is the font of the Normal style. Some readers show their own default font in place of
  // font 0 in a cell, so cells take their fonts from 1 on, the sheet's font first.
  tables_.fonts.push_back(font_of(defaults_));
  // XF 15, which every cell without one of its own takes, holds the sheet's defaults.
  xls_xf plain = row_of(defaults_, nullptr, default_format_);
  // `row_of` puts 4 in this byte; the default row keeps the value it had.
  plain[used_byte] = tables_.xfs[default_xf][used_byte];
  tables_.xfs[default_xf] = plain;
  // `emplace` keeps the first of two equal rows, so a duplicate resolves to the lower index.
  for (std::size_t i = 0; i < tables_.xfs.size(); ++i) {
    known_.emplace(tables_.xfs[i], static_cast<int>(i));
  }
}

int xls_xf_builder::format_index(cell_format format, int places) {
  const std::string text = format_text(format, places).substr(0, 29);
  // Case is ignored, so an existing "GENERAL" serves for "General" and no second entry is added.
  const auto found = std::ranges::find_if(tables_.formats, [&](const std::string& known) {
    return str_to_upper(known) == str_to_upper(text);
  });
  if (found != tables_.formats.end()) return static_cast<int>(found - tables_.formats.begin());
  if (tables_.formats.size() >= max_formats) return default_format_;
  tables_.formats.push_back(text);
  return static_cast<int>(tables_.formats.size()) - 1;
}

xls_font xls_xf_builder::font_of(const cell_attrs& attrs) const {
  xls_font font;
  font.height = xls_size_height(attrs.font_size);
  const cell_font_style style = attrs.font_style;
  // Bold is 1, italic 2 and underline 4, so underlined bold italic gives 7. Double underline is
  // stored like single.
  font.bits =
      (style == cell_font_style::bold || style == cell_font_style::bold_italic ? 1U : 0U) |
      (style == cell_font_style::italic || style == cell_font_style::bold_italic ? 2U : 0U) |
      (attrs.underline == cell_underline::on || attrs.underline == cell_underline::twice ? 4U : 0U);
  const int foreground = attrs.colors.foreground;
  if (foreground != 0 && foreground != defaults_.colors.foreground) {
    font.color = static_cast<unsigned>(xls_colour_from_nv(foreground));
  }
  // The name is cut before `font_index` compares fonts, so names that differ only past the limit
  // share one font.
  font.name = xls_family_name(attrs.font_family).substr(0, xls_longest_name);
  return font;
}

int xls_xf_builder::font_index(const cell_attrs& attrs) {
  const xls_font font = font_of(attrs);
  auto found = std::find(tables_.fonts.begin() + 1, tables_.fonts.end(), font);
  if (found == tables_.fonts.end()) {
    if (tables_.fonts.size() >= max_fonts) return 1;
    tables_.fonts.push_back(font);
    found = tables_.fonts.end() - 1;
  }
  const int index = static_cast<int>(found - tables_.fonts.begin());
  return index > 3 ? index + 1 : index;  // Excel has no font 4
}

xls_xf xls_xf_builder::row_of(const cell_attrs& attrs, const cell_rec* cell, int format) {
  const int font = font_index(attrs);
  const int background = attrs.colors.background;
  const bool coloured = background != 0 && background != defaults_.colors.background;
  // Without a colour of its own the word is 0x0600 | 0xC800 = 0xCE00, stored low byte first as 00
  // CE. Colour 10 gives 0x0281 | 0xC800 = 0xCA81. A colour must stay below 32, or its bits run
  // into those of 0xC800.
  const unsigned word =
      (coloured ? 1U | static_cast<unsigned>(xls_colour_from_nv(background)) << 6 : 24U << 6) |
      0xC800U;
  const bool is_text = cell != nullptr && cell->kind == cell_kind::text;
  const bool quoted = is_text && codec_label_quoted(*cell);
  // Justification counts for text only. A quoted label gets the `xls_lotus_prefix` flag in the
  // protection byte instead, and a repeating label gets 4 whatever its justification. Wrapped,
  // centred text gives 0x20 | 0x08 | 2 = 0x2A.
  unsigned alignment = 0x20 | (attrs.wrap == cell_wrap::on ? 0x08U : 0U);
  if (is_text && cell->value.kind() == value_kind::repeat) {
    alignment |= 4;
  } else if (is_text && !quoted) {
    switch (attrs.justification) {
      case cell_justification::left: alignment |= 1; break;
      case cell_justification::centre: alignment |= 2; break;
      case cell_justification::right: alignment |= 3; break;
      default: break;
    }
  }
  return {static_cast<std::uint8_t>(font),
          static_cast<std::uint8_t>(format),
          static_cast<std::uint8_t>((attrs.protection >= cell_protection::locked ? 1 : 0) |
                                    (quoted ? xls_lotus_prefix : 0)),
          0,
          static_cast<std::uint8_t>(alignment),
          4,
          static_cast<std::uint8_t>(word & 0xFF),
          static_cast<std::uint8_t>(word >> 8),
          0,
          0,
          0,
          0};
}

int xls_xf_builder::xf_of(const cell_attrs& attrs, const cell_rec* cell) {
  // Resolving the sheet's default here gives such a cell the same format index as the default row,
  // which the comparison below relies on.
  const int format = attrs.format == cell_format::sheet_default
                         ? default_format_
                         : format_index(attrs.format, attrs.places);
  const xls_xf xf = row_of(attrs, cell, format);
  // The default row may differ from a built one in `used_byte` alone, so that byte is levelled
  // before comparing.
  xls_xf as_plain = xf;
  as_plain[used_byte] = tables_.xfs[default_xf][used_byte];
  if (as_plain == tables_.xfs[default_xf]) return default_xf;
  if (const auto known = known_.find(xf); known != known_.end()) return known->second;
  if (tables_.xfs.size() >= max_xfs) return default_xf;
  // The size before `push_back` is the index that the new row is about to get.
  known_.emplace(xf, static_cast<int>(tables_.xfs.size()));
  tables_.xfs.push_back(xf);
  return static_cast<int>(tables_.xfs.size()) - 1;
}

}  // namespace norvu::inline files

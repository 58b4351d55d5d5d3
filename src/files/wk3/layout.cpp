/*
 * Turns the per-row entry bytes kept in a wk3_layout into cell attributes, and attributes back
 * into format bytes. A lookup finds the row, walks its run-length entries to the one that covers
 * the column, decodes the format byte, then lays style, font, underline and colours of the
 * attribute entry over the result. The colour functions translate between Lotus numbers 0 to 7 and
 * our 1 to 8, in both directions.
 */
#include "files/wk3/layout.h"

#include <algorithm>

#include "files/excel/tables.h"
#include "files/lotus/wks_format.h"

namespace norvu::inline files {

namespace {

/// WK3 format bytes mark the unprotected cells, where those of WK1 mark the protected ones.
constexpr std::uint8_t unprotected_bit = 0x80;

/// The entry of a FORMAT row (4 or 5 bytes) or an ATTR_LINE row (5 bytes) that covers the column.
byte_view covering_entry(byte_view entries, int col, bool attribute_line) {
  // Entries hold no column number; an entry starts where the runs before it end. In a FORMAT row,
  // fourth byte 0x80 and then 3 at first = 2 covers columns 2 to 5.
  byte_reader in{entries};
  int first = 0;
  while (in.ok() && !in.at_end()) {
    const std::size_t start = in.position();
    int covered = 1;
    if (attribute_line) {
      in.skip(4);
      covered = in.u8() + 1;
    } else {
      in.skip(3);
      if (in.u8() & 0x80) covered = in.u8() + 1;
    }
    // A truncated last entry covers no column.
    if (!in.ok()) break;
    if (col < first + covered) return entries.subspan(start, in.position() - start);
    first += covered;
  }
  return {};
}

void apply_attribute_entry(const wk3_layout& layout, byte_view entry, cell_attrs& attrs) {
  const unsigned flags = entry[0];
  const bool bold = flags & 0x08, italic = flags & 0x10;
  if (bold || italic) {
    attrs.font_style = bold && italic ? cell_font_style::bold_italic
                       : bold         ? cell_font_style::bold
                                      : cell_font_style::italic;
  }
  // The mask keeps the index within the eight slots; a slot without a name leaves family and size
  // unset.
  const wk3_font_slot& font = layout.fonts[flags & 7];
  if (!font.name.empty()) {
    attrs.font_family = xls_family_code(font.name);
    attrs.font_size = xls_size_code(font.points * 20);
  }
  if (flags & 0x20) attrs.underline = cell_underline::on;
  // Tested last, so the double underline wins when both bits are set.
  if (flags & 0x40) attrs.underline = cell_underline::twice;
  attrs.colors = {wk3_colour_to_nv(entry[1] & 7), wk3_background_to_nv(entry[2] & 7)};
}

}  // namespace

void wk3_format_decode(std::uint8_t code, cell_attrs& attrs) {
  const wks_cell_format decoded = wks_format_decode(code ^ unprotected_bit, 0);
  attrs.format = decoded.format;
  attrs.places = decoded.places;
  attrs.protection = decoded.protection;
}

std::uint8_t wk3_format_entry(const cell_attrs& attrs) {
  cell_attrs look = attrs;
  if (look.format == cell_format::yy_mm_dd || look.format == cell_format::dd_mm_yy) {
    look.format = cell_format::mm_dd_yy;  // the one numeric date that 1-2-3 knows
  }
  return wks_format_byte(look) ^ unprotected_bit;
}

cell_attrs wk3_cell_attributes(const wk3_layout& layout, int row, int col) {
  cell_attrs attrs;
  const auto formats = layout.formats.find(row);
  const byte_view format =
      formats == layout.formats.end() ? byte_view{} : covering_entry(formats->second, col, false);
  // An uncovered column reads as 0xFF, which lets the writer drop such a run at the end of a row.
  wk3_format_decode(format.empty() ? 0xFF : format[0], attrs);
  const auto lines = layout.attributes.find(row);
  if (lines != layout.attributes.end()) {
    const byte_view entry = covering_entry(lines->second, col, true);
    if (!entry.empty()) apply_attribute_entry(layout, entry, attrs);
  }
  return attrs;
}

int wk3_colour_to_nv(int lotus) {
  // wk3_colour_from_nv is the inverse and must change with this table: 1 gives 5, and 5 gives 1
  // again.
  constexpr int colours[] = {2, 5, 4, 6, 3, 7, 8, 1};
  return lotus >= 0 && lotus <= 7 ? colours[lotus] : 2;
}

int wk3_colour_from_nv(int colour) {
  switch (colour) {
    case 1: return 7;
    case 3: return 4;
    case 4: return 2;
    case 5: return 1;
    case 6: return 3;
    case 7: return 5;
    case 8: return 6;
    default: return 0;
  }
}

int wk3_background_to_nv(int lotus) {
  return wk3_colour_to_nv(lotus == 0 ? 7 : lotus == 7 ? 0 : lotus);
}

int wk3_background_from_nv(int colour) {
  if (colour == 2) return 7;
  if (colour == 1 || colour > 8) return 0;
  return wk3_colour_from_nv(colour);
}

}  // namespace norvu::inline files

/*
 * Writes the look of a sheet as a series of FM3 records. `fm3_write` puts out an opening record,
 * fixed records for colours, fonts and printing, then an attribute line for each used row that
 * needs one, and the end record. Every record passes through `fm3_output::put`, which writes it,
 * traces it and keeps the running offset. A sheet without a used range gets the fixed records
 * alone.
 */
#include "files/wk3/companion_writer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/sheet/cell_props.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "files/codec/job.h"
#include "files/codec/records.h"
#include "files/wk3/layout.h"
#include "files/wk3/record_names.h"

namespace norvu::inline files {

namespace {

// One size for each number that the low three bits of an entry's flags can hold.
constexpr std::array<int, 8> font_points = {12, 8, 10, 12, 14, 18, 24, 36};

struct fm3_output {
  codec_job& job;
  file_replacement& file;
  std::size_t position = 0;

  void put(std::uint16_t type, const byte_writer& body) {
    codec_trace_record(job, position, wk3_record_name(type), body.view());
    // A failed write is reported on the job, but the records after it are still tried.
    if (!record_write(file, codec_records, type, body.view())) codec_error(job, "writing file");
    // Four bytes of record header come before the body, so a body of 32 bytes moves the position
    // by 36.
    position += 4 + body.size();
  }
};

using attribute_entry = std::array<std::uint8_t, 3>;

attribute_entry entry_of(const cell_attrs& attrs) {
  // The clamp keeps the size number within three bits, so that it cannot spill into the style
  // flags. Size 2, bold, with a single underline gives 0x02 | 0x08 | 0x20 = 0x2A.
  unsigned flags = static_cast<unsigned>(std::clamp(attrs.font_size, 0, 7));
  switch (attrs.font_style) {
    case cell_font_style::bold: flags |= 0x08; break;
    case cell_font_style::italic: flags |= 0x10; break;
    case cell_font_style::bold_italic: flags |= 0x18; break;
    default: break;
  }
  if (attrs.underline == cell_underline::on) flags |= 0x20;
  if (attrs.underline == cell_underline::twice) flags |= 0x40;
  return {static_cast<std::uint8_t>(flags),
          static_cast<std::uint8_t>(wk3_colour_from_nv(attrs.colors.foreground)),
          static_cast<std::uint8_t>(wk3_background_from_nv(attrs.colors.background))};
}

void write_attribute_lines(fm3_output& out, packed_range used) {
  const sheet_id sheet = out.job.sheet;
  const int last_col = std::min(used.last_col(), wk3_last_col);
  for (int row = 1; row <= std::min(used.last_row(), wk3_last_row); ++row) {
    byte_writer entries;
    int covered = 0;
    int col = 0;
    while (col <= last_col) {
      const attribute_entry entry =
          entry_of(cell_attributes_apply_defaults(sheet, cell_get_attributes(sheet, {row, col})));
      int end = col;
      // Extends the run while the next column has the same entry. Defaults are applied first, so
      // cells are compared by how they look, not by which attributes they set themselves.
      while (end < last_col && entry_of(cell_attributes_apply_defaults(
                                   sheet, cell_get_attributes(sheet, {row, end + 1}))) == entry) {
        ++end;
      }
      const bool zero = entry == attribute_entry{};
      // An all-zero run at the end is left out, because the closing entry covers it. One in the
      // middle must be written, or the entries after it would shift to the left.
      if (!(zero && end == last_col)) {
        // The last byte counts the further columns of the run: three equal columns store 2.
        entries.u8(entry[0]).u8(entry[1]).u8(entry[2]).u8(0).u8(end - col);
        covered = end + 1;
      }
      col = end + 1;
    }
    const int height = line_get_explicit_size(sheet, sheet_axis::row, row);
    if (height == default_line_size && entries.size() == 0) continue;
    // The closing all-zero entry reaches to the last column of the format. After entries for
    // columns 0 and 1, `covered` is 2 and the count is `wk3_last_col` - 2. The lower limit matters
    // when all columns are covered, where the difference would be -1.
    entries.zeros(4).u8(std::max(wk3_last_col - covered, 0));
    // A row of default height that has attributes is written with 14. Other heights are divided by
    // ten and limited to what one byte holds: 300 gives 30, and 5000 gives 255.
    const int height_code = height == default_line_size ? 14 : std::clamp(height / 10, 1, 255);
    // The record counts rows from 0, the sheet from 1.
    out.put(wk3_type::attribute_line,
            byte_writer{}.u16(row - 1).u8(height_code).u8(0).bytes(entries.view()));
  }
}

}  // namespace

void fm3_write(codec_job& job, file_replacement& file) {
  codec_trace(job, "\nFM3 write\n");
  fm3_output out{job, file};
  byte_writer bof;
  bof.u16(0x8007).u16(1).zeros(4).u8(0xFF).u8(0).u8(0xFF).u8(0x1F).zeros(4).u8(1).zeros(9);
  out.put(wk3_type::bof, bof);
  for (const std::uint16_t type :
       {wk3_type::line_color, wk3_type::color_neg, wk3_type::shadow_color})
    out.put(type, byte_writer{}.u8(0));
  for (int index = 0; index < 8; ++index) {
    out.put(wk3_type::font_face, byte_writer{}.u8(index).terminated_text("Arial"));
  }
  byte_writer sizes, zeros;
  // Two bytes for each of the eight fonts make sixteen, the same length as the zeros for the font
  // types.
  for (const int points : font_points) sizes.u16(points);
  zeros.zeros(16);
  out.put(wk3_type::font_x_size, sizes);
  out.put(wk3_type::font_type, zeros);
  out.put(wk3_type::font_y_size, sizes);
  out.put(wk3_type::view_type, byte_writer{}.u8(1).u8(1));
  byte_writer printing;
  printing.bytes(std::array<std::uint8_t, 24>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                              0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                              0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  printing.u8(0x34).u8(0x21).u8(0xF8).u8(0x2A).u16(500).u16(500).u16(500).u16(500);
  printing.zeros(37).u8(1).u8(0).u8(100).zeros(3);
  out.put(wk3_type::print_settings, printing);
  out.put(wk3_type::impress_header, byte_writer{}.u8(0));
  out.put(wk3_type::impress_footer, byte_writer{}.u8(0));
  out.put(wk3_type::style_table, byte_writer{}.zeros(32));
  out.put(wk3_type::sheet_info, byte_writer{}.zeros(34));
  if (const std::optional<packed_range> used = sheet_get_used_range(job.sheet)) {
    write_attribute_lines(out, *used);
  }
  out.put(wk3_type::eof, byte_writer{});
  codec_trace(job, "\nFM3 write Fini\n");
}

}  // namespace norvu::inline files

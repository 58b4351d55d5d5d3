/*
 * Writes a range as a single HTML table, with a table row for each sheet row. export_through_file
 * supplies the settled, clipped range and an open file, and commits after write_table returns.
 * Each cell contributes its displayed text, wrapped in tags that append_cell derives from the
 * cell's look.
 */
#include "engine/display/cell_text.h"
#include "engine/sheet/cells.h"
#include "files/io/file_replacement.h"
#include "files/program_version.h"
#include "files/text/export.h"
#include "files/text/export_parts.h"

namespace norvu::inline files {

namespace {

// Both parts are empty when no markup is needed, so callers can append them without a test.
struct tag_pair {
  std::string_view open{};
  std::string_view close{};
};

std::string_view cell_tag(cell_justification justification) {
  if (justification == cell_justification::right) return "<TD ALIGN = RIGHT>";
  if (justification == cell_justification::centre) return "<TD ALIGN = CENTER>";
  return "<TD>";
}

tag_pair style_tags(cell_font_style style) {
  switch (style) {
    case cell_font_style::bold: return {"<B>", "</B>"};
    case cell_font_style::italic: return {"<I>", "</I>"};
    case cell_font_style::bold_italic: return {"<B><I>", "</B></I>"};
    default: return {};
  }
}

tag_pair size_tags(int font_size) {
  if (font_size == 1 || font_size == 2) return {"<SMALL>", "</SMALL>"};
  if (font_size == 5 || font_size == 6) return {"<BIG>", "</BIG>"};
  // Sizes outside the two pairs above get no tag and so appear in the browser's normal size.
  return {};
}

void append_escaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      // Each character is looked at once, so the ampersands added here are not escaped again: a&b
      // becomes a&amp;b.
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

void append_cell(std::string& out, sheet_id sheet, cell_rec* cell) {
  if (cell == nullptr || !cell->has_content()) {
    // A missing or empty cell still takes up its column; without this the cells after it would
    // move left.
    out += "<TD></TD>";
    return;
  }
  cell_attrs look;
  // This call also fills look, so it has to come before the tags are chosen.
  const std::string text = cell_display_text(sheet, *cell, &look);
  const tag_pair style = style_tags(look.font_style);
  const tag_pair size = size_tags(look.font_size);
  out.append(cell_tag(look.justification)).append(style.open).append(size.open) += ' ';
  append_escaped(out, text);
  (out += ' ').append(style.close).append(size.close) += " </TD>";
}

void write_table(file_replacement& file, sheet_id sheet, packed_range range) {
  std::string& out = file.pending();
  out.append("<!-- Created by Norv version ").append(program_version) += " -->\n";
  out += "<HTML>\n<HEAD>\n</HEAD>\n<BODY>\n<TABLE border=2 cellpadding=3 cellspacing=4>\n";
  // A failed file ends the loop early; the commit in export_through_file then decides what is
  // reported.
  for (int row = range.first_row(); row <= range.last_row() && !file.failed(); ++row) {
    out += "<TR> ";
    for (int col = range.first_col(); col <= range.last_col(); ++col) {
      append_cell(out, sheet, cell_lookup(sheet, {row, col}));
    }
    file.write("</TR>\n");
  }
  out += "</TABLE>\n</BODY>\n</HTML>\n";
}

}  // namespace

bool export_html(sheet_id sheet, const std::string& path, packed_range range) {
  return export_through_file(
      sheet, path, range, {"Export", report_flags::message_line},
      [&](file_replacement& file, packed_range used) { write_table(file, sheet, used); });
}

}  // namespace norvu::inline files

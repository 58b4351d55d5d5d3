/*
 * Reads the cells of an nv2 file, one per line, and stores them in the sheet. A line is taken
 * apart into address, format codes and content; the codes become attributes, and the first
 * character of the content selects how the rest is stored. Formulas may first have their operators
 * rewritten, depending on the version of the file.
 */
#include "engine/base/escape.h"
#include "engine/sheet/cell_import.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "files/version2/line_pattern.h"
#include "files/version2/nv2.h"
#include "files/version2/sections.h"
#include "files/version2/v2_codes.h"

namespace norvu::inline files {

namespace nv2 {
namespace {

/// Formulas in our own dialect, and texts as they are.
constexpr formula_syntax nv2_syntax{formula_dialect::native, text_form::final};

/// "B2 (f:2:1:0) content", where older versions lack the last numbers.
struct cell_line {
  cell_address at;
  char format = '\0';
  int places = 0;
  int font_style = 0;
  // Keeps this value for files whose lines have no protection number.
  int is_protected = 1;
  std::string_view content;
};

std::optional<cell_line> parse_cell_line(std::string_view text, file_version version) {
  cell_line line;
  std::string_view name;
  std::optional<std::string_view> rest = match(text, "% (%:%", name, line.format, line.places);
  // Versions before 3.0 end with the places, 3.0 adds the font style and later ones the
  // protection: "(f:2)", "(f:2:1)", "(f:2:1:0)".
  if (rest && version >= file_version{3, 0}) rest = match(*rest, ":%", line.font_style);
  if (rest && version > file_version{3, 0}) rest = match(*rest, ":%", line.is_protected);
  if (rest) rest = match(*rest, ") ");

  const std::optional<cell_address> at = cell_parse(name);
  if (!rest || !at) return std::nullopt;
  line.at = *at;
  line.content = *rest;
  return line;
}

cell_attrs attributes_of(sheet_id sheet, const cell_line& line) {
  cell_attrs attrs = cell_get_attributes(sheet, line.at);
  attrs.format = static_cast<cell_format>(v2_format_to_v3(line.format));
  attrs.places = v2_places_to_v3(line.places);
  attrs.font_style = static_cast<cell_font_style>(v2_font_style_to_v3(line.font_style));
  attrs.protection = static_cast<cell_protection>(v2_protect_to_v3(line.is_protected));
  // A label's first character replaces this in store_cell; formulas and repeated labels keep it.
  attrs.justification = cell_justification::automatic;
  return attrs;
}

void store_formula(const source& file, const cell_line& line, const cell_attrs& attrs) {
  // Version 3.0 needs the translation too, while 2.6 and those between it and 3.0 do not.
  const bool has_old_operators =
      file.version < file_version{2, 6} || file.version == file_version{3, 0};
  const std::string text =
      has_old_operators ? nv2_translate_formula(line.content) : std::string{line.content};
  const cell_import cells{file.sheet, nv2_syntax};
  // Content that is refused as a formula is kept as a label, in its translated form, so that it
  // does not get lost.
  if (!cells.formula(line.at, text, &attrs)) {
    cells.label(line.at, text, &attrs);
  }
}

/// False when the first character of the content means nothing.
bool store_cell(const source& file, const cell_line& line) {
  // Also guards `substr(1)`, which throws on an empty text.
  if (line.content.empty()) return false;
  cell_attrs attrs = attributes_of(file.sheet, line);
  const std::string_view rest = line.content.substr(1);
  const cell_import cells{file.sheet, nv2_syntax};
  const auto store_label = [&](cell_justification justification, std::string_view text) {
    attrs.justification = justification;
    return cells.label(line.at, text, &attrs);
  };

  switch (line.content.front()) {
    case '"': return store_label(cell_justification::right, rest);
    case '\'': return store_label(cell_justification::left, rest);
    case '^': return store_label(cell_justification::centre, rest);
    // The bar stays part of the label, whereas the three marks above are dropped.
    case '|': return store_label(cell_justification::automatic, line.content);
    case '\\': return cells.repeat_label(line.at, str_unescape(rest), &attrs);  // with escapes
    case '=': store_formula(file, line, attrs); return true;
    // Accepted, though no cell is stored.
    case '?': return true;
    default: return false;
  }
}

}  // namespace

bool is_cell_line(std::string_view line, file_version version) {
  const std::optional<cell_line> cell = parse_cell_line(line, version);
  return cell && !cell->content.empty();
}

bool read_cells(source& file) {
  bool after_other_text = false;
  for (auto text = file.take_line(); !text.empty(); text = file.take_line()) {
    const std::optional<cell_line> line = parse_cell_line(text, file.version);
    // Lines that are not cells may only follow the cells: they are let pass, but a cell after one
    // of them ends the reading with false. Cells stored until then stay.
    if (!line) {
      after_other_text = true;
    } else if (after_other_text || !store_cell(file, *line)) {
      return false;
    }
  }
  return true;
}

}  // namespace nv2

std::string nv2_translate_formula(std::string_view formula) {
  std::string translated;
  bool in_string = false;
  for (const char c : formula) {
    if (c == '"') in_string = !in_string;
    // Outside quotes, & and | and ^ become && and || and **, so that A1^2&"a&b" turns into
    // A1**2&&"a&b".
    const bool is_doubled = !in_string && (c == '&' || c == '|' || c == '^');
    translated.append(is_doubled ? 2 : 1, is_doubled && c == '^' ? '*' : c);
  }
  return translated;
}

}  // namespace norvu::inline files

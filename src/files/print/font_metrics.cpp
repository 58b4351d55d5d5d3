/*
 * Keeps a table of font metrics by family and style. The built-in families are copied in on first
 * use; the user's stay nameless until ps_load_afm parses a file into an entry. An empty name marks
 * a missing font, on which ps_printable_font relies to choose the default family. Callers count
 * codes from 1, the table from 0.
 */
#include "files/print/font_metrics.h"

#include <algorithm>
#include <utility>

#include "engine/base/report.h"
#include "files/io/input_file.h"
#include "files/io/text_cursor.h"
#include "files/print/builtin_faces.h"

namespace norvu::inline files {

namespace {

constexpr std::size_t max_font_name = 63;

using metrics_table = std::array<std::array<ps_font_metrics, ps_style_count>, ps_family_count>;

metrics_table& all_metrics() {
  // Runs once, on the first call. It fills indices 0 to 7; 8 to 14 keep their empty names.
  static metrics_table table = [] {
    metrics_table made;
    for (int family = 0; family < ps_builtin_family_count; ++family) {
      for (int style = 0; style < ps_style_count; ++style) {
        const ps_builtin_face& face = ps_builtin_faces[family][style];
        made[family][style] = {face.name, face.measures};
      }
    }
    return made;
  }();
  return table;
}

/// A name that the prolog can write as it stands: printable characters that neither end a name
/// nor begin another token.
bool is_postscript_name(std::string_view name) {
  constexpr std::string_view delimiters = "()<>[]{}/%";
  return std::ranges::all_of(name, [&](char c) {
    // Bytes above 127 fail whether char is signed or not: they are either negative or greater than
    // '\x7f'.
    return c > ' ' && c < '\x7f' && delimiters.find(c) == std::string_view::npos;
  });
}

bool is_code(int code, int count) {
  return code >= 1 && code <= count;
}

/// The highest top and the lowest bottom among the characters' boxes.
struct box_extremes {
  // Both start at the far side, so the box "26 -23 495 729" moves them to 729 and -23.
  int top = -1000;
  int bottom = 1000;
};

/// AFM files may give fractions; the table keeps whole units.
std::int16_t read_measure(text_cursor& line) {
  constexpr double limit = 32767;
  // Clamped before the cast, which is undefined for a double out of range. Fractions are cut
  // towards zero, so -23.7 gives -23.
  return static_cast<std::int16_t>(std::clamp(line.real().value_or(0), -limit, limit));
}

/// Reads what follows the "C" of a line such as "C 100 ; WX 556 ; N d ; B 26 -23 495 729 ;".
void read_character(text_cursor line, ps_face_measures& measures, box_extremes& extremes) {
  // AFM files give the code -1 to characters outside the encoding; these add neither a width nor a
  // box.
  const int code = line.integer().value_or(-1);
  if (code < 0 || code >= static_cast<int>(measures.widths.size())) return;

  std::string_view previous;
  for (auto word = line.word(); !word.empty(); previous = word, word = line.word()) {
    if (word == "WX") measures.widths[code] = read_measure(line);
    if (word == "B" && previous != "N") {  // "N B" is the name of the letter B
      std::array<int, 4> box{};
      for (int& edge : box) edge = read_measure(line);
      extremes.bottom = std::min(extremes.bottom, box[1]);
      extremes.top = std::max(extremes.top, box[3]);
    }
  }
}

}  // namespace

const ps_font_metrics& ps_metrics(int family, int style) {
  // Nothing is checked here, so both codes must be in range.
  return all_metrics()[family - 1][style - 1];
}

ps_font ps_printable_font(ps_font font) {
  constexpr ps_font standard;
  if (!is_code(font.style, ps_style_count)) font.style = standard.style;
  if (!is_code(font.size, ps_size_count)) font.size = standard.size;
  // The look-up needs a valid style, which is why the style is mended first, and `||` keeps it
  // from seeing a family out of range.
  if (!is_code(font.family, ps_family_count) || ps_metrics(font.family, font.style).name.empty()) {
    font.family = standard.family;
  }
  return font;
}

int ps_point_size(int size) {
  constexpr int points[ps_size_count] = {8, 10, 12, 14, 18, 24, 36};
  return points[size - 1];
}

ps_font_metrics ps_parse_afm(std::string_view text) {
  ps_font_metrics metrics;
  ps_face_measures& measures = metrics.measures;
  box_extremes extremes;
  for (text_cursor lines{text}; !lines.at_end();) {
    text_cursor line{lines.line()};
    const std::string_view keyword = line.word();
    if (keyword == "FontName") metrics.name = line.word().substr(0, max_font_name);
    if (keyword == "Ascender") measures.ascender = read_measure(line);
    if (keyword == "Descender") measures.descender = read_measure(line);
    if (keyword == "C") read_character(line, measures, extremes);
  }
  // Zero counts as not given. The boxes can stand in only now, when all characters have been read.
  if (measures.ascender == 0) measures.ascender = static_cast<std::int16_t>(extremes.top);
  if (measures.descender == 0) measures.descender = static_cast<std::int16_t>(extremes.bottom);
  return metrics;
}

void ps_load_afm(int family, int style, const std::string& path) {
  if (family <= ps_builtin_family_count || family > ps_family_count) return;
  if (!is_code(style, ps_style_count)) return;
  const auto text = file_read_all(path);
  if (!text) return;
  // Parsed into a local, so that a refused name leaves the old entry whole.
  ps_font_metrics metrics = ps_parse_afm(*text);
  if (!is_postscript_name(metrics.name)) {
    error_report(sheet_id::none, report_level::error, report_flags::standard_error, "",
                 message::cannot_get_font, path);
    return;
  }
  // The entry changes in place, so references that ps_metrics gave out earlier show the new font.
  all_metrics()[family - 1][style - 1] = std::move(metrics);
}

}  // namespace norvu::inline files

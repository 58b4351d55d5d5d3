/*
 * Turns a family, style and size number into a loaded X font, and measures text in such fonts. A
 * table holds, for each family and style, the name stems, the fallback family and the fonts loaded
 * so far. `font_get` brings its numbers into range and looks in that table; on a miss the loader
 * asks the server stem by stem, then goes on to the fallback family. Whatever it ends with is
 * stored under the numbers asked for, so the search is not repeated. Fonts are not freed here, and
 * the width cache relies on that, since it tells fonts apart by address.
 */
#include "ui/toolkit/fonts.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/report.h"
#include "ui/toolkit/application.h"

namespace norvu::inline ui {

namespace {

using namespace font_families;

constexpr int family_slots = 16;
constexpr int style_count = 4;
constexpr int size_count = font_decipoints.size();

// Slot 0 has no names at the start, so it leads to "fixed". As a fallback it means that the chain
// ends.
constexpr int no_family = 0;

/// One style of one family.
struct typeface {
  std::string names;
  int fallback = no_family;
  std::array<XFontStruct*, size_count> loaded{};
};

using family_faces = std::array<typeface, style_count>;

// The faces come in the order of the style numbers 1 to 4: plain, bold, slanted, bold slanted. For
// "times" with "medium", "bold" and 'i', style 4 gets the stem "adobe-times-bold-i-normal".
family_faces adobe_family(std::string_view name, std::string_view plain, std::string_view bold,
                          char slant, int fallback) {
  const auto face = [&](std::string_view weight, char posture) {
    return typeface{fmt::format("adobe-{}-{}-{}-normal", name, weight, posture), fallback};
  };
  return {face(plain, 'r'), face(bold, 'r'), face(plain, slant), face(bold, slant)};
}

// The position in the table is the family number, so entries cannot be reordered or inserted
// freely. The slots after the last entry have no names and give "fixed" until `font_set_names`
// fills them.
std::array<family_faces, family_slots> families = {
    family_faces{},
    adobe_family("courier", "medium", "bold", 'o', no_family),
    adobe_family("times", "medium", "bold", 'i', no_family),
    adobe_family("helvetica", "medium", "bold", 'o', no_family),
    adobe_family("itc souvenir", "light", "demi", 'i', times),
    adobe_family("itc lubalin graph", "book", "demi", 'o', times),
    adobe_family("new century schoolbook", "medium", "bold", 'i', times),
    adobe_family("itc avant garde gothic", "book", "demi", 'o', helvetica),
    adobe_family("symbol", "medium", "medium", 'r', no_family),
};

bool fallbacks_enabled = true;

bool is_family(int family) {
  return family >= 0 && family < family_slots;
}
bool is_style(int style) {
  return style >= 1 && style <= style_count;
}

XFontStruct* fixed_font() {
  static XFontStruct* const font = XLoadQueryFont(top_display(), "fixed");
  return font;
}

/// The first of the stems that the server has; `tried` receives the last name asked for.
XFontStruct* load_first(std::string_view stems, int family, int size, std::string& tried) {
  const char* charset = family == symbol ? "adobe-fontspecific" : "iso8859-1";
  while (!stems.empty()) {
    const std::string_view stem = stems.substr(0, stems.find('/'));
    stems.remove_prefix(std::min(stem.size() + 1, stems.size()));

    // Only a name with all its fields can be scaled, and only there is the size not mistaken for
    // a resolution.
    const std::string loose = fmt::format("-{}--*-{}-*", stem, font_decipoints[size - 1]);
    // With a size of 120 decipoints the first name tried is
    // "-adobe-times-medium-r-normal--*-120-*-*-*-*-iso8859-1", which has all fourteen fields. The
    // second stops after "120-*" and accepts any character set.
    for (const std::string& name : {fmt::format("{}-*-*-*-{}", loose, charset), loose}) {
      tried = name;
      if (XFontStruct* font = XLoadQueryFont(top_display(), name.c_str())) return font;
    }
  }
  return nullptr;
}

XFontStruct* load_with_fallbacks(int family, int style, int size) {
  // `font_set_names` can make two families name each other as fallback; the visited set ends the
  // walk when it comes round to a family again.
  std::bitset<family_slots> visited;
  std::string tried;
  do {
    visited.set(family);
    typeface& face = families[family][style - 1];
    // A reference into the table, so a font found for a fallback family is also kept in that
    // family's own slot.
    XFontStruct*& font = face.loaded[size - 1];
    // A style without names is no failure: it gets "fixed" without a report.
    if (face.names.empty()) return fixed_font();
    if (font == nullptr) font = load_first(face.names, family, size, tried);
    if (font != nullptr) return font;
    family = face.fallback;
  } while (fallbacks_enabled && family != no_family && !visited.test(family));

  // By now `tried` holds the last name asked for, which belongs to the last family of the chain.
  error_report(sheet_id::none, report_level::error, report_flags::standard_error, "",
               message::cannot_get_font, tried);
  return fixed_font();
}

}  // namespace

XFontStruct& font_get(int family, int style, int size) {
  // Files and hosts can store numbers that name no font.
  if (!is_family(family)) family = no_family;
  if (!is_style(style)) style = font_styles::normal;
  // Sizes count from 1: a size of 0 becomes 1, and one that is too large becomes the largest.
  size = std::clamp(size, 1, size_count);

  XFontStruct*& font = families[family][style - 1].loaded[size - 1];
  // Even "fixed" is stored here after a failure, so the same numbers do not search and report on
  // each call.
  if (font == nullptr) font = load_with_fallbacks(family, style, size);
  return *font;
}

void font_set_names(int family, int style, std::string names, int fallback_family) {
  if (!is_family(family) || !is_style(style)) return;
  // Replacing the whole entry also clears its loaded fonts, so the next `font_get` uses the new
  // names. References handed out before stay valid, because the old fonts are not freed.
  families[family][style - 1] = {std::move(names),
                                 is_family(fallback_family) ? fallback_family : no_family};
}

// Slots that already hold a font keep it; the switch matters for later loads only.
void font_enable_fallbacks(bool enabled) {
  fallbacks_enabled = enabled;
}

int text_width(XFontStruct& font, std::string_view line) {
  // A column often shows one text in many cells, such as an error, and laying them out measures
  // each. Fonts stay loaded, so a width once measured holds.
  struct measured {
    const XFontStruct* font = nullptr;
    std::string text;
    int width = 0;
  };
  constexpr std::size_t slots = 64;
  constexpr std::size_t longest_kept = 64;
  static std::array<measured, slots> lately;

  const auto measure = [&] {
    return XTextWidth(&font, line.data(), static_cast<int>(line.size()));
  };
  // Long lines are measured each time, which bounds the memory that the cache can hold.
  if (line.size() > longest_kept) return measure();
  measured& slot =
      lately[(std::hash<std::string_view>{}(line) ^ reinterpret_cast<std::uintptr_t>(&font)) %
             slots];
  // Different lines and fonts can share a slot, so both are compared, and a mismatch overwrites
  // the slot. An unused slot has a null font and cannot match.
  if (slot.font != &font || slot.text != line) slot = {&font, std::string{line}, measure()};
  return slot.width;
}

// The text "a\nbb" gives two lines, the wider of the two widths and twice the line height. An
// empty text still has the height of one line.
text_size text_extent(XFontStruct& font, std::string_view text) {
  text_size size;
  for_each_line(text, [&](std::string_view line) {
    ++size.lines;
    size.width = std::max(size.width, text_width(font, line));
  });
  size.height = size.lines * font_line_height(font);
  return size;
}

}  // namespace norvu::inline ui

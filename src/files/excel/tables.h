#pragma once

// The format, font and cell-format (XF) tables of a BIFF4 file, which readers fill from the file
// and the writer from the sheet's attributes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/attributes.h"
#include "files/excel/formula_decode.h"

namespace norvu::inline files {

/// A FONT record: height in twentieths of a point, bits 1 bold, 2 italic, 4 underline.
struct xls_font {
  int height = 200;
  unsigned bits = 0;
  unsigned color = 0x7FFF;  ///< automatic
  std::string name;

  bool operator==(const xls_font&) const = default;
};

/// The 12 bytes of a BIFF4 XF record.
using xls_xf = std::array<std::uint8_t, 12>;

/// The most characters that a name, an external name or a font name keeps.
inline constexpr std::size_t xls_longest_name = 19;

/// The XF that every cell without one of its own takes.
inline constexpr int default_xf = 15;
/// The bit of an XF's protection byte that marks a label typed with 1-2-3's label prefix.
inline constexpr unsigned xls_lotus_prefix = 0x08;

struct xls_tables {
  std::vector<std::string> formats;
  std::vector<xls_font> fonts;
  std::vector<xls_xf> xfs;
  xls_name_tables names;
};

/// The built-in formats and the 39 XF rows that a written file starts with.
void xls_tables_preload(xls_tables& tables);

/// A cell's attributes from its XF; an index that dangles, or a font or format index of the XF
/// that does, gives the defaults.
cell_attrs xls_xf_to_attributes(const xls_tables& tables, unsigned xf);

/// Above trace level 10, " fmt=... xfx=... xfm=... xfnt=..." for the XF that a cell uses.
void xls_trace_xf(const xls_tables& tables, unsigned xf, int trace_level);

/// Above trace level 0, the format text and the format and places it stands for.
void xls_trace_format(const std::string& text, cell_format format, int places, int trace_level);

/// The format and places that a format text stands for.
std::pair<cell_format, int> xls_format_of_text(const std::string& text);

/// Excel's palette index of one of our colours, and back.
int xls_colour_from_nv(int colour);
int xls_colour_to_nv(int index);

/// Our font family of a font name, and the name of one of ours.
int xls_family_code(const std::string& name);
std::string xls_family_name(int family);

/// Our size code of a height in twentieths of a point, and back.
int xls_size_code(int height);
int xls_size_height(int size);

}  // namespace norvu::inline files

/*
 * Writes the procedures that make the page text short: one for each font and size, one for each
 * colour, and those for shapes, markers and dashes. They all go into one dictionary, which stays
 * open while the pages run and is closed by the `end` in the document's trailer. Their names and
 * operand order are a contract with the functions that write the pages, so both sides must change
 * together. The colour mode decides whether colours are defined by three operands or by one grey.
 */
#include "files/print/ps_prolog.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "files/ports/graph_print_port.h"
#include "files/print/ps_operands.h"

namespace norvu::inline files {

namespace {

// Copies the font without its `FID` entry, which must not be carried into a new font, and swaps
// the encoding. It leaves the name and the new font on the stack, and the `def` written after each
// call binds them.
constexpr std::string_view reencoding_procedure = R"(/reencodeISO {
    dup dup findfont dup length dict begin
    { 1 index /FID ne { def }{ pop pop } ifelse } forall
    /Encoding ISOLatin1Encoding def
    currentdict end definefont
    } def
)";

/// Level 1 interpreters lack this vector.
constexpr std::string_view latin1_encoding =
    "mark/ISOLatin1Encoding[\n"
    "8#000 1 8#001{StandardEncoding exch get}for /emdash/endash\n"
    "8#004 1 8#025{StandardEncoding exch get}for /quotedblleft/quotedblright\n"
    "8#030 1 8#054{StandardEncoding exch get}for /minus 8#056 1 8#217\n"
    "{StandardEncoding exch get}for/dotlessi 8#301 1 8#317{StandardEncoding \n"
    "exch get}for/space/exclamdown/cent/sterling/currency/yen/brokenbar/section\n"
    "/dieresis/copyright/ordfeminine/guillemotleft/logicalnot/hyphen/registered\n"
    "/macron/degree/plusminus/twosuperior/threesuperior/acute/mu/paragraph\n"
    "/periodcentered/cedilla/onesuperior/ordmasculine/guillemotright/onequarter\n"
    "/onehalf/threequarters/questiondown/Agrave/Aacute/Acircumflex/Atilde\n"
    "/Adieresis/Aring/AE/Ccedilla/Egrave/Eacute/Ecircumflex/Edieresis/Igrave\n"
    "/Iacute/Icircumflex/Idieresis/Eth/Ntilde/Ograve/Oacute/Ocircumflex/Otilde\n"
    "/Odieresis/multiply/Oslash/Ugrave/Uacute/Ucircumflex/Udieresis/Yacute/Thorn\n"
    "/germandbls/agrave/aacute/acircumflex/atilde/adieresis/aring/ae/ccedilla\n"
    "/egrave/eacute/ecircumflex/edieresis/igrave/iacute/icircumflex/idieresis\n"
    "/eth/ntilde/ograve/oacute/ocircumflex/otilde/odieresis/divide/oslash/ugrave\n"
    "/uacute/ucircumflex/udieresis/yacute/thorn/ydieresis\n"
    "256 array astore def cleartomark \n";

// `C`, `F`, `B` and `CS` take width, height, x and y, with y on top. `40 -12 10 -20 F` starts at
// (10, -20), goes down to (10, -32), right to (50, -32) and up to (50, -20), then closes and
// fills. `C` leaves its `gsave` open for `R` to end. `GrPath` takes the points with their count on
// top, begins at the point pushed last and draws lines to the others.
constexpr std::string_view drawing_procedures =
    R"(/C {gsave newpath moveto dup 3 1 roll 0 exch rlineto
    0 rlineto neg 0 exch rlineto closepath clip newpath} bind def
/R {grestore} bind def
/F {newpath moveto dup 3 1 roll 0 exch rlineto 0 rlineto
    neg 0 exch rlineto closepath fill} bind def
/B {newpath moveto dup 3 1 roll 0 exch rlineto 0 rlineto
    neg 0 exch rlineto closepath stroke} bind def
/S {moveto show} bind def
/CS {gsave newpath moveto dup 3 1 roll 0 exch rlineto
    0 rlineto neg 0 exch rlineto closepath clip
    moveto show grestore} bind def
/L {newpath moveto lineto stroke} bind def
/SC {setrgbcolor} bind def
/SG {setgray} bind def
/GrPath {3 1 roll moveto 1 sub {lineto} repeat closepath}
    bind def
/GrClip {newpath GrPath clip newpath} bind def
/GrPatch {GrPath fill}
    bind def
)";

std::string_view color_operator(const ps_ctx& ps) {
  // Must agree with `ps_put_rgb`, which writes three operands in colour mode and one otherwise.
  return ps.setup.color_mode == ps_color_mode::color ? "setrgbcolor" : "setgray";
}

/// Calls `visit(family, style, name)` for every font that there is.
template <class Visit>
void for_each_font(Visit visit) {
  for (int family = 1; family <= ps_family_count; ++family) {
    for (int style = 1; style <= ps_style_count; ++style) {
      const std::string& name = ps_metrics(family, style).name;
      // A combination without a name gets no font procedure at all.
      if (!name.empty()) visit(family, style, name);
    }
  }
}

void write_fonts(std::string& out) {
  out += "%begin font definitions\n";
  // The interpreter runs the text in order, so this definition has to precede the calls written
  // below.
  out += reencoding_procedure;
  out += latin1_encoding;
  for_each_font([&](int family, int, const std::string& name) {
    // Symbol has none of the Latin-1 glyphs, and would print nothing.
    if (family != ps_symbol_family) out += fmt::format("/{} reencodeISO def\n", name);
  });
  for_each_font([&](int family, int style, const std::string& name) {
    for (int size = 1; size <= ps_size_count; ++size) {
      // The name carries the number of the size, not its points. Doubled braces come out single,
      // so family 1, style 2 and size 3 begin `/F123 {`.
      out += fmt::format("/F{}{}{} {{/{} findfont {} scalefont setfont}} bind def\n", family, style,
                         size, name, ps_point_size(size));
    }
  });
  out += "%end font definitions\n";
}

void write_colors(ps_ctx& ps) {
  const print_color_table& colors = color_table();
  // PostScript wants components from 0 to 1. One divisor serves the whole table, which keeps the
  // colours in proportion: if the largest component is 1000, 500 becomes 0.5. Starting at 1 rules
  // out a division by zero and leaves a table that already fits unchanged.
  double full = 1;
  for (const print_color& color : colors) {
    full = std::max<double>(full, std::max({color.red, color.green, color.blue}));
  }

  ps.text += "%begin color definitions\n";
  // Begins at 1 to match `ps_set_color`, which never calls entry 0.
  for (std::size_t index = 1; index < colors.size(); ++index) {
    const print_color& color = colors[index];
    ps.text += fmt::format("/C{} {{", index);
    ps_put_rgb(ps, color.red / full, color.green / full, color.blue / full);
    ps.text += fmt::format("{}}} bind def\n", color_operator(ps));
  }
  ps.text += "%end color definitions\n";
}

void write_graph_procedures(std::string& out) {
  out += "%begin graph marker definitions\n";
  graph_printer().write_marker_procedures(out);
  out += "%end graph marker definitions\n%begin graph linestyle definitions\n";
  graph_printer().write_dash_procedures(out);
  out += "%end graph linestyle definitions\n";
}

void write_drawing_procedures(ps_ctx& ps) {
  ps.text += "%begin draw definitions\n";
  ps.text += drawing_procedures;
  // The colour operands lie below the points, so they are reached once `GrPath` has used those up.
  // Filling inside `gsave` keeps the path for the `stroke`, which is drawn in the colour set
  // before. `GrColorPatch` drops the path instead, and so has no outline.
  ps.text += fmt::format(
      "/GrPoly {{GrPath gsave {0} fill grestore stroke}}\n    bind def\n"
      "/GrColorPatch {{GrPath gsave {0} fill grestore newpath}}\n    bind def\n",
      color_operator(ps));
  ps.text += "%end draw definitions\n";
}

}  // namespace

void ps_write_prolog(ps_ctx& ps) {
  // A level 1 dictionary cannot grow, so all names defined while it is open have to fit into 500
  // entries.
  ps.text += "%%BeginProlog\n\n%open a dictionary for NORV printing commands\n500 dict begin\n\n";
  write_fonts(ps.text);
  write_colors(ps);
  write_graph_procedures(ps.text);
  write_drawing_procedures(ps);
  ps.text += "%%EndProlog\n\n";
}

}  // namespace norvu::inline files

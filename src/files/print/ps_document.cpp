/*
 * Builds the frame of a PostScript document: header and prolog first, then the start and end of
 * each page, then the trailer. All of it gathers in `ps.text`. The header goes out at once with
 * provisional bounds and page count; `ps_page_begin` extends the one and raises the other, and
 * closing puts the final header over the first. Once text has been flushed, the document must be
 * closed through the file, because the buffer no longer starts with the header.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "files/io/file_replacement.h"
#include "files/print/postscript.h"
#include "files/print/ps_operands.h"
#include "files/print/ps_prolog.h"

namespace norvu::inline files {

namespace {

/// The width of the header lines whose values are known only at the end.
constexpr std::size_t bounds_line_width = 55;
constexpr std::size_t pages_line_width = 56;

/// A line end in a comment would let the rest of the text run as PostScript.
std::string comment_text(std::string text) {
  std::ranges::replace_if(
      text, [](unsigned char c) { return c < ' ' || c == 0x7f; }, '?');
  return text;
}

std::string box_comment(std::string_view name, std::initializer_list<double> edges) {
  std::string line = fmt::format("%%{}: ", name);
  ps_append_operands(line, edges);
  line.pop_back();
  return line;
}

/// Whole points where the exact edges would not fit on their line.
std::string bounds_comment(const ps_ctx& ps) {
  const auto& [min_x, min_y, max_x, max_y] = ps.bounds;
  std::string exact = box_comment("BoundingBox", {min_x, min_y, max_x, max_y});
  // An exact edge can take 12 characters, as `-1.23457e+06` does, and four of them make a line of
  // 66. Rounded and clamped, an edge takes at most 7, the line at most 46, and `header` pads it to
  // its fixed width.
  if (exact.size() <= bounds_line_width) return exact;

  constexpr double limit = 999999;
  const auto whole = [&](double edge) { return std::clamp(std::round(edge), -limit, limit); };
  return box_comment("BoundingBox", {whole(min_x), whole(min_y), whole(max_x), whole(max_y)});
}

/// Its length never changes, so that the final one can be written over the first.
std::string header(const ps_ctx& ps) {
  // The text from `ctime` ends with its own line end, so the format has none after the date.
  return fmt::format(
      "%!PS-Adobe-2.0 EPSF-1.2\n%%Title: {}\n%%Creator: Norv3.1\n%%CreationDate: {}"
      "{:{}}\n{:{}}\n%%PageOrder: Ascend\n%%EndComments\n",
      comment_text(ps.setup.title), ps.created, bounds_comment(ps), bounds_line_width,
      fmt::format("%%Pages: {}", ps.page_count), pages_line_width);
}

constexpr std::string_view trailer =
    "\n%%Trailer\n\n%discard the dictionary of NORV PostScript commands\nend\n%%EOF\n";

}  // namespace

ps_ctx ps_open(ps_setup setup) {
  setup.font = ps_printable_font(setup.font);
  const std::time_t now = std::time(nullptr);
  ps_ctx ps{std::move(setup), std::ctime(&now)};
  // Text can be measured before the first `ps_set_font`, since the measures go by this value.
  ps.font.value = ps.setup.font;
  ps.text = header(ps);
  ps_write_prolog(ps);
  return ps;
}

std::string ps_close(ps_ctx& ps) {
  const std::string final_header = header(ps);
  // Depends on both headers being equally long; a longer one would overwrite the start of the
  // prolog.
  ps.text.replace(0, final_header.size(), final_header) += trailer;
  return std::move(ps.text);
}

void ps_flush(ps_ctx& ps, file_replacement& file) {
  file.write(ps.text);
  ps.text.clear();
}

void ps_close(ps_ctx& ps, file_replacement& file) {
  ps.text += trailer;
  ps_flush(ps, file);
  file.overwrite_start(header(ps));
}

void ps_page_begin(ps_ctx& ps, double left, double bottom, double right, double top) {
  const double height = ps.setup.page_height;
  // Callers measure y down from the top of the page, PostScript up from the bottom of the paper.
  // In portrait on 792 points, a top of 50 and a bottom of 700 become 742 and 92. In landscape the
  // page lies on its side, so its y is the paper's x and its x the paper's y.
  const auto [min_x, min_y, max_x, max_y] =
      ps.setup.landscape ? std::array{top, left, bottom, right}
                         : std::array{left, height - bottom, right, height - top};
  ps.bounds = {std::min(ps.bounds.min_x, min_x), std::min(ps.bounds.min_y, min_y),
               std::max(ps.bounds.max_x, max_x), std::max(ps.bounds.max_y, max_y)};

  ps.text += fmt::format("%%Page: {}\n{}\n", ++ps.page_count,
                         box_comment("PageBoundingBox", {min_x, min_y, max_x, max_y}));
  // `showpage` resets the coordinates, so every page has to put the origin at its top left corner
  // again.
  ps.text += ps.setup.landscape
                 ? "%%PageOrientation: Landscape\n90 rotate\n"
                 : fmt::format("%%PageOrientation: Portrait\n0 {:f} translate\n", height);
  ps.text += "2 setlinecap\n";
  ps_append_operands(ps.text, {ps.line_width.value});
  ps.text += "setlinewidth\n\n";
}

void ps_page_end(ps_ctx& ps) {
  ps.text += "showpage\n%%PageTrailer\n";
  ps_forget_state(ps);
}

}  // namespace norvu::inline files

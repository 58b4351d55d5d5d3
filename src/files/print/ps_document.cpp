#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "files/print/postscript.h"
#include "files/print/ps_operands.h"
#include "files/print/ps_prolog.h"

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

/// Leaves a blank line to be filled in later, and returns its offset.
std::size_t reserve_line(std::string& text, std::size_t width) {
  const std::size_t offset = text.size();
  text.append(width, ' ') += '\n';
  return offset;
}

void fill_line(std::string& text, std::size_t offset, std::size_t width, std::string_view line) {
  text.replace(offset, std::min(width, line.size()), line);
}

void write_header(ps_ctx& ps) {
  const std::time_t now = std::time(nullptr);
  ps.text +=
      fmt::format("%!PS-Adobe-2.0 EPSF-1.2\n%%Title: {}\n%%Creator: Norv3.1\n%%CreationDate: {}",
                  comment_text(ps.setup.title), std::ctime(&now));
  ps.bounds_offset = reserve_line(ps.text, bounds_line_width);
  ps.pages_offset = reserve_line(ps.text, pages_line_width);
  ps.text += "%%PageOrder: Ascend\n%%EndComments\n";
}

}  // namespace

ps_ctx ps_open(ps_setup setup) {
  setup.font = ps_printable_font(setup.font);
  ps_ctx ps{std::move(setup)};
  ps.font.value = ps.setup.font;
  write_header(ps);
  ps_write_prolog(ps);
  return ps;
}

std::string ps_close(ps_ctx& ps) {
  ps.text += "\n%%Trailer\n\n%discard the dictionary of NORV PostScript commands\nend\n%%EOF\n";
  const auto& box = ps.bounds;
  fill_line(ps.text, ps.pages_offset, pages_line_width, fmt::format("%%Pages: {}", ps.page_count));
  fill_line(ps.text, ps.bounds_offset, bounds_line_width,
            box_comment("BoundingBox", {box.min_x, box.min_y, box.max_x, box.max_y}));
  return std::move(ps.text);
}

void ps_page_begin(ps_ctx& ps, double left, double bottom, double right, double top) {
  const double height = ps.setup.page_height;
  const auto [min_x, min_y, max_x, max_y] =
      ps.setup.landscape ? std::array{top, left, bottom, right}
                         : std::array{left, height - bottom, right, height - top};
  ps.bounds = {std::min(ps.bounds.min_x, min_x), std::min(ps.bounds.min_y, min_y),
               std::max(ps.bounds.max_x, max_x), std::max(ps.bounds.max_y, max_y)};

  ps.text += fmt::format("%%Page: {}\n{}\n", ++ps.page_count,
                         box_comment("PageBoundingBox", {min_x, min_y, max_x, max_y}));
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

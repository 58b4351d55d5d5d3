// The descriptions that drawing objects give of themselves for debugging.

#include <fmt/core.h>

#include "charts/objects/clip.h"
#include "charts/objects/display_list.h"
#include "charts/objects/link.h"
#include "charts/objects/point.h"
#include "charts/objects/text.h"

namespace norvu::inline charts {

namespace {

void print_point(std::string& out, double x, double y) {
  // Ends without a line break, so that the points of a list follow each other on one line: 1 and
  // 2.5 give "( 1.000000, 2.500000 )".
  out += fmt::format("( {:f}, {:f} )", x, y);
}

// `print_item` must append to `out` itself; only the brackets and the line break are added here,
// even for an empty list.
template <class Items, class Print>
void print_list(std::string& out, const Items& items, Print print_item) {
  out += "( ";
  for (const auto& item : items) print_item(item);
  out += " )\n";
}

}  // namespace

// Members describe themselves in their own coordinates; own_ is neither applied nor shown.
void displist_func::print(std::string& out) const {
  print_list(out, members_, [&](const drawing& member) { member->print(out); });
}

void point_list::print(std::string& out) const {
  print_list(out, points_, [&](const vec3& point) { print_point(out, point.x, point.y); });
}

void tack_func::print(std::string& out) const {
  print_point(out, at_.x, at_.y);
}

void link_func::print(std::string& out) const {
  // Column by column, as PostScript writes a matrix: a move by (5, 7) ends in 5 and 7, after 1 0 0
  // 1.
  out += fmt::format("( LINK [ {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} ]\n", own_.a, own_.d,
                     own_.b, own_.e, own_.c, own_.f);
  wrapped_->print(out);
  if (!attached_.empty()) {
    print_list(out, attached_, [&](const attachment& part) { part.object->print(out); });
    // After the objects come two more lists, of the base points and of the own points. All three
    // are in the same order, so entries at the same place belong together.
    for (const auto side : {&alignment::base, &alignment::own}) {
      print_list(out, attached_, [&](const attachment& part) {
        print_point(out, (part.where.*side).x, (part.where.*side).y);
      });
    }
  }
  out += " )\n";
}

void clip_func::print(std::string& out) const {
  out += "( CLIP ";
  shape_.print(out);
  content_->print(out);
  out += " )\n";
}

void mark_func::print(std::string& out) const {
  out += fmt::format("( MARKER {} {:.3f} {:.3f} )\n", style_->index, at_.x, at_.y);
}

void text_func::print(std::string& out) const {
  // The two strings match place by place: a character found in the first is written as a backslash
  // and its partner in the second, so a line feed becomes \n. The result must remain a valid
  // PostScript string, for text_func::editable_postscript puts it on the page.
  constexpr std::string_view special = "\b\t\n\f\r()\\";
  constexpr std::string_view escaped = "btnfr()\\";
  out += '(';
  for (const char c : piece_.text) {
    const std::size_t found = special.find(c);
    if (found != std::string_view::npos) out += '\\';
    out += found != std::string_view::npos ? escaped[found] : c;
  }
  out += ")\n";
}

}  // namespace norvu::inline charts

/*
 * Breaks the text into lines in one pass from front to back. Text and tags are taken off the front
 * of rest_, while a stack of open elements supplies the style, the indent and the list state for
 * what comes next. Words, literal text and tags can each end the current line; the outer loop then
 * adds its height to y_ and begins the next one. A tag breaks the line before it changes the
 * stack, so the line that follows already starts with the new style and indent.
 */
#include "ui/help/html/html_layout.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/latin1.h"

namespace norvu::inline ui {

namespace {

/// Fills one line after the other. Every line takes at least one character or tag.
class page_builder {
 public:
  page_builder(std::string_view text, int width, const html_measure& measure,
               const html_heading_callback& on_heading)
      : length_{text.size()},
        rest_{text},
        right_edge_{width - html_margin},
        measure_{measure},
        on_heading_{on_heading} {}

  html_page build() && {
    while (!rest_.empty()) {
      begin_line();
      while (!rest_.empty() && !line_ended_) {
        if (rest_.front() == '<') {
          place_markup();
        } else if (element().keeps_white_space) {
          place_literal_text();
        } else {
          place_word();
        }
      }
      // Any extra space was added to y_ before this, so it ends up below the line: with top 20 and
      // height 12, the next line begins at 32, or at 44 with extra space.
      y_ += line_.height();
      page_.lines.push_back(std::move(line_));
    }
    for (; open_.size() > 1; open_.pop_back()) {
      page_.warnings.push_back(
          fmt::format("Warning -- unterminated HTML element ({})", html_tag_name(*element().tag)));
    }
    page_.height = y_;
    return std::move(page_);
  }

 private:
  html_element& element() { return open_.back(); }

  void begin_line() {
    line_ = {};
    line_.offset = length_ - rest_.size();
    line_.top = y_;
    x_ = html_margin + element().indent;
    line_ended_ = false;
    last_character_.reset();
    if (item_pending_) mark_item();
    item_pending_ = false;
  }

  void mark_item() {
    html_list& list = element().list;
    const int indent = x_;
    if (list.kind == html_list_kind::ordered) {
      // With the list indented to x 28, the number starts at 18. If it is 15 wide, the text starts
      // at 33; a number only 8 wide leaves the text at 28.
      x_ -= html_indent / 2;
      const std::string number = fmt::format("{}. ", ++list.items);
      place(number, measure(number));
      x_ = std::max(x_, indent);
    } else if (list.kind == html_list_kind::definition) {
      x_ -= html_indent;
    } else if (list.kind == html_list_kind::unordered && !list.plain) {
      line_.bullet_x = indent - html_indent * 3 / 4;
    }
  }

  html_extent measure(std::string_view text) { return measure_(element().style.face, text); }

  void place(std::string_view text, const html_extent& extent) {
    if (line_.runs.empty() || line_.runs.back().style != element().style ||
        line_.runs.back().x + line_.runs.back().width != x_) {
      line_.runs.push_back({x_, 0, element().style, {}});
    }
    line_.runs.back().text += text;
    line_.runs.back().width += extent.width;
    x_ += extent.width;
    line_.ascent = std::max(line_.ascent, extent.ascent);
    line_.descent = std::max(line_.descent, extent.descent);
  }

  void place_literal_text() {
    std::string text;
    while (!rest_.empty() && rest_.front() != '<' && !line_ended_) {
      if (char_is_blank(rest_.front())) {
        // The newline also leaves a space behind, so that a blank line in literal text is measured
        // like any other. Lines here are not broken at the right edge.
        line_ended_ = rest_.front() == '\n';
        text += ' ';
        rest_.remove_prefix(1);
      } else {
        html_take_character(rest_, text);
      }
    }
    if (!text.empty()) place(text, measure(text));
  }

  /// What white space shows as after the character: nothing at the start of a line.
  static std::string_view spacing_after(std::optional<char> character) {
    if (!character || *character == ' ') return "";
    return std::string_view{".!?;:"}.find(*character) != std::string_view::npos ? "  " : " ";
  }

  /// Places a word with the space behind it, or ends the line in front of it.
  void place_word() {
    // Reads on a copy, so a word that does not fit stays in rest_ for the next line.
    std::string_view after = rest_;
    std::string word;
    while (!after.empty() && after.front() != '<' && !char_is_blank(after.front())) {
      html_take_character(after, word);
    }
    const bool spaced = html_take_white_space(after);
    if (spaced) word += spacing_after(word.empty() ? last_character_ : word.back());
    if (word.empty()) {
      rest_ = after;
      return;
    }

    const html_extent extent = measure(word);
    const int room = right_edge_ - x_ - extent.width;
    // With a tag directly behind the word, a pixel must stay free; otherwise the word may fill the
    // line exactly. At right edge 392 and x 350, a word 42 wide fits if white space follows, but
    // not before a tag.
    line_ended_ = !spaced && !after.empty() ? room <= 0 : room < 0;
    // The first word goes in even if it is too wide; without that, the same word would be tried on
    // one new line after the other without end.
    const bool is_first_word = !last_character_;
    if (line_ended_ && !is_first_word) return;
    place(word, extent);
    last_character_ = word.back();
    rest_ = after;
  }

  void place_markup() {
    const std::string_view from_tag = rest_;
    const html_markup markup = html_take_markup(rest_);
    if (!markup.tag) return;
    // Only the innermost element can be ended: an end tag of b inside an open i warns and leaves
    // both open. The document has no tag, so it is never popped.
    if (markup.is_end && markup.tag != element().tag) {
      page_.warnings.push_back(
          fmt::format("Warning -- end ({}) found without beginning", markup.name));
      return;
    }

    break_at(*markup.tag);
    if (markup.is_end) {
      open_.pop_back();
    } else if (html_tag_opens_element(*markup.tag)) {
      open_.push_back(html_element_open(element(), markup));
      record_anchors(from_tag);
    }
  }

  void record_anchors(std::string_view from_tag) {
    // y_ does not yet hold the height of the line just ended, so a heading's anchor lies at the
    // top of the space above it.
    if (!element().anchor.empty()) page_.anchors.push_back({std::string{element().anchor}, y_});
    if (html_heading_level(*element().tag) == 0 || !on_heading_) return;
    if (std::optional<std::string> name = on_heading_(from_tag)) {
      page_.anchors.push_back({std::move(*name), y_});
    }
  }

  /// Ends the line. The extra space is as high as the line, so an empty line adds none.
  void end_line(bool extra_space) {
    if (extra_space) y_ += line_.height();
    line_ended_ = true;
  }

  void break_at(html_tag tag) {
    html_list& list = element().list;
    using enum html_tag;
    switch (tag) {
      case br:
      case lit:
      case pre: end_line(false); break;
      case blockquote:
      case dl:
      case menu:
      case ol:
      case p:
      case ul: end_line(true); break;
      case dd:
        list.after_definition = true;
        if (!list.compact) end_line(false);
        break;
      case dt:
      case li:
        // A term gets space above it only in an exploded list and after a definition; a list item
        // gets it unless the list is compact.
        end_line(tag == dt ? list.exploded && list.after_definition : !list.compact);
        list.after_definition = false;
        item_pending_ = true;
        break;
      case hr:
        // The rule takes a band of its own below the text: with top 20, ascent 9 and descent 3, it
        // lies at 41 and the next line begins at 56.
        y_ += line_.height();
        line_.rule_y = y_ + line_.ascent;
        end_line(true);
        break;
      default:
        if (html_heading_level(tag) != 0) end_line(true);
    }
  }

  const std::size_t length_;
  std::string_view rest_;
  const int right_edge_;
  const html_measure& measure_;
  const html_heading_callback& on_heading_;

  html_page page_;
  std::vector<html_element> open_{html_element{}};  ///< the document, then the open elements
  int x_ = 0;
  int y_ = html_margin;
  bool item_pending_ = false;  ///< the next line begins a list item

  html_line line_;
  bool line_ended_ = false;
  std::optional<char> last_character_;  ///< of the words on the line
};

}  // namespace

html_page html_layout(std::string_view text, int width, const html_measure& measure,
                      const html_heading_callback& on_heading) {
  return page_builder{text, width, measure, on_heading}.build();
}

}  // namespace norvu::inline ui

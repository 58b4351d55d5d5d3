/*
 * Turns marked-up text into a drawing in one pass over its characters. The parser gathers plain
 * characters into a run and hands it to a label_layout before a shifted character, a group's brace
 * or a line end. Its state tells what the next character means. The parser's finish() must come
 * before the layout's, or the last run would be lost.
 */
#include "charts/objects/label.h"

#include <utility>

#include "charts/chart_error.h"
#include "charts/objects/display_list.h"
#include "charts/objects/label_layout.h"
#include "charts/objects/polygon.h"

namespace norvu::inline charts {

namespace {

void report(message code) {
  graph_error(report_level::error, {}, code);
}

class markup_parser {
 public:
  explicit markup_parser(label_layout& layout) : layout_{layout} {}

  void take(char c) {
    if (state_ == state::escaped) return take_escaped(c);
    switch (c) {
      case '\n': return end_line();
      case '\\': state_ = shifted() ? state_ : state::escaped; return;
      case '^': return take_shift(state::raised);
      case '_': return take_shift(state::lowered);
      case '{': return begin_group();
      case '}': return end_group();
      default: return take_plain(c);
    }
  }

  void finish() {
    if (state_ == state::raised) report(message::line_ends_with_superscript);
    if (state_ == state::lowered) report(message::line_ends_with_subscript);
    if (state_ == state::escaped) report(message::line_ends_with_backslash);
    // The report leaves the group open; label_layout::finish() closes it.
    if (state_ == state::normal && layout_.in_group()) report(message::mismatched_braces);
    close_run();
  }

 private:
  enum class state { line_start, normal, raised, lowered, escaped };

  bool shifted() const { return state_ == state::raised || state_ == state::lowered; }
  double rise() const { return state_ == state::raised ? 0.5 : shifted() ? -0.5 : 0; }

  void close_run() { layout_.add_piece(std::exchange(run_, {})); }

  void take_plain(char c) {
    if (shifted()) {
      // For "x^2" the "x" has to go in before the "2" with its rise of 0.5, or the two would
      // change places.
      close_run();
      layout_.add_piece({c}, rise());
    } else {
      run_ += c;
    }
    state_ = state::normal;
  }

  void take_escaped(char c) {
    // A typed "\n" is a proper line end, so the state is reset before end_line() can report it. A
    // real newline after a backslash keeps the state and is reported.
    if (c == 'n') state_ = state::normal;
    c == 'n' || c == '\n' ? end_line() : take_plain(c);
  }

  /// The other shift cancels a pending one; the same one again changes nothing.
  void take_shift(state shift) {
    if (state_ == state::line_start) {
      // The mark is used up here: the state then becomes normal, and the next character is not
      // shifted.
      shift == state::raised ? layout_.centre_lines() : report(message::line_begins_with_subscript);
    }
    state_ = state_ == state::normal || state_ == shift ? shift : state::normal;
  }

  void end_line() {
    if (shifted() || state_ == state::escaped) report(message::misplaced_newline);
    close_run();
    layout_.end_line();
    state_ = state::line_start;
  }

  void begin_group() {
    close_run();
    // The rise comes from the pending shift, so it is read before the state is reset. Starting at
    // line_start lets "^" centre the group's own lines.
    layout_.begin_group(rise());
    state_ = state::line_start;
  }

  /// A brace that closes nothing is an ordinary character.
  void end_group() {
    if (shifted()) {
      report(message::misplaced_brace);
    } else if (layout_.in_group()) {
      close_run();
      layout_.end_group();
    } else {
      run_ += '}';
    }
    state_ = state::normal;
  }

  label_layout& layout_;
  state state_ = state::line_start;
  std::string run_;
};

}  // namespace

drawing label_text_make(chart_surface& surface, std::string_view text, const text_style& style) {
  label_layout layout{surface, style.font};
  markup_parser parser{layout};
  for (const char c : text) parser.take(c);
  parser.finish();

  std::vector<label_run> pieces = layout.finish();
  // There is at least one piece, since even an empty text yields a strut.
  if (pieces.size() == 1) return text_func{std::move(pieces.front()), style};
  displist_func label;
  for (label_run& piece : pieces) label.append(text_func{std::move(piece), style});
  return label;
}

drawing label_box(drawing label) {
  // The margin has to be made first, because the next statement moves the label away.
  poly_func margin{margin_points(label)};
  return displist_of(std::move(margin), std::move(label));
}

}  // namespace norvu::inline charts

/*
 * Fits a text to a pixel width without knowing about fonts: one function breaks lines at blanks,
 * the other repeats the text, and the caller supplies the widths.
 */
#include "ui/window/text_fitting.h"

#include <algorithm>

#include "engine/base/latin1.h"
#include "engine/base/text.h"

namespace norvu::inline ui {

namespace {

constexpr std::size_t no_break = std::string::npos;

bool ends_a_word(std::string_view text, std::size_t index) {
  return index + 1 < text.size() && text[index + 1] == ' ' && !char_is_blank(text[index]) &&
         !char_is_control(text[index]);
}

}  // namespace

std::string text_wrapped(std::string_view text, int limit,
                         const std::function<int(std::string_view)>& width_of) {
  std::string wrapped;
  std::size_t line_start = 0;
  std::size_t last_break = no_break;
  const auto line_width = [&] { return width_of(std::string_view{wrapped}.substr(line_start)); };
  // Turns the whole run of blanks at the last break into one line end. This can shorten `wrapped`,
  // so positions come from its size and not from `i`.
  const auto break_line = [&] {
    const std::size_t next_word =
        std::min(wrapped.find_first_not_of(' ', last_break), wrapped.size());
    wrapped.replace(last_break, next_word - last_break, "\n");
    line_start = last_break + 1;
  };
  const auto finish_line = [&] {
    // The last word of a line may fill the limit exactly; a word with a blank after it may not.
    if (last_break != no_break && line_width() > limit) break_line();
    last_break = no_break;
  };

  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') finish_line();
    wrapped += text[i];
    if (text[i] == '\n') line_start = wrapped.size();
    if (!ends_a_word(text, i)) continue;
    // With limit 10 and one pixel a character, "aaaa bbbbb cc" breaks before "bbbbb", as "aaaa
    // bbbbb" is 10 wide.
    if (last_break != no_break && line_width() >= limit) break_line();
    last_break = wrapped.size();
  }
  finish_line();
  return wrapped;
}

std::string text_repeated(std::string_view text, int width, int limit) {
  // Guards the division below.
  if (width <= 0) return {};
  std::string repeated{text};
  // Width 3 and limit 10 give 3 more copies, 12 pixels in all.
  for (int more = limit / width; more > 0 && repeated.size() + text.size() <= max_text_length;
       --more) {
    repeated += text;
  }
  return repeated;
}

}  // namespace norvu::inline ui

/*
 * Cuts fields off the front of rest_, so each call of next() goes on where the last one stopped.
 * It copies a run of plain characters in one go and then decides about the single character that
 * ended the run. In tab mode quotes and backslashes are ordinary text.
 */
#include "files/text/delimited_fields.h"

#include <algorithm>

#include "engine/base/latin1.h"
#include "engine/base/text.h"

namespace norvu::inline files {

namespace {

bool is_plain(char c) {
  return c != ',' && c != '"' && c != '\\' && !char_is_control(c);
}

/// Two characters that stand for one inside quotes.
bool starts_with_pair(std::string_view text) {
  return text.starts_with(R"("")") || text.starts_with(R"(\")") || text.starts_with(R"(\\)") ||
         text.starts_with("\r\n");
}

}  // namespace

bool delimited_fields::take(char expected) {
  if (!rest_.starts_with(expected)) return false;
  rest_.remove_prefix(1);
  return true;
}

/// Stores the characters that need no thought; false when the text has ended.
bool delimited_fields::take_plain_run() {
  const std::string_view run{rest_.begin(), std::ranges::find_if_not(rest_, is_plain)};
  field_ += run;
  rest_.remove_prefix(run.size());
  return !rest_.empty();
}

/// A stray quote must not swallow the lines after it.
bool delimited_fields::quote_closes_in_time() const {
  std::string_view ahead = rest_;
  // Starts one above the field's size to count the line feed that next() is about to add. A pair
  // counts as one character.
  for (std::size_t length = field_.size() + 1; length <= max_text_length && !ahead.empty();
       ++length) {
    const bool is_pair = starts_with_pair(ahead);
    if (!is_pair && ahead.front() == '"') return true;
    ahead.remove_prefix(is_pair ? 2 : 1);
  }
  return false;
}

bool delimited_fields::next() {
  // After a separator ends_line_ is false, so "a," yields a and then an empty field, while a final
  // line break adds no field.
  if (rest_.empty() && ends_line_) return false;
  field_.clear();
  ends_line_ = true;
  while (take(' ') || (!tabs_ && take('\t'))) continue;

  bool quoted = !tabs_ && take('"');
  bool may_hold_lines = quoted;
  while (take_plain_run()) {
    const char c = rest_.front();
    rest_.remove_prefix(1);
    if (c == '\r' || c == '\n') {
      if (c == '\r') take('\n');
      // Only a quote that opened the field can carry it over a line break; otherwise the field
      // ends here.
      if (!may_hold_lines || !quote_closes_in_time()) break;
      field_ += '\n';
    } else if (c == (tabs_ ? '\t' : ',') && !quoted) {
      ends_line_ = false;
      break;
    } else if (c == '"' && !tabs_ && !(quoted && take('"'))) {
      // Within quotes this is reached only when no second quote follows: the condition above takes
      // that one, and the last branch then stores a single quote.
      quoted = !quoted;
      may_hold_lines = false;
    } else if (c == '\\' && !tabs_) {
      field_ += take('"') ? "\"" : take('\\') ? R"(\\)" : "\\";
    } else if (c == '\t') {
      field_ += ' ';
    } else if (!char_is_control(c)) {
      field_ += c;
    }
  }
  return true;
}

}  // namespace norvu::inline files

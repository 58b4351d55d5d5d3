// Cutting, searching and mapping strings. Positions count from 0.

#include <algorithm>
#include <string>

#include "engine/base/latin1.h"
#include "engine/base/number.h"
#include "engine/base/pattern.h"
#include "engine/base/text.h"
#include "functions/builtins/arguments.h"
#include "functions/builtins/families.h"

namespace norvu::inline functions {

namespace {

constexpr int max_char_code = 255;

// Reads a whole number that must not be negative. The test comes before the cast, since -1 as an
// unsigned size would be a huge count. Callers choose the message.
std::size_t arg_count(eval_value& arg, message negative = message::count_negative) {
  const int count = arg_int(arg);
  func_require(count >= 0, negative);
  return static_cast<std::size_t>(count);
}

// A position must fall on a character, so the position just past the end raises, and an empty
// string has no valid position at all.
std::size_t arg_position(eval_value& arg, const std::string& text) {
  const std::size_t position = arg_count(arg, message::index_out_of_range);
  func_require(position < text.size(), message::index_out_of_range);
  return position;
}

eval_value fn_char(eval_args args) {
  // Text counts as 0 here, which the next check rejects. Code 0 is refused as well, so no null
  // character enters a string this way.
  const int code = arg_int(args[0], text_as_zero);
  func_require(code >= 1 && code <= max_char_code, message::operand_out_of_range);
  return std::string(1, static_cast<char>(code));
}

eval_value fn_code(eval_args args) {
  const std::string& text = arg_string(args[0]);
  // front() needs at least one character, so an empty string is answered with 0.
  return text.empty() ? 0.0 : char_code(text.front());
}

eval_value fn_length(eval_args args) {
  return static_cast<double>(arg_string(args[0]).size());
}

// Compares character by character, so upper and lower case differ.
eval_value fn_exact(eval_args args) {
  const std::string& first = arg_string(args[0]);
  return first == arg_string(args[1]) ? 1.0 : 0.0;
}

// The start position limits where the search begins, but the result still counts from the start of
// the text: "na" in "banana" from position 3 is found at 4.
eval_value fn_find(eval_args args) {
  const std::string& wanted = arg_string(args[0]);
  const std::string& text = arg_string(args[1]);
  // This comes before the position check, so a text too short for the wanted string gets the more
  // specific message.
  func_require(wanted.size() <= text.size(), message::substring_too_long);
  const std::size_t found = text.find(wanted, arg_position(args[2], text));
  func_require(found != std::string::npos, message::substring_not_found);
  return static_cast<double>(found);
}

eval_value fn_regex(eval_args args) {
  const std::string& source = arg_string(args[0]);
  const std::string& text = arg_string(args[1]);
  // A pattern that cannot be compiled raises, so it is not confused with a result of 0 for no
  // match.
  const text_pattern pattern =
      func_value_or_raise(pattern_compile_or_previous(source).pattern, message::regex_error);
  return pattern_matches(pattern, text) ? 1.0 : 0.0;
}

eval_value fn_left(eval_args args) {
  const std::string& text = arg_string(args[0]);
  // substr stops at the end of the text, so a count beyond its length gives the whole text.
  return result_bounded(text.substr(0, arg_count(args[1])));
}

eval_value fn_right(eval_args args) {
  const std::string& text = arg_string(args[0]);
  // The count is capped at the length because the unsigned subtraction would otherwise wrap. For
  // "abc" and 5 the start is 3 - 3 = 0, the whole text.
  return result_bounded(text.substr(text.size() - std::min(arg_count(args[1]), text.size())));
}

// The start must be inside the text, but the count may run past the end and is then cut short.
eval_value fn_mid(eval_args args) {
  const std::string& text = arg_string(args[0]);
  const std::size_t start = arg_position(args[1], text);
  return result_bounded(text.substr(start, arg_count(args[2])));
}

eval_value fn_repeat(eval_args args) {
  const std::string& text = arg_string(args[0]);
  // The result grows by whole copies until it reaches this length: "ab" three times stops at 6. An
  // empty text or a count of 0 gives length 0, so the loop does not run.
  const std::size_t length = text.size() * arg_count(args[1]);
  std::string result;
  while (result.size() < length) func_append_bounded(result, text);
  return result;
}

eval_value fn_replace(eval_args args) {
  std::string text = arg_string(args[0]);
  const std::string& replacement = arg_string(args[3]);
  const std::size_t start = arg_count(args[1], message::argument_out_of_range);
  const std::size_t count = arg_count(args[2], message::argument_out_of_range);
  // std::string::replace throws for a start past the end, so the start is capped and the
  // replacement is then appended: "abc" from 10 with "x" gives "abcx". A count of 0 inserts
  // without removing.
  return result_bounded(text.replace(std::min(start, text.size()), count, replacement));
}

eval_value fn_clean(eval_args args) {
  std::string text = arg_string(args[0]);
  std::erase_if(text, char_is_control);
  return result_bounded(text);
}

// Drops leading blanks and shrinks each inner run to one space: "  a   b " becomes "a b". Trailing
// space is cut beforehand, as the loop would keep one space of it.
eval_value fn_trim(eval_args args) {
  std::string result;
  for (const char c : str_trim_trailing_space(arg_string(args[0]))) {
    if (!char_is_blank(c)) {
      result += c;
    } else if (!result.empty() && result.back() != ' ') {
      result += ' ';
    }
  }
  return result_bounded(result);
}

std::string to_proper_case(std::string_view text) {
  std::string result;
  for (const char c : text) {
    // A letter is raised at the start or after a blank, judged by the last character written.
    // Other characters do not start a word, so "two-part" becomes "Two-part".
    result += result.empty() || char_is_blank(result.back()) ? char_to_upper(c) : char_to_lower(c);
  }
  return result;
}

template <std::string (*Mapping)(std::string_view)>
eval_value fn_case(eval_args args) {
  // A cell is replaced by its value first, so that a cell holding a number meets the test below
  // just as a plain number does. Numbers give an empty string instead of raising.
  func_arg_deref(args[0]);
  if (args[0].is_number()) return std::string{};
  return result_bounded(Mapping(arg_string(args[0])));
}

using namespace row_terms;

constexpr fn_entry rows[] = {
    {"CHAR", fn_char, gives::string, {number}},
    {"CLEAN", fn_clean, gives::string, {string}},
    {"CODE", fn_code, gives::number, {string}},
    {"EXACT", fn_exact, gives::number, {string, string}},
    {"FIND", fn_find, gives::number, {string, string, number}},
    {"LEFT", fn_left, gives::string, {string, number}},
    {"LENGTH", fn_length, gives::number, {string}},
    {"LOWER", fn_case<str_to_lower>, gives::string, {string}},
    {"MID", fn_mid, gives::string, {string, number, number}},
    {"PROPER", fn_case<to_proper_case>, gives::string, {string}},
    {"REGEX", fn_regex, gives::number, {string, string}},
    {"REPEAT", fn_repeat, gives::string, {string, number}},
    {"REPLACE", fn_replace, gives::string, {string, number, number, string}},
    {"RIGHT", fn_right, gives::string, {string, number}},
    {"TRIM", fn_trim, gives::string, {string}},
    {"UPPER", fn_case<str_to_upper>, gives::string, {string}},
};

}  // namespace

fn_family string_functions() {
  return rows;
}

}  // namespace norvu::inline functions

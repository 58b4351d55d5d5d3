/*
 * Holds the console dialogue through Fortran formatted statements. A question is written as a line
 * and flushed, then a read statement takes the answer, and its result decides between a value and
 * a refusal.
 */
#include "converters/console.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>

#include "converters/refusal.h"
#include "convlib/platform/fortran_io.h"

namespace norvu::inline converters {

namespace {

using verb = fortran_statement::verb;

[[noreturn]] void refuse_console() {
  refuse_system_error("write to", "the console");
}

void finish_writing(fortran_statement& statement) {
  if (statement.finish() != fortran_result::done) refuse_console();
}

// Returns the read statement unfinished: the caller gives it one item that matches `answer_format`
// and then passes it to `finish_reading`. The flush brings the prompt out before the read waits.
fortran_statement ask(std::string_view prompt, const char* answer_format) {
  console_line(prompt);
  console_flush();
  return {verb::read, fortran_console_in, answer_format};
}

void finish_reading(fortran_statement& statement, std::string_view prompt) {
  // An answer counts even when the input ends without a newline after it.
  const fortran_result result = statement.finish();
  if (result == fortran_result::done || result == fortran_result::cut_off) return;
  // Cuts the colons and blanks at the end, so "UNIT: " is quoted as "UNIT". A prompt of nothing
  // else gives npos, which plus 1 is 0, and the question is empty.
  const auto question = prompt.substr(0, prompt.find_last_not_of(": ") + 1);
  throw refusal{fmt::format(
      "{} to \"{}\"", result == fortran_result::bad_field ? "no number in the answer" : "no answer",
      question)};
}

}  // namespace

void console_line(std::string_view text) {
  std::string item{text};
  fortran_statement statement{verb::write, fortran_console_out, "(1x,a)"};
  statement.text(item);
  finish_writing(statement);
}

void console_word_counts(int total_words, int words_per_element) {
  std::array items{total_words, words_per_element};
  fortran_statement statement{verb::write, fortran_console_out,
                              "(1x,'TOTAL WORDS= ',i10,3x,'WORDS/ELEMENT= ',i5)"};
  statement.words(items);
  finish_writing(statement);
}

std::string console_ask_name(std::string_view prompt) {
  // The read fills the string in place, so it has its full length beforehand; that length has to
  // agree with the (a20) below.
  std::string name(file_name_length, ' ');
  fortran_statement statement = ask(prompt, "(a20)");
  statement.text(name);
  finish_reading(statement, prompt);
  return name;
}

int console_ask_number(std::string_view prompt) {
  int number = 0;
  fortran_statement statement = ask(prompt, "(i2)");
  statement.words({&number, 1});
  finish_reading(statement, prompt);
  return number;
}

void console_flush() {
  if (std::fflush(stdout) != 0) refuse_console();
}

}  // namespace norvu::inline converters

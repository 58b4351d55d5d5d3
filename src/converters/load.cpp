/*
 * Turns coded lines into binary records. `lines` reads words through a Fortran unit and checks
 * them, and `deliver` writes the finished record, while `fetch` stays the base's empty step. Line
 * numbers are reckoned from the formats, so that a refusal can name its place. The open routine
 * installs the file pair in EXUT1 for the section routines.
 */
#include "converters/load.h"

#include <fmt/core.h>

#include <utility>

#include "converters/binary_file.h"
#include "converters/refusal.h"
#include "converters/state.h"
#include "convlib/platform/fortran_io.h"

namespace norvu::inline converters {

namespace {

class load_files final : public file_pair {
 public:
  load_files(int input_unit, std::string input_name, binary_writer output)
      : unit_{input_unit}, input_name_{std::move(input_name)}, output_{std::move(output)} {}

  // Also closes the unit when a refusal ends the conversion before `close`.
  ~load_files() override { fortran_close(unit_); }

  void lines(const line_format& format, std::span<ut1_word> words) override {
    check(read_lines(format, words));
    for (std::size_t i = 0; i < words.size(); ++i) {
      // Runs after the read has succeeded, when the words hold their values; it catches a real
      // that came out as an infinity or a NaN.
      if (format.field_of(i).kind == line_format::field_kind::real && !is_finite_real(words[i])) {
        refuse("a real is out of range");
      }
    }
  }

  void deliver(std::span<const ut1_word> record) override { output_.write(record); }

  std::optional<ut1_word> count_or_end(bool /*next_file_may_start*/) override {
    ut1_word count = 0;
    const fortran_result result = read_lines(integer_lines, {&count, 1});
    // Here the end of the input is a regular end of the logical file; in `lines` it is refused.
    // Both ends return before `deliver`, so the end marker does not reach the binary form.
    if (result == fortran_result::end_of_data) return std::nullopt;
    check(result);
    if (count == end_marker) return std::nullopt;
    deliver({&count, 1});
    return count;
  }

  // The output first: closing a unit flushes every stream, and would hide the output's failure.
  std::vector<std::string> close() override {
    // Needs the unit still open, and sets the line that the message below names through `place`.
    const bool left_out = text_follows();
    output_.close();
    fortran_close(unit_);
    if (!left_out) return {};
    return {
        fmt::format("{}: data lost: the lines after the last logical file are left out", place())};
  }

 private:
  std::string place() const override {
    return first_line_ == last_line_
               ? fmt::format("{}, line {}", input_name_, first_line_)
               : fmt::format("{}, lines {} to {}", input_name_, first_line_, last_line_);
  }

  fortran_result read_lines(const line_format& format, std::span<ut1_word> words) {
    first_line_ = last_line_ + 1;
    last_line_ += format.lines_for(words.size());

    fortran_statement statement{fortran_statement::verb::read, unit_, format.text()};
    std::size_t done = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
      // Integers go one by one through the checked call, and the words between them go in runs.
      // With (i8,e15.7) and two words, word 0 is checked and word 1 is left for the call after the
      // loop. The items must keep the record's order, since the format is applied to them in turn.
      if (format.field_of(i).kind != line_format::field_kind::integer) continue;
      if (done < i) statement.words(words.subspan(done, i - done));
      statement.checked_integer(words[i]);
      done = i + 1;
    }
    if (done < words.size()) statement.words(words.subspan(done));
    return statement.finish();
  }

  /// Whether a line that is not blank follows. It becomes the place.
  bool text_follows() {
    for (fortran_result result = fortran_result::done; result == fortran_result::done;) {
      first_line_ = ++last_line_;
      std::string line(256, ' ');
      fortran_statement statement{fortran_statement::verb::read, unit_, "(a256)"};
      statement.text(line);
      result = statement.finish();
      // Looked at before the loop tests the result, so text on a last line without a newline still
      // counts. The buffer starts blank, so a read that stores nothing finds no text.
      if (line.find_first_not_of(' ') != line.npos) return true;
    }
    return false;
  }

  // Returns only for `done`; the other results end in a refusal, so callers may use the words
  // afterwards.
  void check(fortran_result result) const {
    switch (result) {
      case fortran_result::done: return;
      case fortran_result::end_of_data: refuse("the file ends too early");
      case fortran_result::cut_off: refuse("the file ends inside a line");
      case fortran_result::bad_field: refuse("a field does not hold the number expected");
      case fortran_result::out_of_range: refuse("an integer is out of range");
      case fortran_result::system_error: refuse_system_error("read", input_name_);
    }
  }

  int unit_;
  std::string input_name_;
  binary_writer output_;

  /// The lines of the latest READ.
  std::size_t first_line_ = 0;
  std::size_t last_line_ = 0;
};

}  // namespace

void ep2201_(const char* input, const int* input_unit, const char* output,
             const int* /*output_unit*/, int* status, int input_length, int output_length) {
  // Closes the unit of an earlier pair before the same number may be opened again.
  EXUT1.files.reset();
  EXUT1.open_failure.clear();
  const std::string input_name = padded_name(input, input_length);
  const fortran_input opened = fortran_open_input(*input_unit, input_name);
  // The writer is made only once the input is open, so a missing input leaves no new output file
  // behind.
  if (opened.outcome != fortran_open_outcome::opened) {
    *status = input_not_opened;
    if (opened.outcome == fortran_open_outcome::never_ends) {
      EXUT1.open_failure = never_ending_input(input_name);
    }
  } else if (binary_writer writer{padded_name(output, output_length)}; !writer.is_open()) {
    *status = output_not_opened;
    // No `load_files` owns the unit yet, so it is closed by hand.
    fortran_close(opened.unit);
  } else {
    *status = files_opened;
    // The unit comes from the result of the open, not from the argument. From here on the pair
    // owns it together with the writer.
    EXUT1.files = std::make_unique<load_files>(opened.unit, input_name, std::move(writer));
  }
}

// The walk calls `ep2203_` for each typed element, and the word counts of all records are shown,
// not just the first.
void ep2202_(const int* count) {
  section_convert(*count, ep2203_, announced_records::all);
}

void ep2203_(const int* first, const int* last) {
  section_convert_typed_values(*first, *last);
}

}  // namespace norvu::inline converters

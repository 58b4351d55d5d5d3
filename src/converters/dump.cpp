/*
 * Turns binary records into coded lines. Records come in through `fetch`, and `lines` checks each
 * word against its field before it writes through a Fortran unit. What the coded form cannot carry
 * is either refused or noted as a loss, and `close` reports the losses. The open routine installs
 * the file pair in EXUT1, where the section routines find it.
 */
#include "converters/dump.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "converters/binary_file.h"
#include "converters/refusal.h"
#include "converters/state.h"
#include "convlib/platform/fortran_io.h"

namespace norvu::inline converters {

namespace {

// Counts a column for the sign and one for each digit: -999 starts at 2, passes -99 and -9 and
// ends at 4. The value is never negated, so the smallest integer needs no special case.
bool fits_columns(ut1_word value, int width) {
  int columns = value < 0 ? 2 : 1;
  while ((value /= 10) != 0) ++columns;
  return columns <= width;
}

bool holds_newline(ut1_word word) {
  const auto characters = std::bit_cast<std::array<char, sizeof word>>(word);
  return std::ranges::find(characters, '\n') != characters.end();
}

// Leaves `deliver` as the base's empty step, since the words are already written once `lines` has
// passed.
class dump_files final : public file_pair {
 public:
  dump_files(binary_reader input, int output_unit, std::string output_name)
      : input_{std::move(input)}, unit_{output_unit}, output_name_{std::move(output_name)} {}

  // Closes the unit when a refusal abandons the conversion. After `close` it is a second attempt,
  // whose result does not matter.
  ~dump_files() override { fortran_close(unit_); }

  void fetch(std::span<ut1_word> record) override {
    // A count that was read ahead is handed out once, without touching the input. Only the first
    // word is filled, so the fetch that follows such a count must be for a record of one word.
    if (next_date_length_) {
      record[0] = *std::exchange(next_date_length_, std::nullopt);
    } else if (!read_record(record)) {
      refuse("the file ends too early");
    }
  }

  void lines(const line_format& format, std::span<ut1_word> words) override {
    // The whole record is checked before the statement starts, so a real that is refused leaves no
    // part of these words in the output.
    for (std::size_t i = 0; i < words.size(); ++i) check_word(format.field_of(i), words[i]);
    fortran_statement statement{fortran_statement::verb::write, unit_, format.text()};
    statement.words(words);
    if (statement.finish() != fortran_result::done) refuse_system_error("write", output_name_);
  }

  // Zeros are what a load puts in their place.
  void without_lines(std::span<const ut1_word> words) override {
    if (std::ranges::any_of(words, [](ut1_word word) { return word != 0; })) {
      note_loss("the values beyond an element's last whole group are left out");
    }
  }

  // Tells the end of a logical file from another count. When a next file may start, a count of 7
  // is kept for the next `fetch` and the end marker is written in its place; a count of 0 is
  // written and returned as it is. The end of the input also writes the marker.
  std::optional<ut1_word> count_or_end(bool next_file_may_start) override {
    ut1_word count = 0;
    const bool found = read_record({&count, 1});
    if (found && next_file_may_start && count > 0) next_date_length_ = count;

    const bool ended = !found || next_date_length_;
    // Only a count that came from the data can be mistaken here; the marker that this method puts
    // in itself is set on the next line.
    if (!ended && count == end_marker) note_loss("a count of -999 will be taken for the end");
    if (ended) count = end_marker;
    lines(integer_lines, {&count, 1});
    return ended ? std::nullopt : std::optional{count};
  }

  std::vector<std::string> close() override {
    if (!fortran_close(unit_)) refuse_system_error("write", output_name_);
    std::vector<std::string> messages;
    // One message for each kind of loss, in the order in which the kinds first occurred.
    for (const loss& lost : losses_) {
      messages.push_back(fmt::format("{}: data lost: {}", lost.first_place, lost.what));
      if (lost.times > 1) messages.back() += fmt::format(" ({} times in all)", lost.times);
    }
    return messages;
  }

 private:
  struct loss {
    std::string_view what;
    std::string first_place;
    long times;
  };

  std::string place() const override {
    return fmt::format("{}, record {}", input_.name(), record_number_);
  }

  /// False at the end of the data.
  bool read_record(std::span<ut1_word> record) {
    using outcome = binary_reader::outcome;
    // Counted before the read, so a failure after 11 whole records is reported at record 12. A
    // count that `fetch` hands out again was counted when it was first read.
    ++record_number_;
    switch (input_.read(record)) {
      case outcome::read: break;
      case outcome::longer: note_loss("the words beyond a record's count are left out"); break;
      case outcome::end_of_data: return false;
      // `refuse` does not return, so this case and the two below it need no break.
      case outcome::cut_off: refuse("the record is cut off");
      case outcome::shorter: refuse("the record is shorter than its count");
      case outcome::bad_frame: refuse("the record's length markers are damaged");
    }
    return true;
  }

  void check_word(const line_format::field& field, ut1_word word) {
    switch (field.kind) {
      case line_format::field_kind::integer:
        if (!fits_columns(word, field.width)) note_loss("an integer is wider than its field");
        break;
      case line_format::field_kind::real:
        if (!is_finite_real(word)) refuse("a real is infinite or not a number");
        break;
      case line_format::field_kind::text:
        if (holds_newline(word)) note_loss("a newline in a text splits its line");
        break;
    }
  }

  // Entries are told apart by their text, and a repeat only raises the number. The view is kept
  // without a copy, so `what` must outlive this object; the callers pass literals.
  void note_loss(std::string_view what) {
    const auto known = std::ranges::find(losses_, what, &loss::what);
    if (known == losses_.end()) {
      losses_.push_back({what, place(), 1});
    } else {
      ++known->times;
    }
  }

  binary_reader input_;
  int unit_;
  std::string output_name_;
  long record_number_ = 0;

  /// The first count of the next logical file, read while looking for the end of this one.
  std::optional<ut1_word> next_date_length_;
  std::vector<loss> losses_;
};

}  // namespace

void ep2211_(const char* input, const int* /*input_unit*/, const char* output,
             const int* output_unit, int* status, int input_length, int output_length) {
  // Destroys an earlier pair first, which closes its unit before the same number may be opened
  // again.
  EXUT1.files.reset();
  EXUT1.open_failure.clear();
  binary_reader reader{padded_name(input, input_length)};
  const std::string output_name = padded_name(output, output_length);
  if (!reader.is_open()) {
    *status = input_not_opened;
    // An empty `open_failure` leaves the status as the only word on the failure; the text is set
    // just for an input that never ends.
    if (reader.never_ends()) EXUT1.open_failure = never_ending_input(reader.name());
  } else if (!fortran_open_new(*output_unit, output_name)) {
    *status = output_not_opened;
  } else {
    *status = files_opened;
    EXUT1.files = std::make_unique<dump_files>(std::move(reader), *output_unit, output_name);
  }
}

// The section walk calls `ep2213_` back for each typed element, with the bounds of its values
// counted from 1.
void ep2212_(const int* count) {
  section_convert(*count, ep2213_, announced_records::first);
}

void ep2213_(const int* first, const int* last) {
  section_convert_typed_values(*first, *last);
}

}  // namespace norvu::inline converters

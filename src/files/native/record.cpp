/*
 * Splits the text of a record into its parts and reports the errors and warnings of the format.
 * The scanner moves forward through the text and hands out views of it, so the text must outlive
 * the use of the record that is filled. For V0@B7:R0,9:x the type is V, the name 0, the address
 * B7, the one field R0,9 and the value x.
 */
#include "files/native/record.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/latin1.h"
#include "engine/base/report.h"

namespace norvu::inline files {

namespace {

bool is_alphanumeric(char c) {
  return char_is_ascii_letter(c) || char_is_digit(c);
}

class record_scanner {
 public:
  explicit record_scanner(std::string_view text) : text_{text} {}

  char peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }
  std::string_view rest() const { return text_.substr(position_); }

  bool skip(char expected) {
    const bool found = peek() == expected;
    position_ += found;
    return found;
  }

  void expect(char expected) {
    if (!skip(expected)) nv3_fail(message::nv3_illegal_record_type);
  }

  std::string_view word() {
    const std::size_t start = position_;
    while (is_alphanumeric(peek())) ++position_;
    return since(start);
  }

  /// A key letter and its items, which are words or strings joined by commas.
  std::string_view field() {
    // Takes the key without a look at it; the caller has seen that it is a letter. In s"a|b",5 the
    // bar lies in a string, so all of it is one field.
    const std::size_t start = position_++;
    do {
      if (skip('"')) {
        skip_string();
      } else {
        word();
      }
    } while (skip(','));
    return since(start);
  }

 private:
  std::string_view since(std::size_t start) const { return text_.substr(start, position_ - start); }

  void skip_string() {
    while (position_ < text_.size() && !skip('"')) position_ += peek() == '\\' ? 2 : 1;
    // A backslash takes the next character with it, so as the last character it would carry the
    // position one past the end, where `rest` would throw.
    position_ = std::min(position_, text_.size());
  }

  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace

void nv3_fail(message status, std::string_view argument) {
  // Copies the argument, which may view a buffer that is gone by the time the error is caught.
  throw nv3_error{status, std::string{argument}};
}

void nv3_report_error(sheet_id sheet, int line, const nv3_error& error) {
  error_report(sheet, report_level::error, report_flags::dialog,
               fmt::format("NV3 file error, line {}", line), error.status, error.argument);
}

void nv3_report_warning(sheet_id sheet, int line, message warning, std::string_view text) {
  error_report(sheet, report_level::notice, report_flags::dialog,
               fmt::format("NV3 file warning, line {}", line), warning, text);
}

void nv3_parse_record(std::string_view text, nv3_record& record) {
  record_scanner scanner{text};
  const std::string_view head = scanner.word();
  if (head.empty()) nv3_fail(message::nv3_illegal_record_type);
  record.type = head.front();
  record.name = head.substr(1);
  record.address = scanner.skip('@') ? scanner.word() : std::string_view{};
  scanner.expect(':');

  // The record is reused, so the count must restart; texts beyond it are left from earlier
  // records.
  record.field_count = 0;
  while (char_is_ascii_letter(scanner.peek())) {
    if (record.field_count == nv3_max_fields) nv3_fail(message::nv3_too_many_options);
    record.field_texts[record.field_count++] = scanner.field();
    scanner.skip('|');
  }
  scanner.expect(':');

  while (scanner.skip(' ') || scanner.skip('\t')) continue;
  // Further colons and bars belong to the value.
  record.value = scanner.rest();
}

}  // namespace norvu::inline files

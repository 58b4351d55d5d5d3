/*
 * Feeds records to the readers one at a time. Each call of `next` joins the continued lines of a
 * record, skips comment lines and, for a file, tops up the buffer when it runs low. `unread_`
 * views the tail of `buffer_` or the caller's text, and a record views that same text or
 * `joined_`, so the next read may invalidate it.
 */
#include "files/native/input.h"

#include <algorithm>

#include "files/io/text_cursor.h"

namespace norvu::inline files {

namespace {

constexpr std::size_t read_size = 64 * 1024;

/// Takes the white space, and then the backslash of a line that is continued, from its end.
bool strip_continuation_mark(std::string_view& line) {
  while (!line.empty() && is_white_space(line.back())) line.remove_suffix(1);
  // Blanks before the backslash are part of the record and stay, which lets a writer protect them.
  if (!line.ends_with('\\')) return false;
  line.remove_suffix(1);
  return true;
}

bool is_header(const nv3_record& record) {
  text_cursor version{record.value};
  return record.type == '0' && version.skip("NV") && version.integer() && version.skip(".") &&
         version.integer();
}

}  // namespace

void nv3_input::open_file(const std::string& path) {
  if (!file_.emplace(path).is_open()) nv3_fail(message::nv3_cannot_open, path);
  read_header();
}

void nv3_input::open_text(std::string_view text) {
  unread_ = text.substr(0, text.find('\0'));
  read_header();
}

void nv3_input::read_header() {
  const std::optional<std::string_view> text = read_record_text();
  if (!text) nv3_fail(message::nv3_end_of_file);
  // An empty input has kept its own status above, as callers may take it for an empty sheet. A
  // first record that cannot be parsed means another kind of file.
  try {
    nv3_parse_record(*text, record_);
  } catch (const nv3_error&) {
    nv3_fail(message::nv3_invalid_file);
  }
  if (!is_header(record_)) nv3_fail(message::nv3_invalid_file);
}

bool nv3_input::next() {
  const std::optional<std::string_view> text = read_record_text();
  if (text) nv3_parse_record(*text, record_);
  return text.has_value();
}

void nv3_input::refill() {
  // What precedes `unread_` has been consumed. The view must not be used from here until it is set
  // again below.
  buffer_.erase(0, buffer_.size() - unread_.size());
  const std::size_t wanted = buffer_.size() + read_size;
  if (!file_->read(buffer_, read_size)) nv3_fail(message::nv3_read_error);
  if (buffer_.size() < wanted) file_.reset();
  unread_ = buffer_;
}

/// The next line that is no comment, without its line end.
std::optional<std::string_view> nv3_input::read_line() {
  for (;;) {
    // More than `nv3_max_line` characters are needed to tell a line of exactly that length, with
    // its line end, from one that is too long.
    if (file_ && unread_.size() <= nv3_max_line) refill();
    if (unread_.empty()) return std::nullopt;

    ++line_number_;
    std::string_view line = unread_.substr(0, nv3_max_line + 1);
    line = line.substr(0, line.find('\n'));
    if (line.size() > nv3_max_line) nv3_fail(message::nv3_line_too_long);
    unread_.remove_prefix(std::min(line.size() + 1, unread_.size()));
    if (!line.starts_with('#')) return line;
  }
}

std::optional<std::string_view> nv3_input::read_record_text() {
  std::optional<std::string_view> line = read_line();
  if (!line || !strip_continuation_mark(*line)) return line;

  // A copy, because reading the next line may move the buffer under the view.
  joined_ = *line;
  for (bool continued = true; continued;) {
    line = read_line();
    if (!line || !line->starts_with(' ')) nv3_fail(message::nv3_bad_continuation);
    line->remove_prefix(1);
    continued = strip_continuation_mark(*line);
    joined_ += *line;
  }
  return joined_;
}

bool nv3_probe(const std::string& path) {
  try {
    nv3_input{sheet_id::none}.open_file(path);
    return true;
  } catch (const nv3_error&) {
    return false;
  }
}

}  // namespace norvu::inline files

/*
 * Builds records at the end of a text, which is the caller's string or the pending buffer of a
 * file. A record is first written as one long line; `end_record` then folds it if needed, ends the
 * line and lets a file spill. `record_start_` marks where the fold has to begin, so one record
 * must be ended before the next begins.
 */
#include "files/native/output.h"

#include "files/io/file_replacement.h"
#include "files/io/text_cursor.h"
#include "files/native/record.h"

namespace norvu::inline files {

namespace {

/// Leaves room for the backslash of a line that is continued.
constexpr std::size_t fold_width = nv3_max_line - 1;

/// At the end of a line, a reader would drop this character.
bool is_lost_at_line_end(char c) {
  return c == '\\' || is_white_space(c);
}

}  // namespace

nv3_output::nv3_output(file_replacement& file) : text_{file.pending()}, file_{&file} {
  write_header("NV4.1");
}

nv3_output::nv3_output(std::string& text) : text_{text} {
  write_header("NV4.0");
}

void nv3_output::write_header(std::string_view version) {
  begin_record('0');
  write_record(version);
}

void nv3_output::write_comment(std::string_view text) {
  text_.append("# ").append(text);
  end_line();
}

void nv3_output::begin_record(char type, std::string_view name,
                              std::optional<cell_address> address) {
  record_start_ = text_.size();
  has_fields_ = false;
  text_ += type;
  text_ += name;
  if (address) {
    text_ += '@';
    text_ += cell_name(*address);
  }
  text_ += ':';
}

std::string& nv3_output::begin_field(char key) {
  if (has_fields_) text_ += '|';
  has_fields_ = true;
  return text_ += key;
}

void nv3_output::end_record() {
  // Folding also serves a short record that ends in a blank or a backslash, since the reader would
  // strip that from the end of a line.
  if (text_.size() - record_start_ > fold_width || is_lost_at_line_end(text_.back())) fold_record();
  end_line();
  if (file_ == nullptr) return;
  file_->spill();
  if (file_->failed()) nv3_fail(message::nv3_write_error);
}

void nv3_output::fold_record() {
  const std::string record = text_.substr(record_start_);
  text_.resize(record_start_);

  std::string_view rest = record;
  // Later lines spend one character on the leading space, so their pieces are one shorter and full
  // lines still come to `nv3_max_line`.
  for (std::size_t room = fold_width;; room = fold_width - 1) {
    const std::string_view piece = rest.substr(0, room);
    rest.remove_prefix(piece.size());
    text_ += piece;
    // If the last piece ends in a blank, one more line with nothing but the space follows, so that
    // a backslash guards the blank.
    if (rest.empty() && (piece.empty() || !is_lost_at_line_end(piece.back()))) return;
    text_ += '\\';
    end_line();
    text_ += ' ';
  }
}

void nv3_output::end_line() {
  text_ += '\n';
  ++lines_written_;
}

}  // namespace norvu::inline files

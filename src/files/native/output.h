#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sheet/address.h"

namespace norvu::inline files {

class file_replacement;

/// Writes records, straight into the output buffer: `begin_record`, any fields, then either
/// `write_record`, or `begin_value` and `end_record`.
class nv3_output {
 public:
  /// Both write the header record. A write to the file that fails is thrown as an `nv3_error`.
  explicit nv3_output(file_replacement& file);
  explicit nv3_output(std::string& text);

  void write_comment(std::string_view text);

  void begin_record(char type, std::string_view name = {},
                    std::optional<cell_address> address = {});

  /// These two return the text to which the field's encoding, or the value, is to be appended.
  std::string& begin_field(char key);
  std::string& begin_value() { return text_ += ':'; }

  void end_record();

  void write_record(std::string_view value = {}) {
    begin_value() += value;
    end_record();
  }

  int lines_written() const { return lines_written_; }

 private:
  void write_header(std::string_view version);
  void fold_record();
  void end_line();

  std::string& text_;
  file_replacement* file_ = nullptr;
  std::size_t record_start_ = 0;
  bool has_fields_ = false;
  int lines_written_ = 0;
};

}  // namespace norvu::inline files

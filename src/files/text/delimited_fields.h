#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace norvu::inline files {

/// Takes the fields of tab- or comma-separated text one by one. A field comes without its quotes,
/// but still with its C escapes.
class delimited_fields {
 public:
  delimited_fields(std::string_view text, bool tabs) : rest_{text}, tabs_{tabs} {}

  /// Reads the next field; false when there is none.
  bool next();

  std::string_view field() const { return field_; }
  bool ends_line() const { return ends_line_; }

 private:
  bool take(char expected);
  bool take_plain_run();
  bool quote_closes_in_time() const;

  std::string_view rest_;
  bool tabs_;
  std::string field_;
  bool ends_line_ = true;
};

}  // namespace norvu::inline files

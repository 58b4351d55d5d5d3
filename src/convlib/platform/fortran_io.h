#pragma once

// Formatted sequential input and output on libf2c's units. Every statement takes its error and
// end branches, so that no failure reaches libf2c's own handling, which aborts.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace norvu::inline convlib {

inline constexpr int fortran_console_in = 5;
inline constexpr int fortran_console_out = 6;

enum class fortran_result {
  done,
  end_of_data,
  cut_off,       ///< the data ends inside a line, which may have given its items
  bad_field,     ///< a field does not fit its edit descriptor
  out_of_range,  ///< an integer field holds more than 32 bits
  system_error,  ///< errno tells which
};

enum class fortran_open_outcome { opened, failed, never_ends };

struct fortran_input {
  fortran_open_outcome outcome;
  /// The unit to read: the one asked for, or the console's when the input is the console's own
  /// (such as /dev/stdin), which the answers have left at its next line.
  int unit;
};

/// Opens an existing file for reading only: a pipe then ends when its writers have gone. A
/// directory and a device that never ends are refused.
fortran_input fortran_open_input(int unit, std::string_view name);

/// Creates a file; fails when the name is taken.
bool fortran_open_new(int unit, std::string_view name);

/// False, with errno set, when something written to the unit has not reached its file.
bool fortran_close(int unit);

/// One formatted READ or WRITE. After a failure its further items are ignored.
class fortran_statement {
 public:
  enum class verb { read, write };

  /// `format` must outlive the statement, and no other statement may start before `finish`.
  fortran_statement(verb action, int unit, const char* format);

  void words(std::span<std::int32_t> items);
  void text(std::span<char> item);

  /// Like `words` for one integer that is read, but fails where libf2c would wrap it around.
  void checked_integer(std::int32_t& item);

  [[nodiscard]] fortran_result finish();

 private:
  void transfer(void* items, std::size_t count, std::size_t item_size);
  void take_status(int status);

  verb action_;
  fortran_result result_ = fortran_result::done;
  bool transferred_ = false;
};

/// Writes `text` as one list-directed line, which starts with a blank.
void fortran_write_list(int unit, std::string_view text);

/// STOP without a text: closes every unit and exits with status 0.
[[noreturn]] void fortran_stop();

}  // namespace norvu::inline convlib

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/message.h"
#include "engine/base/scoped_value.h"
#include "engine/base/sheet_id.h"

namespace norvu::inline engine {

/// How grave a report is.
enum class report_level {
  fatal = 0,           ///< Rescue save, standard error, exit.
  error = 50,          ///< An ordinary error.
  notice = 1000,       ///< A warning or a piece of news.
  notice_once = 1001,  ///< Dropped when the report before it had this level too.
  silent = 10000,      ///< Never shown.
};

/// Where a report is shown. A sheet without a realized window always uses standard error.
enum class report_flags : unsigned {
  standard_error = 1,
  message_line = 2,  ///< With the bell.
  nowhere = 4,
  dialog = 8,
};

constexpr report_flags operator|(report_flags a, report_flags b) {
  return static_cast<report_flags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// "ERROR: <prefix> - <text> <suffix>", or "ERROR: <text> <suffix>" when the prefix is empty; at
/// most 511 characters.
std::string error_line(std::string_view prefix, message code, std::string_view suffix = {});

/// Shows the `error_line` of a message. A fatal report writes the rescue file and ends the
/// program. Under an `error_capture` a report is only recorded, unless it is fatal.
void error_report(sheet_id sheet, report_level level, report_flags flags, std::string_view prefix,
                  message code, std::string_view suffix = {});

/// While one of these lives, the innermost one records reports and none is shown.
class [[nodiscard]] error_capture {
 public:
  error_capture();

  /// The message of the latest report made under this guard, if there was any.
  std::optional<message> reported() const { return reported_; }

 private:
  std::optional<message> reported_;
  scoped_value<std::optional<message>*> recording_;
};

/// From now on a failed allocation reports "out of memory" on standard error and ends the program,
/// without a rescue save and whatever is being captured. Called once, at start-up.
void exit_when_out_of_memory();

}  // namespace norvu::inline engine

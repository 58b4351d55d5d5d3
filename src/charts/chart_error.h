#pragma once

#include <optional>
#include <string_view>

#include "engine/base/report.h"
#include "engine/sheet/address.h"

namespace norvu::inline charts {

/// While one of these lives, chart errors go to the error dialog of its sheet, and it remembers
/// whether there was any.
class [[nodiscard]] graph_error_scope {
 public:
  explicit graph_error_scope(sheet_id sheet);

  sheet_id sheet() const { return sheet_; }
  bool raised() const { return raised_; }
  void raise() { raised_ = true; }

 private:
  sheet_id sheet_;
  bool raised_ = false;
  scoped_value<graph_error_scope*> current_;
};

/// Reports an error, which leaves the chart on the screen blank.
void graph_error(report_level level, std::string_view prefix, message code);

/// Reports a warning; the chart is still drawn.
void graph_error_noflag(report_level level, std::string_view prefix, message code);

void graph_cell_error(cell_address at, message code);

/// Collects the bad cells of one range. Each report would replace the one before it in the dialog,
/// so only the last is made.
class cell_error_log {
 public:
  void note(cell_address at, message code) { last_ = {at, code}; }
  void report() const;

 private:
  struct entry {
    cell_address at;
    message code;
  };
  std::optional<entry> last_;
};

}  // namespace norvu::inline charts

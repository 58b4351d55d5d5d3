#pragma once

// What the exporters share.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/report.h"
#include "engine/sheet/range.h"

namespace norvu::inline files {

class file_replacement;

/// How an exporter tells that its file could not be written.
struct export_failure {
  std::string_view prefix;
  report_flags on_create = report_flags::dialog;
};

/// The part of the range that lies in the used area once its formulas have been computed.
std::optional<packed_range> export_extent(sheet_id sheet, packed_range range);

/// Replaces the file by what `write` makes of the `export_extent` of the range. The sheet's cells
/// stay in place meanwhile, even when `write` evaluates formulas.
bool export_through_file(sheet_id sheet, const std::string& path, packed_range range,
                         export_failure failure,
                         const std::function<void(file_replacement&, packed_range)>& write);

/// One line of a text, counted from 0; empty when there is no such line.
std::string_view text_line(std::string_view text, int number);

}  // namespace norvu::inline files

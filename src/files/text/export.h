#pragma once

// Every export replaces its file only once all of it is written, and reports a failure to do so.
// All but the cells file cut the range to the used area, and return false without a report or a
// file when nothing is left.

#include <optional>
#include <span>
#include <string>

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"
#include "files/ports/file_window_port.h"

namespace norvu::inline files {

enum class export_kind { text, cells, tsv, csv, latex, html };

bool export_file(sheet_id sheet, const std::string& path, packed_range range, export_kind kind);

/// Rows and columns that are put before those of a range, which then starts after them.
struct export_titles {
  std::optional<index_span> rows{};
  std::optional<index_span> columns{};
};

/// Fixed-width text, laid out as on the screen.
bool export_text_file(sheet_id sheet, const std::string& path, packed_range range,
                      const export_titles& titles = {});

/// The same in memory; empty when there is nothing to export. A row takes the number of lines that
/// `row_lines` has at its index, where that is not 0.
std::string export_text_memory(sheet_id sheet, packed_range range, const export_titles& titles = {},
                               std::span<const int> row_lines = {});

/// The most lines that a cell of the row shows in those columns; 0 when none has content.
int export_row_line_count(sheet_id sheet, int row, index_span columns);

bool export_cells_file(sheet_id sheet, const std::string& path, packed_range range);
bool export_tsv(sheet_id sheet, const std::string& path, packed_range range);
bool export_csv(sheet_id sheet, const std::string& path, packed_range range);
bool export_html(sheet_id sheet, const std::string& path, packed_range range);

/// One tabular environment for each block between page breaks.
bool latex_export(sheet_id sheet, const std::string& path, packed_range range);

}  // namespace norvu::inline files

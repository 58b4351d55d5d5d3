/*
 * Picks the exporter for a kind and holds the steps that exporters share. export_through_file
 * settles and clips the range, opens the replacement, lets the caller's function fill it and
 * commits. The cells kind goes round these steps and hands its normalized range straight to the
 * native writer.
 */
#include "files/text/export.h"

#include "engine/sheet/cell_walk.h"
#include "engine/sheet/sheet.h"
#include "files/io/file_replacement.h"
#include "files/native/nv3.h"
#include "files/settle.h"
#include "files/text/export_parts.h"

namespace norvu::inline files {

bool export_file(sheet_id sheet, const std::string& path, packed_range range, export_kind kind) {
  switch (kind) {
    case export_kind::text: return export_text_file(sheet, path, range);
    case export_kind::cells: return export_cells_file(sheet, path, range);
    case export_kind::tsv: return export_tsv(sheet, path, range);
    case export_kind::csv: return export_csv(sheet, path, range);
    case export_kind::latex: return latex_export(sheet, path, range);
    case export_kind::html: return export_html(sheet, path, range);
  }
  return false;
}

bool export_cells_file(sheet_id sheet, const std::string& path, packed_range range) {
  return nv3_range_to_file(sheet, range_normalize(range), path);
}

std::optional<packed_range> export_extent(sheet_id sheet, packed_range range) {
  if (!range.valid()) return std::nullopt;
  range = range_normalize(range);
  // Comes before the clipping, so that the used area is taken with the results and their overflow
  // in place.
  settle_range(sheet, range);
  return range_clip_to_used(sheet, range);
}

bool export_through_file(sheet_id sheet, const std::string& path, packed_range range,
                         export_failure failure,
                         const std::function<void(file_replacement&, packed_range)>& write) {
  const std::optional<packed_range> used = export_extent(sheet, range);
  if (!used) return false;

  file_replacement file{path};
  // Noted before the commit, so that the report can tell a file that never opened, which is
  // reported as failure.on_create says, from one that failed later, which gets a dialog.
  const bool created = file.is_open();
  if (created) {
    const cell_pools_lock lock{sheet};
    write(file, *used);
  }
  if (file.commit()) return true;
  error_report(sheet, report_level::error, created ? report_flags::dialog : failure.on_create,
               failure.prefix, message::cannot_write_file, path);
  return false;
}

std::string_view text_line(std::string_view text, int number) {
  for (; number > 0; --number) {
    const std::size_t end = text.find('\n');
    if (end == text.npos) return {};
    // For the text "a\nb" and number 1 this drops "a\n" and leaves b. The result is a view into
    // the caller's text and lives no longer than that.
    text.remove_prefix(end + 1);
  }
  return text.substr(0, text.find('\n'));
}

}  // namespace norvu::inline files

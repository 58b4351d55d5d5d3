#pragma once

// How a range is cut into pages. Lengths are in the printer's units: points for PostScript,
// characters and lines for text.

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/page_options.h"
#include "engine/sheet/range.h"
#include "files/ports/file_window_port.h"

namespace norvu::inline files {

/// What a printer says about the rows, or about the columns.
struct axis_measures {
  std::function<double(int index)> line_size;
  double page;           ///< the paper's length
  double margin_before;  ///< the top or the left one
  double margin_after;
  double border;  ///< the room for the column letters, or for the row numbers
};

/// The rows, or the columns, of a printout.
struct axis_plan {
  /// Where each line starts, by index, and where the last one ends.
  std::vector<double> starts;
  std::optional<index_span> titles;
  /// The lines of each page.
  std::vector<index_span> bands;
  /// Whether everything goes on one page, and no page break says otherwise.
  bool fits = true;
  bool centred = false;
  double page = 0;
  double margin_before = 0;
  double margin_after = 0;
  double border = 0;

  double length(index_span lines) const { return starts[lines.last + 1] - starts[lines.first]; }
  double titles_length() const { return titles ? length(*titles) : 0; }

  /// Of the lines with the border and the titles, unscaled.
  double content_length(index_span lines) const { return length(lines) + border + titles_length(); }
};

/// A page's share of one axis.
struct page_band {
  index_span lines;
  double offset;  ///< from the edge of the paper
  double length;  ///< scaled
};

struct planned_page {
  page_band rows;
  page_band columns;
  int down;
  int across;
};

struct page_plan {
  axis_plan rows;
  axis_plan columns;
  double scale = 1;

  int page_count() const { return static_cast<int>(rows.bands.size() * columns.bands.size()); }

  /// Pages are counted from 0, across and then down.
  planned_page page(int number) const;
};

/// Plans the pages of a range that lies in the used area. Only a `scalable` printer follows the
/// scale and the fitting of the sheet's page options.
page_plan plan_pages(sheet_id sheet, packed_range range, const axis_measures& rows,
                     const axis_measures& columns, bool scalable);

}  // namespace norvu::inline files

#pragma once

// Printing makes a print file and, unless the destination is only that file, runs the print
// command on it. For the printer alone the file is "norv<process id>.tmp" in the current directory.
// Every routine reports its own failure before it returns false.

#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/sheet/print_options.h"
#include "engine/sheet/range.h"
#include "files/print/font_metrics.h"

namespace norvu::inline files {

/// Prints the part of the range that lies in the used area, by the sheet's page options, and tells
/// the outcome on the message line. `title` heads the pages; empty means "Untitled". False without
/// a report when there is nothing to print.
bool print_range(sheet_id sheet, packed_range range, const print_options& options,
                 std::string_view title);

/// Prints a graph on a PostScript page of its own.
bool graph_print_ps(sheet_id sheet, int graph, const print_options& options);

/// The font by which printed rows and columns are measured, and of borders and page headers: the
/// application's default cell font. Set once, at start-up.
ps_font& print_font();

}  // namespace norvu::inline files

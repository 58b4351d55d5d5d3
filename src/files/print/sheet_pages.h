#pragma once

// The two printers of sheets. The range lies in the used area, and a failed write ends the work.

#include <string>

#include "engine/base/sheet_id.h"
#include "engine/sheet/print_options.h"
#include "engine/sheet/range.h"
#include "files/print/postscript.h"

namespace norvu::inline files {

class print_job;
struct planned_page;

void print_postscript_pages(print_job& job, sheet_id sheet, packed_range range,
                            const std::string& header);

void print_text_pages(print_job& job, sheet_id sheet, packed_range range, const std::string& header,
                      const print_options& options);

/// Starts the job's document on the sheet's paper.
ps_ctx print_open_postscript(const print_job& job, sheet_id sheet, ps_font font);

/// "Page 2-0".
std::string print_page_label(const planned_page& page);

}  // namespace norvu::inline files

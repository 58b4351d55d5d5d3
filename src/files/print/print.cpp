/*
 * Carries out print requests for a range or a graph, from the sheet's options to the finished file
 * or printer command. Both routes open a `print_job`, write to it only while it is writable, and
 * let `finish` commit the file and report failures. A range is first settled and clipped to the
 * used area, then goes out as text or PostScript with one header for all its pages.
 */
#include "files/print/print.h"

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/base/date_text.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/view_port.h"
#include "files/ports/graph_print_port.h"
#include "files/print/page_plan.h"
#include "files/print/print_job.h"
#include "files/print/sheet_pages.h"
#include "files/settle.h"

namespace norvu::inline files {

namespace {

std::string_view weekday_name(calendar_date date) {
  constexpr std::string_view by_serial[] = {"Saturday",  "Sunday",   "Monday", "Tuesday",
                                            "Wednesday", "Thursday", "Friday"};
  // The table starts at Saturday because a serial divisible by 7 falls on that day; a remainder of
  // 2 gives Monday.
  return by_serial[date_serial(date) % std::size(by_serial)];
}

std::string page_header(std::string_view title) {
  // Date and time come from one reading of the clock, so they agree even around midnight.
  const auto [date, time] = time_now_parts();
  return fmt::format("{}    {:02}:{:02}:{:02}  {}, {} {}, {:4}", title.empty() ? "Untitled" : title,
                     time.hours, time.minutes, time.seconds, weekday_name(date),
                     month_name(date.month), date.day, date.year);
}

void write_pages(print_job& job, sheet_id sheet, packed_range range, const print_options& options,
                 std::string_view title) {
  // Held until the pages of either printer type are written.
  const cell_pools_lock lock{sheet};
  if (options.type == printer_type::text) {
    print_text_pages(job, sheet, range, page_header(title), options);
  } else {
    print_postscript_pages(job, sheet, range, page_header(title));
  }
}

}  // namespace

ps_font& print_font() {
  // Callers share this one object, so an assignment through the reference changes the font for
  // later printing.
  static ps_font font{.family = 3};  // Helvetica
  return font;
}

std::string print_page_label(const planned_page& page) {
  return fmt::format("Page {}-{}", page.down, page.across);
}

ps_ctx print_open_postscript(const print_job& job, sheet_id sheet, ps_font font) {
  const page_options& page = sheet_get_page_options(sheet);
  const page_extent paper = page_oriented_points(page);
  return ps_open({.title = job.path(),
                  .font = font,
                  .page_width = static_cast<double>(paper.width),
                  .page_height = static_cast<double>(paper.height),
                  .landscape = page.orientation != page_orientation::portrait});
}

bool print_range(sheet_id sheet, packed_range range, const print_options& options,
                 std::string_view title) {
  settle_range(sheet, whole_sheet);
  // An empty result returns before the job exists, so no print file is opened for it.
  const std::optional<packed_range> used = range_clip_to_used(sheet, range_normalize(range));
  if (!range.valid() || !used) return false;

  print_job job{sheet, options, options.sheet_file};
  if (job.is_writable()) write_pages(job, sheet, *used, options, title);
  // Also reached when the job was not writable, since `finish` is what reports that failure.
  if (!job.finish()) return false;
  sheet_view().show_message(sheet, job.goes_to_printer()
                                       ? "print output queued to printer"
                                       : fmt::format("print output to {} complete", job.path()));
  return true;
}

bool graph_print_ps(sheet_id sheet, int graph, const print_options& options) {
  print_job job{sheet, options, options.graph_file};
  if (job.is_writable()) {
    ps_ctx ps = print_open_postscript(job, sheet, ps_font{});
    graph_printer().print_page(ps, sheet, graph);
    // The rest of the document must reach the file before `finish` commits it.
    ps_close(ps, job.file());
  }
  return job.finish();
}

}  // namespace norvu::inline files

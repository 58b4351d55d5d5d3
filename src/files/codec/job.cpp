/*
 * Reports the errors of a file codec through `error_report` and prints its trace on standard
 * output. The trace level is read once, when the job is built, and `reported` keeps later cell
 * errors off the message line.
 */
#include "files/codec/job.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/report.h"

namespace norvu::inline files {

namespace {

int trace_level_of_environment() {
  const char* const level = std::getenv("XLS_DEBUG");
  // Text that is no number gives 0, the same as an unset variable.
  return level == nullptr ? 0 : std::atoi(level);
}

}  // namespace

codec_job::codec_job(sheet_id sheet, message code)
    : sheet{sheet}, code{code}, trace_level{trace_level_of_environment()} {}

void codec_error(codec_job& job, std::string_view text) {
  error_report(job.sheet, report_level::error, report_flags::message_line | report_flags::nowhere,
               "", job.code, text);
  job.reported = true;
}

void codec_cell_error(codec_job& job, std::string_view text) {
  // Unlike `codec_error`, which asks for the message line each time.
  const report_flags flags =
      job.reported ? report_flags::nowhere : report_flags::message_line | report_flags::nowhere;
  const std::string suffix = "Cell " + cell_name(job.cell) + ", " + std::string{text};
  error_report(job.sheet, report_level::error, flags, "", job.code, suffix);
  job.reported = true;
}

void codec_trace_record(const codec_job& job, std::size_t position, std::string_view name,
                        byte_view body) {
  if (job.trace_level <= 0) return;
  // The name need not end in a null, so its length goes along as the precision.
  std::printf("\n%5.5lX: %-6.*s", static_cast<unsigned long>(position),
              static_cast<int>(name.size()), name.data());
  codec_trace_record_bytes(job, position, body);
}

void codec_trace_record_bytes(const codec_job& job, std::size_t position, byte_view body) {
  if (job.trace_level <= 10) return;
  for (std::size_t i = 0; i < body.size(); ++i) {
    // The 4 skips the record's header: with `position` 0x200 the first row is labelled 00204 and
    // the second 00214.
    if (i % 16 == 0) std::printf("\n%5.5lX:", static_cast<unsigned long>(position + 4 + i));
    std::printf(" %02X", body[i]);
  }
}

void codec_trace(const codec_job& job, std::string_view text) {
  if (job.trace_level > 0) std::printf("%.*s", static_cast<int>(text.size()), text.data());
}

}  // namespace norvu::inline files

#pragma once

// What a reader or writer of a Lotus or Excel file keeps while it runs: where its reports go,
// whether it made one, and the cell it is working on.

#include <cstddef>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/base/bytes.h"

#include "engine/base/message.h"
#include "engine/base/sheet_id.h"
#include "engine/sheet/address.h"

namespace norvu::inline files {

struct codec_job {
  sheet_id sheet;
  /// The format's own error message, such as "xls file error".
  message code;
  /// The value of XLS_DEBUG when the job began; above 0 records are traced on standard output.
  int trace_level = 0;
  bool reported = false;
  /// The cell being read or written, for "Cell %s, %s".
  cell_address cell{};

  codec_job(sheet_id sheet, message code);
};

/// Reports `text` under the job's message and notes that the job has failed.
void codec_error(codec_job& job, std::string_view text);

/// "Cell B7, text" for the job's cell. Only the first report of a job is shown.
void codec_cell_error(codec_job& job, std::string_view text);

/// Above trace level 0: the record's file position and name; above 10 also its bytes.
void codec_trace_record(const codec_job& job, std::size_t position, std::string_view name,
                        byte_view body = {});

/// Above trace level 10: a dump of the bytes of the record whose header is at `position`.
void codec_trace_record_bytes(const codec_job& job, std::size_t position, byte_view body);

/// Above trace level 0: the text, as it stands.
void codec_trace(const codec_job& job, std::string_view text);

/// Prints the formatted text on standard output when the trace level is above `above`; the
/// codecs, which know no job, are handed its level.
template <typename... Args>
void codec_tracef(int level, int above, fmt::format_string<Args...> format, Args&&... args) {
  if (level > above) fmt::print(format, std::forward<Args>(args)...);
}

}  // namespace norvu::inline files

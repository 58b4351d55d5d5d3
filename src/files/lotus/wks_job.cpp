/*
 * Turns error numbers into texts and passes them to the sheet's error report. One quiet flag,
 * shared by all jobs, holds reports back, while each job remembers the cell being worked on and
 * whether it has reported, which decide the wording and where the report shows.
 */
#include "files/lotus/wks_job.h"

#include <array>
#include <string>
#include <utility>

#include "engine/base/report.h"

namespace norvu::inline files {

namespace {

// The index is the error number, which `wks_error` names for some entries, so the order is fixed:
// 14 must stay "syntax error". Some texts occur under more than one number.
constexpr std::array<std::string_view, 41> error_texts = {
    "unknown error",
    "duplicate range name",
    "no space for new symbol entry (malloc)",
    "no space for range name (malloc)",
    "bad character in formula",
    "formula references cell beyond column IV",
    "formula references cell beyond row 8192",
    "invalid range name",
    "internal error 1: range symbol table error",
    "internal error 2: range symbol table error",
    "no room to malloc string",
    "string is too long",
    "real is too long, or has invalid format",
    "output buffer exhausted",
    "syntax error",
    "unsupported function referenced in formula",
    "out of space in output buffer",
    "function has wrong number of arguments",
    "no room in decode output buffer",
    "out of reconstruct string stack space",
    "evaluation stack overflow",
    "bad evaluation stack entry",
    "unimplemented operator or function referenced in formula",
    "column out of range",
    "row out of range",
    "error closing file",
    "encoded formula too long",
    "file read error",
    "lseek Error",
    "exceeded maximum formula size",
    "column out of range",
    "row out of range",
    "file write error",
    "column out of range",
    "width out of range",
    "lseek Error",
    "Lotus Worksheet Unsorted",
    "both worksheet names are empty",
    "error opening file",
    "not WKS or WK1 file",
    "error closing file",
};

bool quiet = false;

}  // namespace

// The old value goes back to the caller so that nested quiet scopes unwind properly: an inner
// scope restores true, and only the outermost one restores false.
bool wks_set_quiet(bool is_quiet) {
  return std::exchange(quiet, is_quiet);
}

std::string_view wkser(int code) {
  // Entry 0 also serves every number outside the table: -1, 0 and 41 all give it, while 40 still
  // has its own text.
  const bool known = code > 0 && code < static_cast<int>(error_texts.size());
  return error_texts[known ? code : 0];
}

void wks_job::report(std::string_view text) {
  if (quiet) return;
  std::string line;
  if (cell_) line.append("Cell ").append(cell_name(*cell_)).append(", ");
  line.append(text);
  const report_flags flags =
      reported_ ? report_flags::nowhere : report_flags::message_line | report_flags::nowhere;
  error_report(sheet_, report_level::error, flags, "", message::wk1_file_error, line);
  reported_ = true;
}

}  // namespace norvu::inline files

/*
 * Turns a negative system result into a file status by looking errno up in a small table; a number
 * without a row is logged, remembered for udGetErr and reported as system_error.
 */
#include "convlib/file/ud_errors.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "convlib/file/cfi_types.h"
#include "convlib/file/runtime_links.h"

namespace norvu::inline convlib {

namespace {

struct errno_row {
  int number;
  int status;
};

constexpr errno_row errno_table[] = {
    {ENOENT, cfi::not_found},        {ENOMEM, cfi::out_of_memory},  {EEXIST, cfi::already_exists},
    {ENOTDIR, cfi::not_a_directory}, {EFBIG, cfi::disk_full},       {ENOSPC, cfi::disk_full},
    {EACCES, cfi::no_write_access},  {EROFS, cfi::no_write_access},
};

std::optional<int> last_unmapped;

}  // namespace

int udSysErr(int result) {
  if (result >= 0) return result;
  // Callers must come here before making another system call, since errno holds just the latest
  // failure.
  const int number = errno;
  for (const errno_row& row : errno_table) {
    if (row.number == number) return row.status;
  }
  last_unmapped = number;
  cfi_note("uderr", "CFI -59 - system error " + std::to_string(number));
  return cfi::system_error;
}

std::string udGetErr() {
  if (!last_unmapped) return "unknown error";
  return std::strerror(*last_unmapped);
}

}  // namespace norvu::inline convlib

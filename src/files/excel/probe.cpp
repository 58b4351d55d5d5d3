/*
 * Tells a BIFF4 file from other files by the type word of its first record, and reports the
 * detected version when opening fails.
 */
#include <fmt/format.h>

#include "engine/base/bytes.h"
#include "engine/base/report.h"
#include "files/excel/record_names.h"
#include "files/excel/xls.h"
#include "files/io/input_file.h"

namespace norvu::inline files {

namespace {

/// 2, 3 or 4 for a BOF of that BIFF version, and 7 for anything else.
int biff_version(const std::string& path) {
  const std::string start = file_read_start(path, 4);
  byte_reader header{bytes_of(start)};
  const unsigned type = header.u16();
  // A file too short for a type word also counts as 7.
  if (!header.ok() || xls_kind(type) != xls_kind(xls_type::bof)) return 7;
  // The high byte carries the version: 0x0409 gives 4, 0x0209 gives 3 and 0x0009 gives 2.
  switch (type >> 8) {
    case 0: return 2;
    case 2: return 3;
    case 4: return 4;
    default: return 7;
  }
}

}  // namespace

bool xls_probe(const std::string& path) {
  return biff_version(path) == 4;
}

void xls_report_open_error(sheet_id sheet, const std::string& path) {
  const std::string suffix =
      fmt::format("Version 4 required; Version {} detected.", biff_version(path));
  error_report(sheet, report_level::notice, report_flags::dialog, "Open", message::not_xls_format,
               suffix);
}

}  // namespace norvu::inline files

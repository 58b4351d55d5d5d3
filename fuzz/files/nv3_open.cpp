// The input is an NV3 file. Its sheet is saved again and printed by the options that it set.

#include "engine/sheet/settings.h"
#include "files/print/print.h"
#include "fuzzed_sheet.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzed_sheet sheet;
  nv3_read_sheet(sheet.id, fuzz_file(data, size));
  require_that_it_reopens(sheet.id);

  print_options options = sheet_get_print_options(sheet.id);
  options.destination = print_destination::file;
  options.sheet_file = "/dev/null";
  print_range(sheet.id, range_make({1, 0}, {6, 3}), options, "");
  return 0;
}

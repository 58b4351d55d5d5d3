// The input is an NV2 file.

#include "files/version2/nv2.h"
#include "fuzzed_sheet.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzed_sheet sheet;
  nv2_read_sheet(sheet.id, fuzz_file(data, size));
  require_that_it_reopens(sheet.id);
  return 0;
}

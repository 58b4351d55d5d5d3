// The input is a WK1 file. What the reader made of it must save as WK1 and as NV3 and open again,
// and our own WK1 file must read without a report.

#include "files/lotus/wks.h"
#include "fuzzed_sheet.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzed_sheet sheet;
  wks_read_sheet(sheet.id, fuzz_file(data, size));
  require_that_it_reopens(sheet.id);

  const std::string path = fuzz_folder().path("saved.wk1");
  wks_write_sheet(sheet.id, path);
  const fuzzed_sheet reopened;
  if (!wks_read_sheet(reopened.id, path)) std::abort();
  return 0;
}

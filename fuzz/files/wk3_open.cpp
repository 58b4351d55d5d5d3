// The input is a WK3 worksheet; its format file is made of the same bytes. Whatever the reader
// makes of them must save as WK3 and as NV3.

#include "files/wk3/wk3.h"
#include "fuzzed_sheet.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzed_sheet sheet;
  const std::string path = fuzz_folder().write("input.wk3", text_of({data, size}));
  fuzz_folder().write("input.fm3", text_of({data, size}));
  wk3_read_sheet(sheet.id, path);
  wk3_write_sheet(sheet.id, fuzz_folder().path("saved.wk3"));
  require_that_it_reopens(sheet.id);
  return 0;
}

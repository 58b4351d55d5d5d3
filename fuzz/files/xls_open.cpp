// The input is an Excel file. Whatever the reader makes of it must save as BIFF4 and as NV3.

#include "files/excel/xls.h"
#include "fuzzed_sheet.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzed_sheet sheet;
  xls_read_sheet(sheet.id, fuzz_file(data, size));
  xls_write_sheet(sheet.id, fuzz_folder().path("saved.xls"));
  require_that_it_reopens(sheet.id);
  return 0;
}

// The input is imported in every text form, close to the far corner of the sheet. Its length
// chooses the import options.

#include "engine/sheet/settings.h"
#include "files/text/export.h"
#include "files/text/import.h"
#include "fuzzed_sheet.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz_file(data, size);
  const fuzzed_sheet sheet;
  sheet_set_import_options(sheet.id, {static_cast<int>(size * 7 % 101), size % 5 == 0});
  for (const import_kind kind : {import_kind::text, import_kind::tsv, import_kind::csv}) {
    if (!import_file(sheet.id, path, range_make_cell({max_row - 8, max_col - 8}), kind))
      std::abort();
    export_text_memory(sheet.id, whole_sheet);
  }
  return 0;
}

#pragma once

// What the fuzz targets of the file readers share.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/report.h"
#include "engine/sheet/sheet.h"
#include "files/native/nv3.h"
#include "functions/function_table.h"
#include "support/test_files.h"

using namespace norvu;

/// A new sheet whose reports are not shown.
class fuzzed_sheet {
 public:
  fuzzed_sheet() { functions_connect(); }
  ~fuzzed_sheet() { sheet_destroy(id); }
  fuzzed_sheet(const fuzzed_sheet&) = delete;
  fuzzed_sheet& operator=(const fuzzed_sheet&) = delete;

  const sheet_id id = sheet_create();

 private:
  error_capture quiet_;
};

inline const test::scratch_folder& fuzz_folder() {
  static const test::scratch_folder folder;
  return folder;
}

/// Makes a file of the input and returns its path.
inline std::string fuzz_file(const std::uint8_t* data, std::size_t size) {
  return fuzz_folder().write("input", text_of({data, size}));
}

/// Whatever a reader has made of its input, a save of it must open again.
inline void require_that_it_reopens(sheet_id sheet) {
  const std::string path = fuzz_folder().path("saved.nv3");
  const fuzzed_sheet reopened;
  if (!nv3_write_sheet(sheet, path) || !nv3_read_sheet(reopened.id, path)) std::abort();
}

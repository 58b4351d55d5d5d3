/*
 * Writes the bytes to a scratch file, lets `open` attach it and an output file to the units in the
 * shared EXUT1, and runs `section` over them through records_convert.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "converters/program.h"
#include "converters/refusal.h"
#include "converters/state.h"
#include "support/test_files.h"

using namespace norvu;

/// Converts `bytes` as two logical files, the second transient. Only a refusal may stop it.
inline void convert_bytes(const std::uint8_t* bytes, std::size_t size, open_routine* open,
                          section_routine* section) {
  static const test::scratch_folder folder;
  [[maybe_unused]] static const std::FILE* const console = std::freopen("/dev/null", "w", stdout);

  const std::string input = folder.write("in", {reinterpret_cast<const char*>(bytes), size});
  const std::string output = folder.path("out");
  int status = files_opened;
  open(input.data(), &EXUT1.unit_in, output.data(), &EXUT1.unit_out, &status,
       static_cast<int>(input.size()), static_cast<int>(output.size()));
  try {
    records_convert({false, true}, section);
    EXUT1.files->close();
  } catch (const refusal&) {
  }
  // A refusal skips the close above, so the files are let go here on both paths, before the output
  // is removed and the next input reuses EXUT1.
  EXUT1.files.reset();
  std::remove(output.c_str());
}

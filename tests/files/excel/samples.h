#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/test_files.h"

namespace test {

/// The folder of worksheets written by other programs, with a closing slash: NORVU_SAMPLES, or
/// else "shared/samples" beside the checkout or a folder above it; empty when there is none.
inline std::string samples_folder() {
  if (const char* named = std::getenv("NORVU_SAMPLES")) return std::string{named} + "/";
  namespace fs = std::filesystem;
  for (fs::path folder = fs::absolute(source_path("")); folder.has_relative_path();
       folder = folder.parent_path()) {
    const fs::path candidate = folder / "shared" / "samples";
    if (fs::is_directory(candidate)) return candidate.string() + "/";
  }
  return {};
}

}  // namespace test

// A routine name of any bytes is decoded or refused.

#include <cstdint>
#include <string>

#include "convlib/traceback/traceback.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name(reinterpret_cast<const char*>(data), size);
  std::string shown;
  int kind = 0;
  ERROR_cxx_demangle(name.c_str(), &shown, &kind);
  return 0;
}

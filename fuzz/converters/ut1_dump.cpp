/*
 * Hands the fuzz input to convert_bytes together with ep2211_ and ep2212_.
 */
#include "converters/convert_bytes.h"
#include "converters/dump.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  convert_bytes(data, size, ep2211_, ep2212_);
  return 0;
}

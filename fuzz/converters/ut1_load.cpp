/*
 * Hands the fuzz input to convert_bytes together with ep2201_ and ep2202_.
 */
#include "converters/convert_bytes.h"
#include "converters/load.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  convert_bytes(data, size, ep2201_, ep2202_);
  return 0;
}

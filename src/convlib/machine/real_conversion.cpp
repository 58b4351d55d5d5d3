/*
 * Converts single and double precision numbers in place: the public routines feed one shared loop,
 * whose step leaves an item alone, reverses its bytes, or decodes and re-encodes it, as the
 * current source and target descriptors require.
 */
#include "convlib/machine/conversion.h"
#include "convlib/machine/real_formats.h"

namespace norvu::inline convlib {

namespace {

mach_real_format format_of(const mach_desc& machine, mach_precision size) {
  return size == mach_precision::single ? machine.float_format : machine.double_format;
}

void convert_real(unsigned char* item, mach_precision size) {
  const mach_conversion& conversion = mach_current_conversion();
  const mach_real_format from = format_of(conversion.source, size);
  const mach_real_format to = format_of(conversion.target, size);
  // Equal formats keep the bit pattern, so an IEEE infinity survives here, while the decode below
  // would turn it into zero.
  if (from == to) {
    if (conversion.source.byte_order != conversion.target.byte_order) {
      mach_reverse_bytes(item, static_cast<int>(size));
    }
    return;
  }
  const mach_real value = mach_decode_real(item, size, from, conversion.source.byte_order);
  mach_encode_real(value, item, size, to, conversion.target.byte_order);
}

std::int32_t convert_reals(std::int32_t n, void* buffer, mach_precision size) {
  auto* items = static_cast<unsigned char*>(buffer);
  // The enumerator's value is the item size in bytes, so 3 doubles cover 3 × 8 = 24.
  const auto step = static_cast<std::int32_t>(size);
  for (std::int32_t i = 0; i < n; ++i) convert_real(items + i * step, size);
  return n * step;
}

}  // namespace

void MACH_convert_float(void* item) {
  convert_reals(1, item, mach_precision::single);
}

std::int32_t MACH_convert_floats(std::int32_t n, void* buffer) {
  return convert_reals(n, buffer, mach_precision::single);
}

void MACH_convert_double(void* item) {
  convert_reals(1, item, mach_precision::dual);
}

std::int32_t MACH_convert_doubles(std::int32_t n, void* buffer) {
  return convert_reals(n, buffer, mach_precision::dual);
}

}  // namespace norvu::inline convlib

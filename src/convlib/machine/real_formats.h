#pragma once

// Single and double precision numbers in the IEEE, VAX and hexadecimal formats. A number is
// carried between two formats as sign, binary exponent and a mantissa whose leading 1 is bit 63:
// value = ±mantissa / 2^63 × 2^exponent.

#include <cstdint>

#include "convlib/machine/machine.h"

namespace norvu::inline convlib {

struct mach_real {
  bool negative = false;
  int exponent = 0;
  std::uint64_t mantissa = 0;  ///< 0 for zero
};

enum class mach_precision { single = 4, dual = 8 };

/// Reads an item of `size` bytes in the layout of `format` and `order`. An item with no value
/// in the common form (infinities, reserved operands, an unknown format) is noted and read as zero.
mach_real mach_decode_real(const unsigned char* item, mach_precision size, mach_real_format format,
                           mach_byte_order order);

/// Writes the item; a value outside the target's range is zero, noted when it is too large.
void mach_encode_real(const mach_real& value, unsigned char* item, mach_precision size,
                      mach_real_format format, mach_byte_order order);

/// Notes a conversion problem through the error module; the conversion goes on.
void mach_note(const char* format, int value);

}  // namespace norvu::inline convlib

/*
 * Translates real numbers between machine formats by way of mach_real. Decoding loads the item
 * into an integer with the sign on top, splits it by the format's field widths and brings the
 * leading 1 to bit 63; encoding runs the same path backwards. IEEE and VAX share one pair of
 * routines with different biases, while hexadecimal has its own because its exponent counts powers
 * of 16. Surplus fraction bits are cut off, not rounded.
 */
#include "convlib/machine/real_formats.h"

#include <bit>
#include <cstring>

#include "convlib/machine/conversion.h"

namespace norvu::inline convlib {

namespace {

// load and store build the integer lowest byte first, so items in this order need no reversal.
constexpr mach_byte_order local_order = mach_byte_order::little_endian;
constexpr const char* overflow_text = "Floating point conversion overflow - exponent %d\n";

struct field_layout {
  int fraction_bits;
  int exponent_bits;
};

// With the sign bit each layout fills 32 or 64 bits, as 55 + 8 + 1 = 64. The IEEE and VAX
// fractions leave out the leading 1, the hexadecimal ones hold it.
constexpr field_layout ieee_single{23, 8};
constexpr field_layout ieee_double{52, 11};
constexpr field_layout vax_single{23, 8};
constexpr field_layout vax_double{55, 8};
constexpr field_layout hex_single{24, 7};
constexpr field_layout hex_double{56, 7};

/// A VAX exponent field holds the binary exponent of 1.xxx plus this; 0 means zero.
constexpr int vax_exponent_bias = 129;
/// A hexadecimal exponent field holds the power of 16 plus this.
constexpr int hex_exponent_bias = 64;

field_layout layout_of(mach_real_format format, mach_precision size) {
  const bool single = size == mach_precision::single;
  switch (format) {
    case mach_real_format::vax: return single ? vax_single : vax_double;
    case mach_real_format::hexadecimal: return single ? hex_single : hex_double;
    default: return single ? ieee_single : ieee_double;
  }
}

std::uint64_t low_bits(int count) {
  return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

/// VAX items are 16-bit little-endian words, the most significant word first: reversing the
/// bytes and then the two bytes of each word puts the words in the other order.
void swap_within_words(unsigned char* item, int size) {
  for (int i = 0; i < size; i += 2) std::swap(item[i], item[i + 1]);
}

std::uint64_t load(const unsigned char* item, int size, mach_real_format format,
                   mach_byte_order order) {
  unsigned char bytes[8];
  std::memcpy(bytes, item, size);
  // VAX 1.0 in single precision is the bytes 80 40 00 00; reversal gives 00 00 40 80 and the swap
  // 00 00 80 40, which reads as 0x40800000. The byte order argument plays no part for VAX.
  if (format == mach_real_format::vax) {
    mach_reverse_bytes(bytes, size);
    swap_within_words(bytes, size);
  }
  if (format != mach_real_format::vax && order != local_order) mach_reverse_bytes(bytes, size);
  std::uint64_t bits = 0;
  for (int i = size - 1; i >= 0; --i) bits = bits << 8 | bytes[i];
  return bits;
}

void store(std::uint64_t bits, unsigned char* item, int size, mach_real_format format,
           mach_byte_order order) {
  for (int i = 0; i < size; ++i) item[i] = static_cast<unsigned char>(bits >> (8 * i));
  // Reversal and swap together are their own inverse, so the same two steps undo what load did.
  if (format == mach_real_format::vax) {
    mach_reverse_bytes(item, size);
    swap_within_words(item, size);
  }
  if (format != mach_real_format::vax && order != local_order) mach_reverse_bytes(item, size);
}

/// The mantissa with its leading 1 at bit 63, from `fraction` whose top bit is `width` − 1.
std::uint64_t normalised(std::uint64_t fraction, int width) {
  return fraction << (64 - width);
}

mach_real decode_binary(std::uint64_t bits, field_layout layout, mach_real_format format,
                        mach_precision size) {
  const int total = layout.fraction_bits + layout.exponent_bits + 1;
  const bool negative = (bits >> (total - 1)) & 1;
  const auto exponent =
      static_cast<int>((bits >> layout.fraction_bits) & low_bits(layout.exponent_bits));
  const std::uint64_t fraction = bits & low_bits(layout.fraction_bits);
  // A zero exponent field gives zero whatever the fraction, so IEEE denormals are lost here, and
  // so is the sign of a negative zero.
  if (exponent == 0) {
    if (format == mach_real_format::vax && size == mach_precision::dual && negative) {
      mach_note("Invalid VAX D number - reserved operand", 0);
    }
    return {};
  }
  if (format == mach_real_format::ieee) {
    const int top = static_cast<int>(low_bits(layout.exponent_bits));
    if (exponent == top) {
      mach_note("IEEE Infinity and NaN not supported", 0);
      return {};
    }
    const int bias = top / 2;
    return {
        negative, exponent - bias,
        normalised(fraction | std::uint64_t{1} << layout.fraction_bits, layout.fraction_bits + 1)};
  }
  return {
      negative, exponent - vax_exponent_bias,
      normalised(fraction | std::uint64_t{1} << layout.fraction_bits, layout.fraction_bits + 1)};
}

mach_real decode_hexadecimal(std::uint64_t bits, field_layout layout) {
  const int total = layout.fraction_bits + layout.exponent_bits + 1;
  const bool negative = (bits >> (total - 1)) & 1;
  const auto exponent =
      static_cast<int>((bits >> layout.fraction_bits) & low_bits(layout.exponent_bits));
  const std::uint64_t fraction = bits & low_bits(layout.fraction_bits);
  // This also keeps the shift in normalised below 64, as a zero fraction has width 0.
  if (fraction == 0) return {};
  // The leading 1 may stand anywhere in the fraction, so its position corrects the exponent. 1.0
  // is 0x41100000: field 65, fraction 0x100000 of width 21, exponent 4 × 1 − 24 + 21 − 1 = 0.
  const int leading = std::bit_width(fraction);
  return {negative, 4 * (exponent - hex_exponent_bias) - layout.fraction_bits + leading - 1,
          normalised(fraction, leading)};
}

std::uint64_t sign_bit(const mach_real& value, field_layout layout) {
  return std::uint64_t{value.negative} << (layout.fraction_bits + layout.exponent_bits);
}

std::uint64_t encode_binary(const mach_real& value, field_layout layout, mach_real_format format,
                            mach_precision size) {
  int exponent = 0;
  if (format == mach_real_format::ieee) {
    const int bias = static_cast<int>(low_bits(layout.exponent_bits)) / 2;
    if (value.exponent < 1 - bias || value.exponent > bias - 1) {
      mach_note(overflow_text, value.exponent);
      return 0;
    }
    exponent = value.exponent + bias;
  } else {
    exponent = value.exponent + vax_exponent_bias;
    const int largest = static_cast<int>(low_bits(layout.exponent_bits));
    // Field 0 means zero, so 1 is the smallest usable value. A single below it is noted; a double
    // goes on and becomes zero silently.
    if (exponent > largest || (exponent < 1 && size == mach_precision::single)) {
      mach_note(overflow_text, exponent);
      return 0;
    }
    if (exponent < 1) return 0;
  }
  // The left shift drops the implied leading 1. For 1.5 the mantissa 0xC000000000000000 becomes
  // 0x8000000000000000, and with 23 fraction bits the right shift by 41 leaves 0x400000.
  const std::uint64_t fraction = (value.mantissa << 1) >> (64 - layout.fraction_bits);
  return sign_bit(value, layout) | std::uint64_t(exponent) << layout.fraction_bits | fraction;
}

std::uint64_t encode_hexadecimal(const mach_real& value, field_layout layout) {
  const int digits = value.exponent + 1;  // binary digits before the point, as 0.1xxx × 2^digits
  // This is digits / 4 rounded up for either sign, since integer division cuts towards zero: 1
  // gives 1, −3 gives 0, −4 gives −1. leading_zeros is therefore 0 to 3.
  const int power = digits > 0 ? (digits + 3) / 4 : -((-digits) / 4);
  const int leading_zeros = 4 * power - digits;
  const int exponent = power + hex_exponent_bias;
  if (exponent > static_cast<int>(low_bits(layout.exponent_bits))) {
    mach_note(overflow_text, exponent);
    return 0;
  }
  if (exponent < 0) return 0;
  // For 1.0 in single precision, digits is 1, power 1 and leading_zeros 3, so the shift is 43 and
  // the fraction 0x100000. The zeros cost precision: 21 significant bits remain, not 24.
  const std::uint64_t fraction = value.mantissa >> (64 - layout.fraction_bits + leading_zeros);
  return sign_bit(value, layout) | std::uint64_t(exponent) << layout.fraction_bits | fraction;
}

bool known(mach_real_format format) {
  return format == mach_real_format::ieee || format == mach_real_format::vax ||
         format == mach_real_format::hexadecimal;
}

}  // namespace

mach_real mach_decode_real(const unsigned char* item, mach_precision size, mach_real_format format,
                           mach_byte_order order) {
  if (!known(format)) {
    mach_note(size == mach_precision::single ? "Unknown float representation %d"
                                             : "Unknown double representation %d",
              static_cast<int>(format));
    return {};
  }
  const std::uint64_t bits = load(item, static_cast<int>(size), format, order);
  const field_layout layout = layout_of(format, size);
  if (format == mach_real_format::hexadecimal) return decode_hexadecimal(bits, layout);
  return decode_binary(bits, layout, format, size);
}

void mach_encode_real(const mach_real& value, unsigned char* item, mach_precision size,
                      mach_real_format format, mach_byte_order order) {
  // A zero mantissa, an unknown format or a failed encoding gives 0 here, and the store still
  // runs, so the source bytes are overwritten in those cases too.
  std::uint64_t bits = 0;
  if (!known(format)) {
    mach_note(size == mach_precision::single ? "Unknown output float representation %d"
                                             : "Unknown output double representation %d",
              static_cast<int>(format));
  } else if (value.mantissa != 0) {
    const field_layout layout = layout_of(format, size);
    bits = format == mach_real_format::hexadecimal ? encode_hexadecimal(value, layout)
                                                   : encode_binary(value, layout, format, size);
  }
  store(bits, item, static_cast<int>(size), format, order);
}

}  // namespace norvu::inline convlib

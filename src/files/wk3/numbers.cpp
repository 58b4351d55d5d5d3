/*
 * Converts between doubles and the two number forms of WK3 records: the 10-byte extended float, in
 * both directions, and the packed 16-bit small number, which is only decoded here.
 */
#include "files/wk3/numbers.h"

#include <cmath>
#include <limits>

namespace norvu::inline files {

namespace {

constexpr int extended_bias = 16383;
constexpr unsigned max_exponent = 0x7FFF;
constexpr std::uint64_t integer_bit = std::uint64_t{1} << 63;

}  // namespace

double wk3_read_extended(byte_reader& in) {
  const std::uint64_t significand = in.u64();
  const unsigned sign_and_exponent = in.u16();
  const unsigned exponent = sign_and_exponent & max_exponent;
  const bool negative = sign_and_exponent & 0x8000;
  double value = 0;
  if (exponent == max_exponent) {
    // The shift drops the explicit integer bit; a fraction left over means NaN, none means
    // infinity.
    value = (significand << 1) == 0 ? std::numeric_limits<double>::infinity()
                                    : std::numeric_limits<double>::quiet_NaN();
  } else if (significand != 0) {
    // The conversion of the significand rounds to nearest; scaling by a power of two is exact.
    value = std::ldexp(static_cast<double>(significand),
                       static_cast<int>(exponent) - extended_bias - 63);
  }
  return negative ? -value : value;
}

void wk3_write_extended(byte_writer& out, double value) {
  // Zero needs its own branch: frexp returns exponent 0 for it, which would store 16382 in the
  // exponent field.
  if (value == 0) {
    out.zeros(10);
    return;
  }
  const unsigned sign = std::signbit(value) ? 0x8000 : 0;
  if (std::isnan(value)) {
    out.u64(integer_bit | integer_bit >> 1).u16(sign | max_exponent);
    return;
  }
  if (std::isinf(value)) {
    out.u64(integer_bit).u16(sign | max_exponent);
    return;
  }
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  // The scaled fraction lies in [2^63, 2^64), so it fits and its integer bit is set. For 1.0 frexp
  // gives 0.5 and 1, hence the - 1 that stores exactly the bias.
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  out.u64(significand).u16(sign | static_cast<unsigned>(exponent - 1 + extended_bias));
}

double wk3_small_number(std::uint16_t word) {
  const auto value = static_cast<std::int16_t>(word);
  // An even word is a signed 15-bit integer: 6 gives 3. In an odd word bits 1 to 3 choose the
  // scale and the upper 12 bits are the signed whole: 0x35 has scale 2 and whole 3, so 3 / 20 =
  // 0.15.
  if (!(value & 1)) return value >> 1;
  const double whole = value >> 4;
  switch ((value >> 1) & 7) {
    case 0: return whole * 5000;
    case 1: return whole * 500;
    case 2: return whole / 20;
    case 3: return whole / 200;
    case 4: return whole / 2000;
    case 5: return whole / 20000;
    case 6: return whole / 16;
    default: return whole / 64;
  }
}

}  // namespace norvu::inline files

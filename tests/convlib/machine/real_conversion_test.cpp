/*
 * Tests the conversion of reals between IEEE, VAX and hexadecimal formats by comparing raw bytes.
 * Items pass through converted(), which sets the global conversion, converts and restores it; the
 * last test does the same by hand in order to use an altered description. One table holds items
 * with known results, the other holds items that must become zero along with the note they cause.
 * A note_collector has to exist before the conversion, since it catches only notes made while it
 * is set up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "convlib/machine/machine.h"
#include "noted.h"

using namespace norvu;

namespace {

using bytes = std::vector<unsigned char>;
using testing::ElementsAre;
using testing::HasSubstr;

// This and the next three are indexes into the machine table, not format codes.
constexpr int local = mach_local_machine;
constexpr int big_endian_ieee = 4;
constexpr int vax = 2;
constexpr int ibm = 10;

/// Converts the items in place from one table entry to another, restoring the conversion.
bytes converted(bytes items, int from, int to, bool dual) {
  // The items are the function's own copy, so converting them in place leaves the caller's bytes
  // alone.
  mach_desc saved_source{};
  mach_desc saved_target{};
  MACH_get_conversion(&saved_source, &saved_target);
  MACH_set_conversion(MACH_ask_machine(from), MACH_ask_machine(to));
  // The count is the number of bytes divided by the item size, so any bytes left over would stay
  // unconverted.
  if (dual) {
    MACH_convert_doubles(static_cast<std::int32_t>(items.size() / 8), items.data());
  } else {
    MACH_convert_floats(static_cast<std::int32_t>(items.size() / 4), items.data());
  }
  MACH_set_conversion(&saved_source, &saved_target);
  return items;
}

// Gives the bytes in this machine's memory order, low byte first: 1.0 ends in 0xF0, 0x3F.
bytes of_double(double value) {
  bytes item(8);
  std::memcpy(item.data(), &value, 8);
  return item;
}

bytes of_float(float value) {
  bytes item(4);
  std::memcpy(item.data(), &value, 4);
  return item;
}

// The item must hold at least 8 bytes, as the copy does not check its size.
double as_double(const bytes& item) {
  double value;
  std::memcpy(&value, item.data(), 8);
  return value;
}

struct known_item {
  const char* what;
  int from;
  int to;
  // True for 8-byte items, false for 4-byte ones.
  bool dual;
  bytes source;
  bytes target;
};

class KnownItems : public testing::TestWithParam<known_item> {};

TEST_P(KnownItems, ConvertToTheirPublishedBytes) {
  MACH_init_module();
  const note_collector notes;
  const known_item& item = GetParam();
  EXPECT_EQ(converted(item.source, item.from, item.to, item.dual), item.target);
  // A representable number must convert without any note.
  EXPECT_TRUE(notes.notes().empty());
}

// VAX stores 16-bit words low byte first, so 0x80, 0x40 is the word 0x4080: exponent 129 less the
// bias 128 gives 2^1, times the fraction 0.5, which is 1.0. In the hexadecimal item 0xC2 holds the
// sign and the exponent 0x42, which is 64 + 2 and so means 16^2; the fraction 0x76A000 then reads
// as 0x76.A = 118.625. The last item shows that IEEE to IEEE merely reverses the bytes, whatever
// they hold.
INSTANTIATE_TEST_SUITE_P(
    Formats, KnownItems,
    testing::Values(
        known_item{"big-endian IEEE 1.0",
                   big_endian_ieee,
                   local,
                   true,
                   {0x3F, 0xF0, 0, 0, 0, 0, 0, 0},
                   {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        known_item{"VAX D 1.0",
                   vax,
                   local,
                   true,
                   {0x80, 0x40, 0, 0, 0, 0, 0, 0},
                   {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        known_item{
            "IEEE single 1.0 to VAX F", local, vax, false, {0, 0, 0x80, 0x3F}, {0x80, 0x40, 0, 0}},
        known_item{
            "VAX F 1.0 to IEEE single", vax, local, false, {0x80, 0x40, 0, 0}, {0, 0, 0x80, 0x3F}},
        known_item{"hexadecimal -118.625",
                   ibm,
                   local,
                   false,
                   {0xC2, 0x76, 0xA0, 0x00},
                   of_float(-118.625f)},
        known_item{"hexadecimal double 1.0",
                   local,
                   ibm,
                   true,
                   of_double(1.0),
                   {0x41, 0x10, 0, 0, 0, 0, 0, 0}},
        known_item{"byte order only",
                   local,
                   big_endian_ieee,
                   true,
                   {1, 2, 3, 4, 5, 6, 7, 8},
                   {8, 7, 6, 5, 4, 3, 2, 1}}));

TEST(RealConversion, DoublesSurviveAWayThroughEveryFormat) {
  MACH_init_module();
  // The values stay within the narrow exponent range of VAX D, near whose lower end 2^-120 lies.
  // Exact equality can be asked for because both foreign formats keep at least the 53 significant
  // bits of an IEEE double.
  const std::vector<double> values{
      1.0, -1.0, 0.1, 3.141592653589793, 1e-30, -6.02e23, std::ldexp(1.0, -120), 1234567.890123};
  for (const int through : {vax, ibm, big_endian_ieee}) {
    for (const double value : values) {
      const bytes there = converted(of_double(value), local, through, true);
      EXPECT_EQ(as_double(converted(there, through, local, true)), value)
          << value << " through " << through;
    }
  }
}

struct noted_item {
  const char* what;
  int from;
  int to;
  bool dual;
  bytes source;
  const char* note;  ///< null when none is expected
};

class RefusedItems : public testing::TestWithParam<noted_item> {};

TEST_P(RefusedItems, BecomeZero) {
  MACH_init_module();
  const note_collector notes;
  const noted_item& item = GetParam();
  const bytes result = converted(item.source, item.from, item.to, item.dual);
  // The whole item must be zero, including any fraction bits the source had.
  EXPECT_EQ(result, bytes(item.source.size(), 0));
  if (item.note == nullptr) {
    EXPECT_TRUE(notes.notes().empty());
  } else {
    // A single matcher demands exactly one note, while the text around the expected part is left
    // free.
    EXPECT_THAT(notes.notes(), ElementsAre(HasSubstr(item.note)));
  }
}

// A VAX exponent field of 0 means zero, or a reserved operand if the sign is set; the stray last
// byte 1 does not matter. VAX fractions start at 0.5, so 2^1023 is 0.5 * 2^1024 and needs the
// field 1024 + 128 = 1152, while 2^127 needs 256, one more than the 8-bit field holds. The VAX
// word 0x0080 is 0.5 * 2^-127 = 2^-128, below the normal IEEE single range, and is noted, whereas
// values too small for VAX become zero silently.
INSTANTIATE_TEST_SUITE_P(
    Formats, RefusedItems,
    testing::Values(
        noted_item{"VAX D reserved operand",
                   vax,
                   local,
                   true,
                   {0x00, 0x80, 0, 0, 0, 0, 0, 1},
                   "Invalid VAX D number - reserved operand"},
        noted_item{"VAX D clean zero", vax, local, true, {0x00, 0x00, 0, 0, 0, 0, 0, 1}, nullptr},
        noted_item{"too large for VAX D", local, vax, true, of_double(std::ldexp(1.0, 1023)),
                   "exponent 1152"},
        noted_item{"too small for VAX D", local, vax, true, of_double(std::ldexp(1.0, -200)),
                   nullptr},
        noted_item{"too large for VAX F", local, vax, false, of_float(std::ldexp(1.0f, 127)),
                   "exponent 256"},
        noted_item{
            "too small for IEEE single", vax, local, false, {0x80, 0x00, 0, 0}, "exponent -128"},
        noted_item{"double infinity", local, vax, true, of_double(INFINITY),
                   "IEEE Infinity and NaN not supported"},
        noted_item{"single NaN", local, vax, false, of_float(NAN),
                   "IEEE Infinity and NaN not supported"},
        noted_item{"denormal", local, vax, true, of_double(std::ldexp(1.0, -1070)), nullptr}));

TEST(RealConversion, AnUnknownFormatIsNotedAndGivesZero) {
  MACH_init_module();
  const note_collector notes;
  // A copy is altered, so the table's own entry keeps its format.
  mach_desc odd = *MACH_ask_machine(local);
  odd.double_format = static_cast<mach_real_format>(7);
  mach_desc saved_source{};
  mach_desc saved_target{};
  MACH_get_conversion(&saved_source, &saved_target);
  // The result 1 shows that the unknown format counts as a change, so the item does reach the
  // conversion.
  EXPECT_EQ(MACH_set_conversion(MACH_ask_machine(local), &odd), 1);
  bytes item = of_double(2.0);
  MACH_convert_double(item.data());
  MACH_set_conversion(&saved_source, &saved_target);
  EXPECT_EQ(item, bytes(8, 0));
  EXPECT_THAT(notes.notes(), ElementsAre(HasSubstr("Unknown output double representation 7")));
}

}  // namespace

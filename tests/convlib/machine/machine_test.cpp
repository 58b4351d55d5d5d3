/*
 * Tests the machine module: format names, conversion of integers, reals and text, the checking
 * level, facts about the running machine, and address helpers. Conversions use one global pair of
 * source and target descriptions, which conversion_scope sets and later puts back. Data converted
 * inside a scope keeps its new form after the scope has ended, which the round-trip tests rely on.
 * The expected bytes and names hold for a little-endian machine that is entry 15 of the table.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "convlib/machine/machine.h"

using namespace norvu;

namespace {

// An index for MACH_ask_machine, like the plain numbers 7, 12 and 15 used below.
constexpr int big_endian_ieee = 4;
constexpr int ibm = 10;

/// The machine description takes its stack reference where it first starts; as in the
/// converters, that is before anything else, whichever test first needs storage.
const bool started_at_the_top = (MACH_init_module(), true);

/// Sets a conversion for one test and restores the one before.
class conversion_scope {
 public:
  conversion_scope(int from, int to) {
    MACH_init_module();
    // The current pair has to be read before the new one is set, or the destructor would have
    // nothing older to go back to.
    MACH_get_conversion(&source_, &target_);
    changed_ = MACH_set_conversion(MACH_ask_machine(from), MACH_ask_machine(to));
  }
  // Each scope restores its own copies, so nested scopes work as long as they end in reverse
  // order, as local objects do.
  ~conversion_scope() { MACH_set_conversion(&source_, &target_); }
  // A copy would restore the same pair a second time, perhaps while another scope is in force.
  conversion_scope(const conversion_scope&) = delete;
  conversion_scope& operator=(const conversion_scope&) = delete;

  std::uint8_t changed() const { return changed_; }

 private:
  mach_desc source_{};
  mach_desc target_{};
  std::uint8_t changed_ = 0;
};

TEST(Machine, NamesItsFormatsByIndexAndByPrefix) {
  EXPECT_EQ(mach_format_name(7), "ULT ");
  // 64 added to an index does not change the name, so 66 gives that of format 2. Index 0 is blank,
  // and 16 and -1 lie outside the names.
  EXPECT_EQ(mach_format_name(64 + 2), "DEC ");
  EXPECT_EQ(mach_format_name(0), "    ");
  EXPECT_EQ(mach_format_name(16), "????");
  EXPECT_EQ(mach_format_name(-1), "????");
  EXPECT_EQ(mach_find_format("ULT"), 7);
  // The start of a name is enough: "DG" finds 9, and "U" finds 1 although "ULT" begins with the
  // same letter. Text after the name does no harm, but an empty text finds nothing.
  EXPECT_EQ(mach_find_format("DG"), 9);
  EXPECT_EQ(mach_find_format("U"), 1);
  EXPECT_EQ(mach_find_format("IBM  and more"), 10);
  EXPECT_EQ(mach_find_format(""), std::nullopt);
  EXPECT_EQ(mach_find_format("XYZ"), std::nullopt);
}

TEST(Machine, TellsWhetherAConversionChangesAnything) {
  // The temporary scope lasts until the end of its statement, so the next line starts from the
  // restored pair.
  EXPECT_EQ(conversion_scope(15, 7).changed(), 0);
  EXPECT_EQ(conversion_scope(15, big_endian_ieee).changed(), 1);
}

TEST(Machine, ReversesIntegersOnlyBetweenByteOrders) {
  {
    // Entries 15 and 12 share a byte order, so the word must stay as it is. The inner block ends
    // this scope before the next one is set.
    const conversion_scope scope{15, 12};
    unsigned char word[4] = {1, 2, 3, 4};
    MACH_convert_int(word);
    EXPECT_EQ(word[0], 1);
  }
  const conversion_scope scope{15, big_endian_ieee};
  unsigned char words[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // The result is the number of bytes handled, 2 items of 4 each.
  EXPECT_EQ(MACH_convert_ints(2, words), 8);
  // The escapes are octal, so \10 is the byte 8.
  EXPECT_EQ(std::string(words, words + 8), std::string("\4\3\2\1\10\7\6\5"));
  unsigned char halves[4] = {1, 2, 3, 4};
  EXPECT_EQ(MACH_convert_shorts(2, halves), 4);
  EXPECT_EQ(std::string(halves, halves + 4), std::string("\2\1\4\3"));
  // Converting the first half word again undoes its reversal and leaves the second alone.
  MACH_convert_short(halves);
  EXPECT_EQ(std::string(halves, halves + 2), std::string("\1\2"));
  float real = 1.0f;
  MACH_convert_float(&real);
  unsigned char bytes[4];
  // The turned value is compared as bytes, since it no longer means 1.0 as a float. 1.0f is
  // 0x3F800000, here with its high byte first.
  std::memcpy(bytes, &real, sizeof bytes);
  EXPECT_EQ(std::string(bytes, bytes + 4), std::string("\x3f\x80\0\0", 4));
}

TEST(Machine, TranslatesTextToEbcdicAndBack) {
  char text[] = "Hello, 09!";
  {
    const conversion_scope scope{15, ibm};
    // No length is passed, so the terminator marks the end. MACH_convert_chars below is given 10,
    // which leaves the terminator out.
    MACH_convert_string(text);
  }
  EXPECT_EQ(std::string(text), std::string("\xC8\x85\x93\x93\x96\x6B\x40\xF0\xF9\x5A"));
  char one = 'A';
  {
    const conversion_scope scope{15, ibm};
    MACH_convert_char(&one);
  }
  EXPECT_EQ(one, '\xC1');
  const conversion_scope scope{ibm, 15};
  EXPECT_EQ(MACH_convert_chars(10, text), 10);
  EXPECT_EQ(std::string(text), "Hello, 09!");
}

TEST(Machine, EveryByteSurvivesEbcdicAndBack) {
  std::string all(256, '\0');
  for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<char>(i);
  std::string copy = all;
  {
    const conversion_scope scope{15, ibm};
    MACH_convert_chars(256, copy.data());
  }
  // Without this check a conversion that did nothing would pass the round trip too.
  EXPECT_NE(copy, all);
  const conversion_scope scope{ibm, 15};
  MACH_convert_chars(256, copy.data());
  // All 256 values come back, so no two bytes share a translation.
  EXPECT_EQ(copy, all);
}

TEST(Machine, TakesTheCheckingLevelOnlyFromAnExactValue) {
  MACH_init_module();
  const std::int32_t before = MACH_ask_checking_level();
  // The trailing blank makes the value inexact: the text is returned, but the level stays as it
  // was.
  setenv("NORVU_TEST_CHECKING", "1 ", 1);
  EXPECT_STREQ(MACH_set_checking_from_env("NORVU_TEST_CHECKING"), "1 ");
  EXPECT_EQ(MACH_ask_checking_level(), before);
  setenv("NORVU_TEST_CHECKING", "2", 1);
  MACH_set_checking_from_env("NORVU_TEST_CHECKING");
  EXPECT_EQ(MACH_ask_checking_level(), 2);
  unsetenv("NORVU_TEST_CHECKING");
  // Null tells that the variable is not set.
  EXPECT_EQ(MACH_set_checking_from_env("NORVU_TEST_CHECKING"), nullptr);
  // The test ends by setting level 0, which then holds for whatever runs next in this process.
  setenv("NORVU_TEST_CHECKING", "0", 1);
  MACH_set_checking_from_env("NORVU_TEST_CHECKING");
  unsetenv("NORVU_TEST_CHECKING");
  EXPECT_EQ(MACH_ask_checking_level(), 0);
}

TEST(Machine, DescribesThisMachine) {
  MACH_init_module();
  EXPECT_EQ(MACH_ask_local_machine(), 15);
  EXPECT_STREQ(MACH_ask_short_machine_name(), "ix86wnt");
  EXPECT_STREQ(MACH_ask_machine_description(), "Intel x86/Windows NT");
  EXPECT_GT(MACH_ask_page_size(), 0);
  EXPECT_EQ(MACH_ask_allocation_size(), 65536);
  EXPECT_GT(MACH_ask_physical_memory(), 0);
  EXPECT_EQ(MACH_max_alignment(), 8);
  EXPECT_EQ(MACH_ask_alignment(8), 2);
  EXPECT_EQ(MACH_ask_item_size(8), 8);
  EXPECT_GT(std::string(MACH_ask_username()).size(), 0u);
  // Starting at -1 makes an untouched total or flag fail its check.
  std::int32_t total = -1, available = -1, flag = -1;
  MACH_ask_swap_details(&total, &available, &flag);
  EXPECT_GE(total, 0);
  EXPECT_GE(total, available);
  EXPECT_EQ(flag, 0);
  MACH_convert_dummy();
  // A name of 200 characters is cut to the first 128.
  MACH_set_program_name(std::string(200, 'p').c_str());
  EXPECT_EQ(std::string(MACH_ask_program_name()), std::string(128, 'p'));
}

TEST(Machine, TellsStackAddressesFromOthers) {
  MACH_init_module();
  int local = 0;
  const auto heap = std::make_unique<int>(0);
  // The answer depends on the stack reference taken at start-up, against which this frame's local
  // counts as stack and the heap object does not.
  EXPECT_TRUE(MACH_is_address_on_stack(&local));
  EXPECT_FALSE(MACH_is_address_on_stack(heap.get()));
}

TEST(Machine, HashesAddressesByTheGoldenRatio) {
  // The address is used only as a number. 80 / 8 = 10 is the factor in the hash, whose product
  // wraps at 32 bits before the bounded form takes the remainder. 80 is 5 * 16 but no multiple of
  // 32.
  const auto* address = reinterpret_cast<const void*>(std::uintptr_t{80});
  EXPECT_EQ(MACH_hash_address_unbounded(address), 10u * 0x9E3779B7u);
  EXPECT_EQ(MACH_hash_address(address, 1000), (10u * 0x9E3779B7u) % 1000);
  EXPECT_TRUE(MACH_test_alignment(address, 16));
  EXPECT_FALSE(MACH_test_alignment(address, 32));
}

}  // namespace

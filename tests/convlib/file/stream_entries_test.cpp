/*
 * Checks the typed stream entries against the exact bytes in the file: how many bytes a count
 * moves, how items are turned to big-endian order, and how positions are set. A table joins each
 * reading entry with its writing and skipping partners and sends them all along the same path of
 * write, close, reopen, read, rewind and skip. The expected values for turned items assume that
 * this machine stores the low byte first.
 */
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "convlib/file/cfi_fixture.h"

namespace norvu::test {
namespace {

using StreamEntries = FileInterface;

using read_entry = void (*)(const int*, const int*, void*, int*);
using write_entry = void (*)(const int*, const int*, const void*, int*);
using skip_entry = void (*)(const int*, const int*, int*);

// Returns the status in place of the position when the query fails, so a caller's comparison shows
// the code.
int position_of(int channel) {
  int position = -1, st = 0;
  fm1310a_(&channel, &position, &st);
  return st == 0 ? position : st;
}

// Each row moves `bytes` bytes for a count of 3, whatever the item.
TEST_F(StreamEntries, MoveTheBytesTheirItemSizeGivesAndSkipAsMany) {
  const struct {
    const char* name;
    read_entry read;
    write_entry write;
    // Null for logicals, so the loop tests it before calling.
    skip_entry skip;
    // Usually the count times the item size, such as 3 * 8 = 24 for doubles. The two character
    // rows expect 4 instead, as 3 characters are filled up to an even number.
    int bytes;
  } entries[] = {
      {"characters", fm1100_, fm1200_, fm1300_, 4},
      {"half words of characters", fm1100a_, fm1200a_, fm1300a_, 4},
      {"integers", fm1101_, fm1201_, fm1301_, 12},
      {"doubles", fm1102_, fm1202_, fm1302_, 24},
      {"bytes", fm1103_, fm1203_, fm1303_, 3},
      {"reals", fm1104_, fm1204_, fm1304_, 12},
      {"logicals", fm1106_, fm1206_, nullptr, 12},
      {"16-bit words", fm1107_, fm1207_, fm1307_, 6},
  };
  const int count = 3;
  std::array<char, 32> source{};
  // The largest row moves 24 bytes, which are the distinct letters a to x, so a shifted or swapped
  // byte shows up.
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>('a' + i);
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.name);
    const int channel = open_stream("items", access_code::create);
    ASSERT_GE(channel, 0);
    int st = 1;
    entry.write(&channel, &count, source.data(), &st);
    EXPECT_EQ(st, 0);
    ASSERT_EQ(close(channel), 0);
    EXPECT_EQ(folder.read("items"), std::string(source.data(), entry.bytes));

    const int reading = open_stream("items", access_code::read);
    std::array<char, 32> back{};
    entry.read(&reading, &count, back.data(), &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(std::string(back.data(), entry.bytes), std::string(source.data(), entry.bytes));
    if (entry.skip) {
      int rewind_st = 1;
      // Going back to the start makes the position after the skip equal to the number of bytes
      // skipped.
      fm1320_(&reading, &rewind_st);
      EXPECT_EQ(rewind_st, 0);
      entry.skip(&reading, &count, &st);
      EXPECT_EQ(st, 0);
      EXPECT_EQ(position_of(reading), entry.bytes);
    }
    EXPECT_EQ(close(reading), 0);
    // The rows share one file name, so each has to begin without the file of the row before.
    std::filesystem::remove(folder.path("items"));
  }
}

// The file holds big-endian IEEE items; the caller's array is turned in place before writing.
TEST_F(StreamEntries, TurnItemsBetweenBigEndianFilesAndThisMachine) {
  const int channel = open_stream("turned", access_code::create);
  ASSERT_GE(channel, 0);
  const int one = 1, two = 2;
  std::int32_t integer = 0x01020304;
  std::int16_t word = 0x0506;
  double real = 1.0;
  int st = 1;
  fm1201u_(&channel, &one, &integer, &st);
  EXPECT_EQ(st, 0);
  fm1207u_(&channel, &one, &word, &st);
  fm1202u_(&channel, &one, &real, &st);
  // Integers are handed to the entry for reals, which shows that it only reverses bytes: the bits
  // of -1 would be a NaN if read as a real.
  std::int32_t pair[] = {7, -1};
  std::int32_t logical = 1;
  fm1204u_(&channel, &two, pair, &st);
  fm1206u_(&channel, &one, &logical, &st);
  EXPECT_EQ(st, 0);
  ASSERT_EQ(close(channel), 0);
  // The items lie one after another without padding: the integer at 0, the word at 4, the double
  // at 6, the pair at 14 and the logical at 22.
  const std::string bytes = folder.read("turned");
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x01\x02\x03\x04\x05\x06", 6));
  // The length is given because the literal contains zero bytes, at which the string would
  // otherwise end.
  EXPECT_EQ(bytes.substr(6, 8), std::string("\x3f\xf0\0\0\0\0\0\0", 8));
  EXPECT_EQ(bytes.substr(22), std::string("\0\0\0\1", 4));

  const int reading = open_stream("turned", access_code::read);
  std::int32_t integer_back = 0;
  std::int16_t word_back = 0;
  double real_back = 0;
  std::int32_t pair_back[2] = {}, logical_back = 0;
  // Nothing in the file marks the items, so they must be read with the same types, counts and
  // order as they were written.
  fm1101u_(&reading, &one, &integer_back, &st);
  fm1107u_(&reading, &one, &word_back, &st);
  fm1102u_(&reading, &one, &real_back, &st);
  fm1104u_(&reading, &two, pair_back, &st);
  fm1106u_(&reading, &one, &logical_back, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(integer_back, 0x01020304);
  EXPECT_EQ(word_back, 0x0506);
  EXPECT_EQ(real_back, 1.0);
  EXPECT_EQ(pair_back[0], 7);
  EXPECT_EQ(pair_back[1], -1);
  EXPECT_EQ(logical_back, 1);
  // 0x00000007 with its bytes reversed is 0x07000000. A caller that still needs its values after
  // such a write has to keep a copy.
  EXPECT_EQ(pair[0], 0x07000000) << "the caller's array is turned in place";
  EXPECT_EQ(close(reading), 0);
}

TEST_F(StreamEntries, PositionByBlockAndOffsetAndRefuseAChannelOfAnotherType) {
  folder.write("blocks", std::string(1100, 'x') + "yz");
  const int channel = open_stream("blocks", access_code::read);
  // 2 * 512 + 76 = 1100, which is where "yz" begins after the run of x.
  const int block_offset[] = {2, 76};
  int st = 1;
  fm1311_(&channel, block_offset, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(position_of(channel), 2 * 512 + 76);
  const int two = 2;
  char pair[2] = {};
  fm1103_(&channel, &two, pair, &st);
  EXPECT_EQ(std::string(pair, 2), "yz");

  const counted_spec file = spec("blocks");
  // The same file is opened a second time, now as a block channel, while the stream stays open.
  const int access = access_code::read, type = 0;
  int block_channel = 0;
  fm1020_(&file, &access, &type, &block_channel);
  ASSERT_GE(block_channel, 0);
  // The answers differ by entry: rewinding a block channel is an invalid request, while a stream
  // read treats it as not open.
  fm1320_(&block_channel, &st);
  EXPECT_EQ(st, cfi::invalid_request);
  fm1101_(&block_channel, &two, pair, &st);
  EXPECT_EQ(st, cfi::not_open);
  EXPECT_EQ(close(block_channel), 0);
  EXPECT_EQ(close(channel), 0);
}

}  // namespace
}  // namespace norvu::test

/*
 * Tests stream and block channels through the numbered fm entries, which take their arguments by
 * pointer and report through a status. Small helpers wrap the byte write, read and seek, while the
 * fixture opens and closes channels and gives access to the test folder. Where a test compares the
 * stored file after writing, it closes the channel first, so that everything written has reached
 * the file. The last test mixes the same operations at random and holds the channel against a
 * string in memory.
 */
#include <filesystem>
#include <random>
#include <vector>

#include "convlib/file/cfi_fixture.h"
#include "convlib/file/channels.h"
#include "convlib/file/ud_channels.h"
#include "convlib/storage/storage_manager.h"
#include "convlib/storage/storage_statistics.h"

namespace norvu::test {
namespace {

using StreamChannel = FileInterface;

// The view's size is passed as the count, so the bytes need no terminator and may include zeros.
// Returns 0 on success and a cfi code otherwise.
int write_bytes(int channel, std::string_view bytes) {
  const int n = static_cast<int>(bytes.size());
  int st = 0;
  fm1203_(&channel, &n, bytes.data(), &st);
  return st;
}

// Returns a string of n bytes even when the read fails, so st has to be looked at before the text
// is used.
std::string read_bytes(int channel, int n, int& st) {
  std::string bytes(static_cast<std::size_t>(n), '\0');
  fm1103_(&channel, &n, bytes.data(), &st);
  return bytes;
}

// Positions count bytes from 0: after seek(channel, 3) on "0123456789" the next byte read is '3'.
int seek(int channel, int position) {
  int st = 0;
  fm1311a_(&channel, &position, &st);
  return st;
}

TEST_F(StreamChannel, KeepsExactlyTheBytesWritten) {
  // 10 bytes stay within one 512-byte block, 4096 fill exactly eight, and 5000 fill nine and leave
  // 392 over.
  for (const int size : {10, 4096, 5000}) {
    const std::string name = "f" + std::to_string(size);
    const int channel = open_stream(name, access_code::create);
    ASSERT_GE(channel, 0);
    const std::string bytes(static_cast<std::size_t>(size), 'x');
    EXPECT_EQ(write_bytes(channel, bytes), 0);
    EXPECT_EQ(close(channel), 0);
    EXPECT_EQ(folder.read(name), bytes) << size;
  }
}

TEST_F(StreamChannel, ReadsBackWhatWasJustWrittenAtAnUnalignedPosition) {
  const int channel = open_stream("mixed", access_code::create);
  ASSERT_EQ(write_bytes(channel, "0123456789"), 0);
  // The channel is still open and position 3 lies inside a block, so the read has to see bytes
  // that no close has sent to the file yet.
  ASSERT_EQ(seek(channel, 3), 0);
  int st = 0;
  EXPECT_EQ(read_bytes(channel, 5, st), "34567");
  EXPECT_EQ(st, 0);
  ASSERT_EQ(close(channel), 0);
  EXPECT_EQ(folder.read("mixed"), "0123456789");
}

TEST_F(StreamChannel, EndOfDataIsStickyAndTheRemainderComesThroughTheCountingRead) {
  folder.write("short", "abcdef");
  const int channel = open_stream("short", access_code::read);
  int st = 0;
  EXPECT_EQ(read_bytes(channel, 4, st), "abcd");
  // Two bytes are left, so a request for three fails as a whole. The one-byte request after it
  // would fit, but the end status stays in force.
  read_bytes(channel, 3, st);
  EXPECT_EQ(st, cfi::end_of_file);
  read_bytes(channel, 1, st);
  EXPECT_EQ(st, cfi::end_of_file) << "sticky";

  std::string rest(8, '\0');
  const int n = 8;
  // This entry puts the number of bytes into st and works in spite of the earlier end status. It
  // gets "ef", which shows that the failed reads consumed nothing; with nothing left it reports
  // the end as well.
  fm1109_(&channel, &n, rest.data(), &st);
  EXPECT_EQ(st, 2);
  EXPECT_EQ(rest.substr(0, 2), "ef");
  fm1109_(&channel, &n, rest.data(), &st);
  EXPECT_EQ(st, cfi::end_of_file);
}

TEST_F(StreamChannel, BlockChannelsWriteShortBlocksWhereTheyAreAddressed) {
  const counted_spec file = spec("blocks");
  const int access = access_code::create, type = 0;
  int channel = 0;
  fm1020_(&file, &access, &type, &channel);
  ASSERT_GE(channel, 0);
  const std::string first(100, 'a'), second(100, 'b');
  const int n = 100;
  int st = 0;
  // Blocks are numbered from 0, and block 1 begins at byte 512 although block 0 was given only 100
  // bytes.
  for (const auto& [block, bytes] : {std::pair{0, &first}, std::pair{1, &second}}) {
    fm1220_(&channel, &block, &n, bytes->data(), &st);
    EXPECT_EQ(st, 0);
  }
  std::string back(100, '\0');
  const int one = 1;
  fm1120_(&channel, &one, &n, back.data(), &st);
  // A block read reports its byte count here, where a block write reports 0.
  EXPECT_EQ(st, 100);
  EXPECT_EQ(back, second);
  ASSERT_EQ(close(channel), 0);
  const std::string stored = folder.read("blocks");
  // 512 bytes up to the second block and its 100 bytes make 612. What fills bytes 100 to 511 is
  // not checked.
  ASSERT_EQ(stored.size(), 612u);
  EXPECT_EQ(stored.substr(0, 100), first);
  EXPECT_EQ(stored.substr(512), second);
}

TEST_F(StreamChannel, RefusesChannelsThatAreNotOpenStreams) {
  // Opens a channel that is in use but is no stream. The entry returns the channel number or a
  // failure code through its last argument.
  const int text_channel = [&] {
    const counted_spec file = spec("lines");
    const int access = access_code::create, type = 0;
    int st = 0;
    fm1010_(&file, &access, &type, &st);
    return st;
  }();
  ASSERT_GE(text_channel, 0);
  // The first three numbers name no open channel and the last names one of another kind; reading,
  // writing and skipping give the same answer for all four.
  for (const int channel : {-1, 20, 1000, text_channel}) {
    int st = 0;
    read_bytes(channel, 4, st);
    EXPECT_EQ(st, cfi::not_open) << channel;
    EXPECT_EQ(write_bytes(channel, "abcd"), cfi::not_open) << channel;
    const int n = 4;
    fm1303_(&channel, &n, &st);
    EXPECT_EQ(st, cfi::not_open) << channel;
  }
}

TEST_F(StreamChannel, RefusesAWriteToAChannelOpenedForReading) {
  folder.write("kept", "abcdef");
  const int channel = open_stream("kept", access_code::read);
  ASSERT_GE(channel, 0);
  // A refused write must leave no trace: the position is still 0, so all six bytes can be read,
  // and unlike the end of data this error is not sticky.
  EXPECT_EQ(write_bytes(channel, "xy"), cfi::open_for_read);
  int st = 0;
  EXPECT_EQ(read_bytes(channel, 6, st), "abcdef");
  EXPECT_EQ(st, 0);
  EXPECT_EQ(close(channel), 0);
  EXPECT_EQ(folder.read("kept"), "abcdef");
}

TEST_F(StreamChannel, ControlBlocksAreKeptInPersistentStorageWhileTheChannelIsOpen) {
  // Asks the storage manager for its own figure, so the difference between two calls is the net
  // growth of the persistent area.
  const auto persistent_bytes = [] {
    sm_statistics figures{};
    SM_ask_area_statistics(sm_persistent_area, &figures);
    return static_cast<std::size_t>(figures.persistent.bytes_in_use);
  };
  folder.write("watched", "abc");
  ASSERT_EQ(close(open_stream("watched", access_code::read)), 0);  // settings are looked up once

  const std::size_t before = persistent_bytes();
  const int channel = open_stream("watched", access_code::read);
  ASSERT_GE(channel, 0);
  // A lower bound, which leaves room for anything else an open channel keeps.
  EXPECT_GE(persistent_bytes() - before, sizeof(fm_fcb) + sizeof(udfcb));
  ASSERT_EQ(close(channel), 0);
  // Here equality is required: closing has to give back all that opening took.
  EXPECT_EQ(persistent_bytes(), before);
}

TEST_F(StreamChannel, AcceptsBufferSizesUpTo7680AndExactly8192OnlyBeforeTheFirstTransfer) {
  // One unit is 512 bytes, so 15 units are 7680 bytes and 16 are 8192. 17 units and 0 units are
  // refused.
  const struct {
    int units;
    int status;
  } cases[] = {
      {1, 0}, {14, 0}, {15, 0}, {16, 0}, {17, cfi::bad_parameter}, {0, cfi::bad_parameter}};
  for (const auto& row : cases) {
    const int channel = open_stream("buffer" + std::to_string(row.units), access_code::create);
    // Starting at 1 means that an expected 0 must come from the call.
    int st = 1;
    fm1430_(&channel, &row.units, &st);
    EXPECT_EQ(st, row.status) << row.units;
    close(channel);
  }
  const int channel = open_stream("late", access_code::create);
  // Once bytes have moved the buffer size is fixed, so 2 units are refused below although that
  // size is within the range.
  ASSERT_EQ(write_bytes(channel, std::string(600, 'z')), 0);
  const int units = 2;
  int st = 0;
  fm1430_(&channel, &units, &st);
  EXPECT_EQ(st, cfi::invalid_request);
}

TEST_F(StreamChannel, TheTwentyFirstOpenFindsNoChannel) {
  std::vector<int> channels;
  for (int i = 0; i < cfi_channel_count; ++i) {
    channels.push_back(open_stream("many" + std::to_string(i), access_code::create));
    ASSERT_GE(channels.back(), 0);
  }
  // The channels in the list are deliberately still open, so no number is free and a negative code
  // comes back in place of a channel.
  EXPECT_EQ(open_stream("one-more", access_code::create), cfi::too_many_open);
}

TEST_F(StreamChannel, RefusesFilesBeyondThirtyTwoBitPositions) {
  const std::string path = folder.write("huge", "");
  // 2^31 bytes is one more than 2147483647, the largest signed 32-bit value.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 31);
  EXPECT_EQ(open_stream("huge", access_code::read), cfi::disk_full);
  // This leaves room for a single byte: appending "x" brings the size to 2147483647, and "y" would
  // take it past the limit.
  std::filesystem::resize_file(path, (std::uintmax_t{1} << 31) - 2);
  const int channel = open_stream("huge", access_code::append);
  ASSERT_GE(channel, 0);
  EXPECT_EQ(write_bytes(channel, "x"), 0);
  EXPECT_EQ(write_bytes(channel, "y"), cfi::disk_full);
}

TEST_F(StreamChannel, SeekingPastTheEndFails) {
  folder.write("ten", "0123456789");
  const int channel = open_stream("ten", access_code::update);
  // Position 11 is one past the end of ten bytes. Position 10 is the end itself and valid, but it
  // is refused until the status has been cleared.
  EXPECT_EQ(seek(channel, 11), cfi::unexpected_end);
  EXPECT_EQ(seek(channel, 10), cfi::unexpected_end) << "sticky";
  // Setting option 5 to 0 clears the sticky status, after which the same seek succeeds.
  const int option = 5, value = 0;
  int st = 1;
  fm1441_(&channel, &option, &value, &st);
  EXPECT_EQ(seek(channel, 10), 0);
}

/// Random writes, seeks, skips and reads on an update stream, against a copy in memory.
TEST_F(StreamChannel, MatchesAnInMemoryCopyUnderRandomOperations) {
  // The fixed seed lets a failure reported by round and step be reproduced with the same build.
  std::mt19937 random{20261229};
  for (int round = 0; round < 12; ++round) {
    const std::string name = "model" + std::to_string(round);
    // The starting size runs from 0 to 8999, so empty files are possible.
    std::string model(static_cast<std::size_t>(random() % 9000), '\0');
    for (char& c : model) c = static_cast<char>('a' + random() % 26);
    folder.write(name, model);

    const int channel = open_stream(name, access_code::update);
    ASSERT_GE(channel, 0);
    // Rounds 1, 4, 7 and 10 use a buffer of 1 to 15 units. It has to be set here, before the first
    // transfer.
    if (round % 3 == 1) {
      const int units = 1 + static_cast<int>(random() % 15);
      int st = 0;
      fm1430_(&channel, &units, &st);
      ASSERT_EQ(st, 0);
    }
    // Rounds 2, 6 and 10 run with option 12 set to 1, and the expected results stay the same.
    // Round 10 combines it with a changed buffer.
    if (round % 4 == 2) {
      const int option = 12, value = 1;
      int st = 0;
      fm1441_(&channel, &option, &value, &st);
    }
    std::size_t position = 0;
    for (int step = 0; step < 400; ++step) {
      // About one step in four may move up to 2999 bytes and the others up to 699, so transfers
      // fall both inside a block and across several. A length of 0 also occurs.
      const int n = static_cast<int>(random() % (random() % 4 == 0 ? 3000 : 700));
      switch (random() % 4) {
        case 0: {
          std::string bytes(static_cast<std::size_t>(n), '\0');
          for (char& c : bytes) c = static_cast<char>('A' + random() % 26);
          // Odd offsets into the source send whole blocks through the buffer too.
          const std::string source = (random() % 2 == 0 ? "" : "#") + bytes;
          const int written = [&] {
            const int channel_copy = channel;
            int st = 0;
            // The difference of the sizes is 0 or 1 and steps over the '#' when there is one.
            fm1203_(&channel_copy, &n, source.data() + (source.size() - bytes.size()), &st);
            return st;
          }();
          ASSERT_EQ(written, 0);
          // Writing beyond the end lengthens the file, while writing inside it replaces bytes and
          // never shortens it.
          if (model.size() < position + bytes.size()) model.resize(position + bytes.size());
          model.replace(position, bytes.size(), bytes);
          position += bytes.size();
          break;
        }
        case 1: {
          // Adding 1 makes the end itself a possible target and avoids a remainder by zero when
          // the file is empty.
          const int target = static_cast<int>(random() % (model.size() + 1));
          ASSERT_EQ(seek(channel, target), 0);
          position = static_cast<std::size_t>(target);
          break;
        }
        case 2: {
          int st = 0;
          // The request is cut to what is left, because one byte too many would set the sticky end
          // status and spoil the steps that follow.
          const int wanted = static_cast<int>(std::min<std::size_t>(n, model.size() - position));
          // The spare byte allows the destination to start at offset 0 or 1, which varies its
          // alignment.
          std::string got(static_cast<std::size_t>(wanted) + 1, '\0');
          char* into = got.data() + (random() % 2);
          fm1103_(&channel, &wanted, into, &st);
          ASSERT_EQ(st, 0);
          ASSERT_EQ(std::string(into, static_cast<std::size_t>(wanted)),
                    model.substr(position, wanted))
              << "round " << round << " step " << step;
          position += static_cast<std::size_t>(wanted);
          break;
        }
        default: {
          // The entry answers with a block and an offset in it: position 1300 comes back as {2,
          // 276}, since 2 * 512 + 276 = 1300.
          int at[2] = {0, 0};
          int st = 0;
          fm1310_(&channel, at, &st);
          ASSERT_EQ(static_cast<std::size_t>(at[0] * 512 + at[1]), position);
        }
      }
    }
    ASSERT_EQ(close(channel), 0);
    // Comparing the whole file also catches damage in places that no read has visited.
    ASSERT_EQ(folder.read(name), model) << "round " << round;
  }
}

}  // namespace
}  // namespace norvu::test

// The packet codec as hosts see it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "channel/wire/assembly.h"
#include "channel/wire/outgoing.h"

using namespace norvu;

namespace {

// Makes packet k of n. The bytes not set here are zero, so a test sees just the header it asked
// for.
con_packet packet_of(int k, int n, int code) {
  con_packet packet{};
  packet[con_byte::number] = static_cast<std::uint8_t>(k);
  packet[con_byte::count] = static_cast<std::uint8_t>(n);
  packet[con_byte::code] = static_cast<std::uint8_t>(code);
  return packet;
}

// Joins the packets end to end, the way a receiver holds them, so that tests read back what was
// really built.
con_message message_of(const con_outgoing& out) {
  byte_buffer bytes;
  for (const con_packet& packet : out.packets())
    bytes.insert(bytes.end(), packet.begin(), packet.end());
  return con_message{std::move(bytes)};
}

TEST(Wire, TextsTakeOnePacketMoreThanTheirFullChunks) {
  struct text_case {
    std::size_t length;
    int packets;
  };
  // A packet holds 16 bytes of text and the terminator needs a place too, which gives length / 16
  // + 1 packets: 15 fits in one, 16 takes two. The last case, 4063, needs 254; with the head
  // packet that is 255, the most a one-byte count can tell.
  for (const text_case& sample : {text_case{0, 1}, {15, 1}, {16, 2}, {511, 32}, {4063, 254}}) {
    const std::string text(sample.length, 'x');
    con_outgoing out{con_op::return_val};
    out.add_text(text);
    EXPECT_EQ(out.size(), 1 + sample.packets) << sample.length;
    const con_message message = message_of(out);
    const con_text read = con_read_text(message, 2);
    EXPECT_EQ(read.text, text);
    EXPECT_EQ(read.packets, sample.packets);
    EXPECT_EQ(message.u8(con_byte::count), 1 + sample.packets);
  }
}

TEST(Wire, ALongTextIsCutToWhatTheCountAllows) {
  con_outgoing out{con_op::get_val};
  out.add_text(std::string(5000, 'y'));
  EXPECT_EQ(out.size(), 255);
  // Of the 255 packets 254 carry text: 254 * 16 - 1 = 4063 characters, with one byte kept for the
  // terminator.
  EXPECT_EQ(con_read_text(message_of(out), 2).text, std::string(4063, 'y'));
}

TEST(Wire, ATextReadStopsAtTheFirstPacketThatIsNotText) {
  byte_buffer bytes;
  for (int k = 1; k <= 3; ++k) {
    con_packet packet = packet_of(k, 3, k == 1 ? 21 : con_kind_str);
    // Every text byte is filled, so no terminator stops the reader and it must stop at the end of
    // the message: two packets of 16 give 32 characters.
    for (std::size_t i = 4; i < 20; ++i) packet[i] = 'a';
    bytes.insert(bytes.end(), packet.begin(), packet.end());
  }
  const con_message unterminated{bytes};
  EXPECT_EQ(con_read_text(unterminated, 2).text, std::string(32, 'a'));
  // Packet 1 is of another kind, so nothing is read; packet 9 does not exist and gives an empty
  // text.
  EXPECT_EQ(con_read_text(unterminated, 1).packets, 0);
  EXPECT_EQ(con_read_text(unterminated, 9).text, "");
}

TEST(Wire, RangesKeepTheirFlagsAndComeOutNormalised) {
  con_outgoing out{con_op::range_ack};
  // The corners are sent in reverse, D9 before B2. The flag belongs to row 9 and must move with it
  // when the corners are put in order, hence D$9.
  out.put_u16(4, 9).put_u16(6, 3).put_u16(8, 2).put_u16(10, 1).put_u8(
      12, range_flag::first_row_absolute);
  const packed_range range = con_read_range(message_of(out), 4);
  EXPECT_EQ(range_to_text(range), "B2..D$9");

  con_outgoing off_sheet{con_op::range_ack};
  off_sheet.put_u16(4, 1).put_u16(6, 0).put_u16(8, 0xffff).put_u16(10, 5000);
  EXPECT_FALSE(con_read_range(message_of(off_sheet), 4).valid());

  // Writing the range out again must keep the flags as well as the corners.
  con_outgoing back{con_op::range_ack};
  back.put_range(4, range);
  EXPECT_EQ(con_read_range(message_of(back), 4), range);
}

TEST(Wire, DoublesTravelBitForBit) {
  const double quiet_nan = std::bit_cast<double>(std::uint64_t{0x7ff8'0000'dead'beef});
  for (double value : {0.0, -0.0, 1.5, std::numeric_limits<double>::max(), quiet_nan}) {
    con_outgoing out{con_op::return_val};
    out.put_double(4, value);
    // Bits are compared because values would mislead: a NaN differs from itself, and -0.0 equals
    // 0.0.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(message_of(out).f64(4)),
              std::bit_cast<std::uint64_t>(value));
  }
}

TEST(Wire, MissingFieldsReadAsZero) {
  // A single packet full of 0xff shows the difference: fields of packets 2 and 3 read as zero, not
  // as whatever lies past the end, while a field that is there reads as -1.
  const con_message one{byte_buffer(20, 0xff)};
  EXPECT_EQ(one.u32(con_at(2, 4)), 0U);
  EXPECT_EQ(one.f64(con_at(3, 12)), 0.0);
  EXPECT_EQ(one.i16(4), -1);
}

TEST(Assembly, OnlyCompleteMessagesInOrderLeave) {
  con_assembly assembly;
  using outcome = con_assembly::outcome;
  // Packets are numbered from 1 to n, so number 0, a count of 0 and a number above its count are
  // all dropped.
  EXPECT_EQ(assembly.file(packet_of(0, 1, 22)), outcome::dropped);
  EXPECT_EQ(assembly.file(packet_of(1, 0, 22)), outcome::dropped);
  EXPECT_EQ(assembly.file(packet_of(3, 2, 22)), outcome::dropped);
  EXPECT_EQ(assembly.file(packet_of(2, 2, 22)), outcome::dropped);  // nothing to continue

  // In each of the next three cases the bad continuation also throws away the message begun before
  // it, so nothing is pending and the following case starts afresh.
  EXPECT_EQ(assembly.file(packet_of(1, 3, 29)), outcome::partial);
  EXPECT_EQ(assembly.file(packet_of(3, 3, 40)), outcome::dropped);  // skips packet 2
  EXPECT_FALSE(assembly.pending());

  EXPECT_EQ(assembly.file(packet_of(1, 2, 29)), outcome::partial);
  EXPECT_EQ(assembly.file(packet_of(2, 3, 40)), outcome::dropped);  // another n
  EXPECT_FALSE(assembly.pending());

  EXPECT_EQ(assembly.file(packet_of(1, 2, 29)), outcome::partial);
  EXPECT_EQ(assembly.file(packet_of(3, 2, 40)), outcome::dropped);  // beyond its n
  EXPECT_FALSE(assembly.pending());

  EXPECT_EQ(assembly.file(packet_of(1, 2, 29)), outcome::partial);
  // A new first packet replaces the unfinished message and is reported as an overlap. As it is 1
  // of 1, it can be taken at once.
  EXPECT_EQ(assembly.file(packet_of(1, 1, 22)), outcome::overlap);
  EXPECT_TRUE(assembly.complete());
  EXPECT_EQ(assembly.take().code(), 22);

  EXPECT_EQ(assembly.file(packet_of(1, 2, 29)), outcome::partial);
  EXPECT_EQ(assembly.file(packet_of(2, 2, 40)), outcome::complete);
  // Taking the message empties the assembly.
  const con_message message = assembly.take();
  EXPECT_EQ(message.packets(), 2);
  EXPECT_EQ(message.kind(2), 40);
  EXPECT_FALSE(assembly.pending());
}

}  // namespace

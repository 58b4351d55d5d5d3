// Whatever a client sends, the program goes on answering, and changes no cell it was not told to.

#include "host_fixture.h"

using namespace norvu;

namespace {

using namespace test;

using BadPackets = host_fixture;

host_packet raw(int channel, int k, int n, int code) {
  host_packet packet{};
  packet[0] = static_cast<std::uint8_t>(channel);
  packet[1] = static_cast<std::uint8_t>(k);
  packet[2] = static_cast<std::uint8_t>(n);
  packet[3] = static_cast<std::uint8_t>(code);
  return packet;
}

/// A PutVal of 99 to A2 in one packet with the given k and n.
host_packet stray_store(int channel, int k, int n) {
  host_packet packet = raw(channel, k, n, put_val);
  packet[4] = 2;
  packet[15] = 0x40;  // 99.0 is 0x4058c00000000000
  packet[14] = 0xc0;
  packet[13] = 0x58;
  return packet;
}

TEST_F(BadPackets, MisnumberedAndUnfinishedMessagesAreDropped) {
  auto& norvu = start_accepting();
  test_host& host = connect();
  host.put_val(1, 0, 1);
  const int channel = host.channel();

  host.send_packet(stray_store(channel, 0, 1));
  host.send_packet(stray_store(channel, 2, 1));
  host.send_packet(stray_store(channel, 1, 0));
  host.send_packet(stray_store(channel, 2, 2));  // continues nothing

  // An unfinished PutFormula, interrupted by another message, is not served.
  host_message formula{put_formula};
  formula.u16(4, 3).u16(6, 0).text("=1+2+3+4+5+6+7+8+9");
  host_packet first = formula.packets[0];
  first[0] = static_cast<std::uint8_t>(channel);
  first[1] = 1;
  first[2] = static_cast<std::uint8_t>(formula.size());
  host.send_packet(first);
  host.barrier();
  // A packet after the one missing is not filed either.
  host.send_packet(first);
  host_packet third = formula.packets[2];
  third[0] = static_cast<std::uint8_t>(channel);
  third[1] = 3;
  third[2] = static_cast<std::uint8_t>(formula.size());
  host.send_packet(third);
  host.barrier();
  // Nor is one that a packet numbered beyond its own count interrupted.
  host.send_packet(first);
  host.send_packet(stray_store(channel, 3, 2));
  for (int k = 2; k <= formula.size(); ++k) {
    host_packet next = formula.packets[static_cast<std::size_t>(k - 1)];
    next[0] = static_cast<std::uint8_t>(channel);
    next[1] = static_cast<std::uint8_t>(k);
    next[2] = static_cast<std::uint8_t>(formula.size());
    host.send_packet(next);
  }
  host.barrier();

  EXPECT_EQ(host.get_val(2, 0).u8(12), 0U);
  EXPECT_EQ(host.get_val(3, 0).u8(12), 0U);
  EXPECT_EQ(host.get_val(1, 0).f64(4), 1.0);
  EXPECT_EQ(norvu.process().errors().find("message overlap!") != std::string::npos, true);
}

TEST_F(BadPackets, ClosedChannelsAndUnknownCodesChangeNothing) {
  start_accepting();
  test_host& host = connect();
  test_host& other = stranger();
  other.send_to(host.find_sheet(), 7, host_message{put_val}.u16(4, 1).f64(8, 5));
  other.send_to(host.find_sheet(), 0, host_message{put_val}.u16(4, 1).f64(8, 5));
  for (const int code : {1, 5, 40, 112, 128, 255}) {
    host.send(host_message{code}.u16(4, 1).f64(8, 5));
  }
  host.send(cell_request(get_val, -1, 0));
  const host_message off_sheet = host.receive().value_or(host_message{});
  EXPECT_EQ(off_sheet.code(), return_val);
  EXPECT_EQ(off_sheet.u8(12), 0U);
  EXPECT_EQ(host.get_val(1, 0).u8(12), 0U);
  EXPECT_TRUE(host.quiet());
}

TEST_F(BadPackets, TheLongestTextsAreServed) {
  start_accepting();
  test_host& host = connect();
  const std::string longest(4063, 'z');
  host.send(host_message{put_str}.u16(4, 1).u16(6, 0).text(longest));
  host.send(host_message{put_formula}.u16(4, 2).u16(6, 0).text("=" + longest));
  host.send(host_message{put_formula}.u16(4, 3).u16(6, 0).text("=\"" + longest + "\""));
  const host_message label = host.get_val(1, 0);
  EXPECT_EQ(label.u8(12), 2U);
  EXPECT_EQ(label.text_from(2), longest.substr(0, 511));
  EXPECT_EQ(host.get_val(2, 0).u8(12), 0U);
  host.put_val(4, 0, 1);
  EXPECT_EQ(host.get_val(4, 0).f64(4), 1.0);
}

}  // namespace

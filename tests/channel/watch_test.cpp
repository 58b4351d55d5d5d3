// Watched ranges and window actions, without a display.

#include "channel/connections/watches.h"
#include "channel_fixture.h"
#include "ui/window/host_port.h"

using namespace norvu;

namespace {

using Watches = test::channel_fixture;

TEST_F(Watches, EachWatchingChannelHearsOncePerDistinctPart) {
  const packed_range block = test::range("A1..B4");
  range_watch_add(sheet, 1, block, 1);
  range_watch_add(sheet, 1, test::range("A1..B2"), 1);
  range_watch_add(sheet, 2, test::range("A1..A9"), 1);  // another event only
  // One call-back for each notice the test expects: one from the first change and two from the
  // second.
  for (int i = 0; i < 3; ++i) queue(con_outgoing{con_op::client_call_back});
  con_range_watch_notify(sheet, 1, test::range("A1..A2"));
  const std::vector<int> one{con_code(con_op::rng_action_notify)};
  EXPECT_EQ(sent_codes(), one);  // both watches meet it in A1..A2

  wire.sent.clear();
  con_range_watch_notify(sheet, 1, test::range("B2..B3"));
  EXPECT_EQ(sent_codes().size(), 2U);  // B2..B3 and B2
  // Leaves the watch on A1..B2 and the one for the other event.
  range_watch_remove(sheet, 1, block, 1);
  EXPECT_EQ(range_watches(sheet).size(), 2U);
}

TEST_F(Watches, DeletedRowsTakeTheWatchUpAndAreNamedAsABand) {
  range_watch_add(sheet, 8, test::range("A5..B9"), 1);
  queue(con_outgoing{con_op::client_call_back});
  // Deleting rows 2 and 3 moves rows 4 on up by two.
  con_range_watch_notify_shift(sheet, 32, test::range("A4..FAN32767"), test::range("A2..FAN32767"));
  ASSERT_EQ(wire.sent.size(), 1U);
  const con_packet& notice = wire.sent.front().packet;
  EXPECT_EQ(notice[con_byte::code], con_code(con_op::rng_action_notify));
  EXPECT_EQ(notice[4], 32);
  EXPECT_EQ(msg_get_u16(notice, 6), 2);
  EXPECT_EQ(msg_get_u16(notice, 8), 0);
  EXPECT_EQ(msg_get_u16(notice, 10), 3);
  EXPECT_EQ(msg_get_u16(notice, 12), 4095);
  // The watch follows its cells: rows 5 to 9 become 3 to 7.
  EXPECT_EQ(range_to_text(range_watches(sheet).front().range), "A3..B7");
}

TEST_F(Watches, PacketsAreFiledByTheLowSixBitsOfTheirChannel) {
  std::vector<con_packet> packets = get_val(1, 0).packets();
  // 65 is 64 + 1, so its low six bits give channel 1.
  packets.front()[con_byte::receiver] = 65;
  nv_process_packet(packets.front());
  ASSERT_EQ(wire.sent.size(), 1U);
  EXPECT_EQ(wire.sent.front().packet[con_byte::code], con_code(con_op::return_val));
  EXPECT_EQ(wire.sent.front().packet[con_byte::receiver], 3);
}

TEST_F(Watches, GraphPicksAreWantedWhileAHostKeepsAskingForThem) {
  const auto ask = [&](int add) {
    file(std::move(con_outgoing{con_op::action_notify}.put_u8(4, 32).put_u8(5, add)));
  };
  // Asking twice and withdrawing once ends the wish, so requests are not counted. Closing the
  // channel ends it as well, without a withdrawal.
  ask(1);
  ask(1);
  EXPECT_TRUE(hosts().watches_graph_picks());
  ask(0);
  EXPECT_FALSE(hosts().watches_graph_picks());
  ask(1);
  con_close(1);
  EXPECT_FALSE(hosts().watches_graph_picks());
}

}  // namespace

// Requests served while the sheet waits for a host, without a display.

#include "channel/channel_ports.h"
#include "channel/connections/connections.h"
#include "channel/connections/host_calls.h"
#include "channel/connections/watches.h"
#include "channel/wire/outgoing.h"
#include "engine/formula/evaluator.h"
#include "support/recording_transport.h"
#include "support/sheet_fixture.h"

namespace {

constexpr peer_window host_window = 0x4000;

class Dispatch : public test::sheet_fixture {
 protected:
  Dispatch() {
    channel_connect_ports();
    con_reset(false);
    con_outgoing request{con_op::con_req};
    request.put_u32(4, host_window).put_u8(8, 3).put_text(9, "unit", 4);
    file(request, 0);
    con_channel(1).sheet = sheet;
    wire.sent.clear();
  }
  ~Dispatch() override {
    for (int channel = 1; channel < con_channel_count; ++channel) {
      if (con_channel(channel).open()) con_close(channel);
    }
  }

  static std::vector<con_packet> packets_of(const con_outgoing& message, int channel) {
    std::vector<con_packet> packets = message.packets();
    for (con_packet& packet : packets)
      packet[con_byte::receiver] = static_cast<std::uint8_t>(channel);
    return packets;
  }
  /// Serves the message now, as the main loop does.
  static void file(const con_outgoing& message, int channel = 1) {
    for (const con_packet& packet : packets_of(message, channel)) nv_process_packet(packet);
  }
  /// Leaves it for the next wait.
  void queue(const con_outgoing& message, int channel = 1) {
    for (const con_packet& packet : packets_of(message, channel)) wire.incoming.push_back(packet);
  }
  /// The codes of the messages sent since the last look.
  std::vector<int> sent_codes() {
    std::vector<int> codes;
    for (const auto& sent : wire.sent) {
      if (sent.packet[con_byte::number] == 1) codes.push_back(sent.packet[con_byte::code]);
    }
    return codes;
  }

  static con_outgoing get_val(int row, int col) {
    return std::move(con_outgoing{con_op::get_val}.put_u16(4, row).put_u16(6, col));
  }

  test::recording_transport wire;
};

TEST_F(Dispatch, AHostIsServedWhileItsFunctionIsAwaited) {
  con_outgoing install{con_op::fn_install};
  file(install.put_u32(4, 5).add_text("LATE"));
  enter("A1", "=3");
  queue(get_val(1, 0));
  con_outgoing answer{con_op::arg_v};
  queue(answer.put_u8(13, 3).put_double(4, 42));

  enter("B1", "=@LATE(1)");
  EXPECT_EQ(number("B1"), 42.0);
  const std::vector<int> expected{con_code(con_op::ext_function), con_code(con_op::return_val)};
  EXPECT_EQ(sent_codes(), expected);
}

TEST_F(Dispatch, AConCloseInsideAWaitEndsItAsLost) {
  file(std::move(con_outgoing{con_op::fn_install}.put_u32(4, 5).add_text("LATE")));
  queue(con_outgoing{con_op::con_close});
  queue(std::move(con_outgoing{con_op::arg_v}.put_u8(13, 3).put_double(4, 42)));
  enter("B1", "=@LATE(1)");
  EXPECT_EQ(shown("B1"), "Error - @LATE, remote function error");
  EXPECT_EQ(screen.message_line, "Cell B1: Error - @LATE, LATE -- remote connection lost");
  EXPECT_FALSE(con_channel(1).open());
}

TEST_F(Dispatch, ArgumentsThatDoNotFitInAMessageFailTheCall) {
  file(std::move(con_outgoing{con_op::fn_install}.put_u32(4, 5).add_text("LATE")));
  const std::string long_text = "@REPEAT(\"x\",500)";
  std::string call = "=@LATE(" + long_text;
  for (int i = 1; i < 9; ++i) call += "," + long_text;
  enter("B1", call + ")");
  EXPECT_EQ(shown("B1"), "Error - @LATE, remote function error");
  EXPECT_TRUE(sent_codes().empty());
}

TEST_F(Dispatch, ReportsDuringARequestAreRecordedNotShown) {
  con_outgoing bad{con_op::put_formula};
  file(bad.put_u16(4, 1).put_u16(6, 0).add_text("=1+"));
  con_outgoing good{con_op::put_formula};
  file(good.put_u16(4, 1).put_u16(6, 0).add_text("=1+1"));
  file(std::move(con_outgoing{con_op::put_formula}.put_u16(4, 1).put_u16(6, 0).add_text("=(")));
  EXPECT_EQ(number("A1"), 2.0);  // a formula that does not parse leaves the cell
  EXPECT_TRUE(screen.dialogs.empty());
  EXPECT_EQ(screen.bells, 0);
}

TEST_F(Dispatch, TaggedStoresKeepTheHostsTextWhole) {
  file(std::move(con_outgoing{con_op::fn_install}.put_u32(4, 5).add_text("TAG")));
  con_outgoing tagged{con_op::put_tagged_str};
  queue(tagged.put_u16(4, 5).put_u16(6, 0).add_text("say \"hi\" \\n\")+1"));
  queue(std::move(con_outgoing{con_op::arg_v}.put_u8(13, 3).put_double(4, 1)));
  enter("B1", "=@TAG(1)");
  EXPECT_EQ(shown("A5"), "say \"hi\" \\n\")+1");

  con_outgoing untagged{con_op::put_tagged};
  file(untagged.put_u16(4, 6).put_u16(6, 0).put_double(8, 7.5));
  EXPECT_EQ(input("A6"), "=7.5");
}

TEST_F(Dispatch, EachWatchingChannelHearsOncePerDistinctPart) {
  const packed_range block = test::range("A1..B4");
  range_watch_add(sheet, 1, block, 1);
  range_watch_add(sheet, 1, test::range("A1..B2"), 1);
  range_watch_add(sheet, 2, test::range("A1..A9"), 1);  // another event only
  for (int i = 0; i < 3; ++i) queue(con_outgoing{con_op::client_call_back});
  con_range_watch_notify(sheet, 1, test::range("A1..A2"));
  const std::vector<int> one{con_code(con_op::rng_action_notify)};
  EXPECT_EQ(sent_codes(), one);  // both watches meet it in A1..A2

  wire.sent.clear();
  con_range_watch_notify(sheet, 1, test::range("B2..B3"));
  EXPECT_EQ(sent_codes().size(), 2U);  // B2..B3 and B2
  range_watch_remove(sheet, 1, block, 1);
  EXPECT_EQ(range_watches(sheet).size(), 2U);
}

}  // namespace

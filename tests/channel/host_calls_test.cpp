// The sheet calls hosts: their @functions, and notices of watched ranges.

#include "host_fixture.h"

using namespace norvu;

namespace {

using namespace test;

using HostCalls = host_fixture;

// The 7 and the 99 are handed back with each call, at 4 and at 14, so the host can tell which
// function is meant.
void install_twice(test_host& host) {
  host.send(host_message{fn_install}.u32(4, 7).u32(8, 99).text("TWICE"));
}

TEST_F(HostCalls, AHostServesAnAtFunctionAndMayReadTheSheetMeanwhile) {
  auto& norvu = start_accepting();
  test_host& host = connect();
  norvu.enter("A1", "4");
  // Entered before any host has installed TWICE, so the cell first holds the error. Installing the
  // function and evaluating the cell again replaces it.
  norvu.enter("B1", "=@TWICE(A1)");
  EXPECT_EQ(host.get_val(1, 1).u8(12), 3U);
  EXPECT_EQ(host.ask(cell_request(get_string, 1, 1)).text_from(2),
            "Error - @TWICE, function not installed");

  install_twice(host);
  // Sent rather than asked, since the next message to this host is the function call and
  // return_eval comes only after its answer.
  host.send(cell_request(evaluate_cell, 1, 1));
  const std::optional<host_message> call = host.receive();
  ASSERT_TRUE(call);
  ASSERT_EQ(call->code(), ext_function);
  EXPECT_EQ(call->u32(4), 7U);
  EXPECT_EQ(call->u16(8), 1U);
  EXPECT_EQ(call->u16(10), 1U);
  EXPECT_EQ(call->u8(12) & 0x40, 0x40U);  // for a host's EvaluateCell
  EXPECT_EQ(call->u8(13), 1U);
  EXPECT_EQ(call->u32(14), 99U);
  ASSERT_EQ(call->size(), 2);
  EXPECT_EQ(call->u8(at(2, 13)), 1U);  // a cell reference
  // The argument travels as the reference A1, row 1 and column 0, and not as its value. The host
  // has to read the cell itself.
  EXPECT_EQ(call->u16(at(2, 4)), 1U);
  EXPECT_EQ(call->u16(at(2, 6)), 0U);

  // This read is served while the evaluation still waits for the function's answer. It yields 4,
  // so the host answers 8.
  const double a1 = host.get_val(1, 0).f64(4);
  // The 3 at 13 marks a number held at 4; a 0 there marks an error whose text follows, as in
  // recalculate_failing_twice.
  host.send(host_message{arg_v}.u8(13, 3).f64(4, 2 * a1));
  const std::optional<host_message> done = host.receive();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->code(), return_eval);
  EXPECT_EQ(done->f64(4), 8.0);
  EXPECT_EQ(norvu.shown("B1"), "8");
}

/// Stores a call of TWICE in B1 and has the sheet recalculated, answering the call with an error.
void recalculate_failing_twice(test_host& host) {
  host.put_formula(1, 1, "=@TWICE(3)");
  host.send(host_message{recalc}.u8(4, 1));
  const std::optional<host_message> call = host.receive();
  ASSERT_TRUE(call);
  ASSERT_EQ(call->code(), ext_function);
  host.send(host_message{arg_v}.u8(13, 0).text("no twice today"));
  // The answer to the recalculation itself comes last, once the failed call has been dealt with.
  const std::optional<host_message> done = host.receive();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->code(), recalc);
}

TEST_F(HostCalls, AFailingCallIsAnnouncedInTheFirstRecalculationOfANewSheet) {
  auto& norvu = start_accepting();
  test_host& host = connect();
  for (const bool cleared : {false, true}) {
    if (cleared) {
      EXPECT_EQ(host.ask(host_message{clear_sheet}).u8(12), 1U);
    }
    // Puts another text in the message line. Without it the second round would pass on the
    // announcement left over from the first, which reads the same.
    host.send(host_message{put_msg}.text("before"));
    install_twice(host);
    recalculate_failing_twice(host);
    norvu.settle();
    EXPECT_EQ(norvu.message(), "Cell B1: Error - @TWICE, no twice today") << cleared;
  }
}

TEST_F(HostCalls, AHostThatLeavesDuringACallFailsItAndOthersGoOn) {
  auto& norvu = start_accepting();
  test_host& server_host = connect("server");
  test_host& asker = connect("asker");
  norvu.enter("B1", "=@TWICE(3)");
  install_twice(server_host);
  // The two hosts send independently, so the installation has to be taken in before the other host
  // asks for the cell.
  server_host.barrier();

  asker.send(cell_request(evaluate_cell, 1, 1));
  const std::optional<host_message> call = server_host.receive();
  ASSERT_TRUE(call);
  // A literal argument is sent as a number, kind 3 with its value, unlike the cell reference of
  // kind 1 above.
  EXPECT_EQ(call->u8(at(2, 13)), 3U);
  EXPECT_EQ(call->f64(at(2, 4)), 3.0);
  // The host vanishes without closing its connection or answering. The asker must still get its
  // return_eval, now with 0 in the byte at 12.
  server_host.destroy_window();

  const std::optional<host_message> done = asker.receive();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->code(), return_eval);
  EXPECT_EQ(done->u8(12), 0U);
  EXPECT_EQ(asker.ask(cell_request(get_string, 1, 1)).text_from(2),
            "Error - @TWICE, remote function error");
  norvu.settle();
  EXPECT_EQ(norvu.message(), "Cell B1: Error - @TWICE, TWICE -- remote connection lost");
  // The sheet must go on serving the remaining host after the failure.
  asker.put_val(2, 0, 1);
  EXPECT_EQ(asker.get_val(2, 0).f64(4), 1.0);
}

TEST_F(HostCalls, WatchesFollowInsertedRowsAndReportEntries) {
  auto& norvu = start_accepting();
  test_host& host = connect();
  // Watches rows 5 to 9 of columns 0 and 1, A5..B9, for the actions 1 and 16.
  host.send(
      host_message{rng_action_notify}.u16(4, 1 | 16).u16(6, 5).u16(8, 0).u16(10, 9).u16(12, 1).u8(
          14, 1));
  host.barrier();

  // The notices are answered while the test drives the sheet, and stop_answering hands back those
  // that came in.
  host.start_answering();
  // Two selected rows insert two rows, which moves the watch from A5..B9 to A7..B11. A7 is then
  // its first row, while A3 stays outside.
  norvu.select("A2", "A3");
  norvu.choose({"editB", "menuBar*insertB", "menuBar*insertRowB"});
  norvu.enter("A7", "1");
  norvu.enter("A3", "1");  // outside the watch
  const std::vector<host_message> notices = host.stop_answering();

  ASSERT_EQ(notices.size(), 2U);
  EXPECT_EQ(notices[0].code(), rng_action_notify);
  EXPECT_EQ(notices[0].u16(4), 16U);
  EXPECT_EQ(notices[0].u16(6), 2U);
  EXPECT_EQ(notices[0].u16(8), 0U);
  EXPECT_EQ(notices[0].u16(10), 3U);
  // The insertion is reported as whole rows 2 to 3, columns 0 to 4095, and not as the watched
  // block. The entry in A7 is reported as that cell alone.
  EXPECT_EQ(notices[0].u16(12), 4095U);
  EXPECT_EQ(notices[1].u16(4), 1U);
  EXPECT_EQ(notices[1].u16(6), 7U);
  EXPECT_EQ(notices[1].u16(10), 7U);
  EXPECT_EQ(notices[1].u16(12), 0U);
}

}  // namespace

namespace {

TEST_F(HostCalls, AnOutOfBandMessageIsCalledBackAndServedUntilAnswered) {
  start_accepting();
  test_host& host = connect();
  host.put_val(1, 0, 3);
  // Nothing may come of this message. If it were called back, 77 would arrive first instead of
  // 0xabcdef.
  host.send_out_of_band(64 + host.channel(), host_message{0}.u32(4, 77));  // no such channel
  host.send_out_of_band(host.channel(), host_message{0}.u32(4, 0xabcdef).u32(8, 5));
  const std::optional<host_message> call_back = host.receive();
  ASSERT_TRUE(call_back);
  EXPECT_EQ(call_back->code(), client_call_back);
  EXPECT_EQ(call_back->u32(4), 0xabcdefU);
  EXPECT_EQ(call_back->u32(8), 5U);
  // Reading a cell works while the call back is still open. The host ends it by sending the same
  // code.
  EXPECT_EQ(host.get_val(1, 0).f64(4), 3.0);
  host.send(host_message{client_call_back});
  host.barrier();
  EXPECT_TRUE(host.quiet());
}

TEST_F(HostCalls, HostsHearOfTheActionsTheyAskFor) {
  auto& norvu = start_accepting();
  test_host& clicks = connect("clicks");
  test_host& other = connect("other");
  clicks.send(host_message{action_notify}.u8(4, 64 | 1).u8(5, 1));
  other.send(host_message{action_notify}.u8(4, 64).u8(5, 1));
  // Byte 5 set to 0 withdraws the request made just before, so this host must hear nothing of the
  // click.
  other.send(host_message{action_notify}.u8(4, 64).u8(5, 0));
  clicks.barrier();
  other.barrier();

  norvu.click_cell("B3");
  // The host hears of the click twice. The last byte checked is the X event type: 4 for
  // ButtonPress, then 5 for ButtonRelease. B3 is row 3, column 1.
  const std::optional<host_message> press = clicks.receive();
  ASSERT_TRUE(press);
  EXPECT_EQ(press->code(), action_notify);
  EXPECT_EQ(press->u8(4), 64U);
  EXPECT_EQ(press->u16(at(2, 4)), 3U);
  EXPECT_EQ(press->u16(at(2, 6)), 1U);
  EXPECT_EQ(press->u8(at(2, 8)), 1U);
  EXPECT_EQ(press->u8(at(2, 9)), 4U);
  EXPECT_EQ(clicks.receive().value_or(host_message{}).u8(at(2, 9)), 5U);
  EXPECT_TRUE(other.quiet());

  // Next is the Page Down key. The scroll arrives as action 1, the other bit this host asked for,
  // with row 25.
  norvu.keys("Next");
  const std::optional<host_message> scrolled = clicks.receive();
  ASSERT_TRUE(scrolled);
  EXPECT_EQ(scrolled->u8(4), 1U);
  EXPECT_EQ(scrolled->u16(at(2, 4)), 25U);
}

}  // namespace

// Requests served while the sheet waits for a host, without a display.

#include "channel/connections/host_calls.h"
#include "channel_fixture.h"
#include "engine/edit/flush.h"
#include "engine/formula/evaluator.h"

using namespace norvu;

namespace {

using Dispatch = test::channel_fixture;

TEST_F(Dispatch, AHostIsServedWhileItsFunctionIsAwaited) {
  // Rows in these messages count from 1 and columns from 0, so the (1, 0) read below is A1.
  con_outgoing install{con_op::fn_install};
  file(install.put_u32(4, 5).add_text("LATE"));
  enter("A1", "=3");
  // Both messages are queued before the formula is entered. The read comes first, so it is served
  // while @LATE still waits, and return_val follows ext_function in the list of sent codes.
  queue(get_val(1, 0));
  con_outgoing answer{con_op::arg_v};
  queue(answer.put_u8(13, 3).put_double(4, 42));

  enter("B1", "=@LATE(1)");
  EXPECT_EQ(number("B1"), 42.0);
  const std::vector<int> expected{con_code(con_op::ext_function), con_code(con_op::return_val)};
  EXPECT_EQ(sent_codes(), expected);
}

TEST_F(Dispatch, AHostMayReplaceTheCallingCellWhileItIsAsked) {
  file(std::move(con_outgoing{con_op::fn_install}.put_u32(4, 5).add_text("LATE")));
  con_outgoing replace{con_op::put_formula};
  // Row 1, column 1 is B1, the very cell whose formula is waiting.
  queue(replace.put_u16(4, 1).put_u16(6, 1).add_text("=5"));
  queue(std::move(con_outgoing{con_op::arg_v}.put_u8(13, 3).put_double(4, 42)));
  // The formula makes two calls, but only one answer is queued. Once the cell holds =5, the old
  // formula's outcome must not be stored over it.
  enter("B1", "=@LATE(1)+@LATE(2)");
  EXPECT_EQ(input("B1"), "=5");
  EXPECT_EQ(number("B1"), 5.0);
}

TEST_F(Dispatch, AConCloseInsideAWaitEndsItAsLost) {
  file(std::move(con_outgoing{con_op::fn_install}.put_u32(4, 5).add_text("LATE")));
  // The close is queued ahead of the answer, so the 42 behind it must not become the cell's value.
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
  // With the first argument above, the loop makes nine arguments of 500 characters, 4500 in all.
  // The call fails before ext_function is sent.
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
  // The quotes, the backslash and the closing `")+1` would end a string literal early if the text
  // were put into a formula unescaped.
  queue(tagged.put_u16(4, 5).put_u16(6, 0).add_text("say \"hi\" \\n\")+1"));
  queue(std::move(con_outgoing{con_op::arg_v}.put_u8(13, 3).put_double(4, 1)));
  enter("B1", "=@TAG(1)");
  EXPECT_EQ(shown("A5"), "say \"hi\" \\n\")+1");

  con_outgoing untagged{con_op::put_tagged};
  file(untagged.put_u16(4, 6).put_u16(6, 0).put_double(8, 7.5));
  EXPECT_EQ(input("A6"), "=7.5");
}

TEST_F(Dispatch, EachRequestEndsInOneFlush) {
  enter("B2", "1");
  // Drops the paints caused by entering the 1, so that only those of the request are compared.
  screen.paints.clear();
  file(std::move(con_outgoing{con_op::put_val}.put_u16(4, 2).put_u16(6, 1).put_double(8, 5)));
  EXPECT_EQ(number("B2"), 5.0);
  EXPECT_EQ(screen.paints, std::vector<std::string>{"B2"});

  screen.paints.clear();
  // Thirty characters run over the empty cells B1 and C1, so the single paint covers them as well
  // as A1.
  file(std::move(
      con_outgoing{con_op::put_str}.put_u16(4, 1).put_u16(6, 0).add_text(std::string(30, 'x'))));
  EXPECT_EQ(screen.paints, std::vector<std::string>{"A1..C1"});
}

}  // namespace

// A host makes, shows and prints graphs, and steers the window.

#include <fmt/core.h>

#include "ops_fixture.h"

using namespace norvu;

namespace {

using namespace test::host_op;

using test::at;
using test::block;
using test::host_message;

class GraphsAndViews : public test::ops_fixture {};

TEST_F(GraphsAndViews, MakesShowsAndPrintsAGraph) {
  auto& norvu = connect();
  const host_message made = host->ask(host_message{g_new});
  EXPECT_EQ(made.code(), g_return);
  EXPECT_EQ(made.u8(4), 1U);
  EXPECT_EQ(made.u8(5), 1U);

  const std::string file = folder.path("graph.ps");
  // Before the graph has been displayed it has no window and cannot be printed: both requests
  // answer 0. Displaying it makes both succeed, so the order of these requests matters.
  EXPECT_EQ(host->ask(host_message{g_print}.u8(4, 1).text(file)).u8(4), 0U);
  EXPECT_EQ(host->ask(host_message{g_window}.u8(4, 1)).u32(4), 0U);
  EXPECT_EQ(host->ask(host_message{g_display}.u8(4, 1)).u8(4), 1U);
  norvu.settle();
  EXPECT_NE(host->ask(host_message{g_window}.u8(4, 1)).u32(4), 0U);
  EXPECT_EQ(host->ask(host_message{g_print}.u8(4, 1).text(file)).u8(4), 1U);
  EXPECT_EQ(folder.read("graph.ps").rfind("%!PS", 0), 0U);

  const host_message copied = host->ask(host_message{g_duplicate}.u8(4, 1));
  // Graph 1 is still there, so the copy gets number 2.
  EXPECT_EQ(copied.u8(5), 2U);
}

TEST_F(GraphsAndViews, AGraphMadeAgainWhileTheOldOneGathersItsDataGetsNoneOfItsDrawing) {
  connect();
  // The host that drives this test also serves @TWICE, so it has to answer the calls that its own
  // graphs cause.
  host->send(host_message{fn_install}.u32(4, 7).u32(8, 99).text("TWICE"));
  // Far off the screen, the two formulas wait to be computed until a chart reads them.
  host->put_formula(200, 1, "=@TWICE(A1)");
  host->put_formula(200, 2, "=@TWICE(A1)");
  host->put_val(1, 0, 2);
  host->ask(host_message{recalc}.u8(4, 1));
  const auto make_graph = [&](std::string_view title, std::string_view data) {
    // Both graphs are expected to get number 1. The second takes the number that the deleted one
    // frees, which is how late drawing for the old graph could reach the new one.
    EXPECT_EQ(host->ask(host_message{g_new}).u8(5), 1U);
    host->ask(host_message{g_gen_char}.u8(4, 1).u16(5, 0x10).text(title));
    // The second of the four texts is the data range; the empty ones around it keep it in its
    // place.
    host->ask(
        host_message{g_data_char}.u8(4, 1).u8(5, 1).u16(6, 2).text("").text(data).text("").text(
            ""));
  };
  // Prints graph 1 and tells whether the title is in the output. PostScript writes strings in
  // parentheses, hence the search for "(Old)" rather than the bare word.
  const auto prints = [&](std::string_view title) {
    const std::string file = folder.path("graph.ps");
    EXPECT_EQ(host->ask(host_message{g_print}.u8(4, 1).text(file)).u8(4), 1U);
    return folder.read("graph.ps").find(fmt::format("({})", title)) != std::string::npos;
  };
  const auto answer_call = [&] { host->send(host_message{arg_v}.u8(13, 3).f64(4, 4)); };

  make_graph("Old", "B200");
  // Sent rather than asked, because the viewer's call for B200 is the next message to read.
  host->send(host_message{g_display}.u8(4, 1));
  const std::optional<host_message> first_call = host->receive();
  ASSERT_TRUE(first_call);
  ASSERT_EQ(first_call->code(), ext_function) << "the viewer computes B200 for its chart";

  // The call for B200 is still unanswered here. The old graph goes and its successor is made and
  // displayed before the data arrives.
  EXPECT_EQ(host->ask(host_message{g_delete}.u8(4, 1)).u8(4), 1U);
  make_graph("New", "C200");
  EXPECT_EQ(host->ask(host_message{g_display}.u8(4, 1)).u8(4), 1U);
  // This answers the call for B200, whose graph no longer exists. The next message must be the
  // call for C200, made for the new graph.
  answer_call();
  const std::optional<host_message> second_call = host->receive();
  ASSERT_TRUE(second_call);
  ASSERT_EQ(second_call->code(), ext_function) << "the new graph's viewer computes C200";
  EXPECT_FALSE(prints("Old")) << "the new graph has not been drawn yet";

  answer_call();
  // Each ask has taken one answer, so one g_return is left over from the display request that was
  // only sent. With it read, the new title can be looked for in the print.
  const std::optional<host_message> shown = host->receive();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->code(), g_return);
  EXPECT_TRUE(prints("New"));
}

TEST_F(GraphsAndViews, AnOpenChoiceOfGraphsFollowsTheHost) {
  auto& norvu = connect();
  // The dialog is opened before there is any graph and stays open. Its list has to follow the
  // making, naming and deleting without being opened again.
  norvu.choose({"graphB", "gmViewB"});
  ASSERT_TRUE(norvu.visible("gseldDialog"));
  EXPECT_EQ(norvu.text("gseldDialog*ItemsList"), "");
  host->ask(host_message{g_new});
  host->ask(host_message{g_name}.u8(4, 1).text("Costs"));
  norvu.settle();
  EXPECT_EQ(norvu.text("gseldDialog*ItemsList"), "(1) Costs\n");
  host->ask(host_message{g_delete}.u8(4, 1));
  norvu.settle();
  EXPECT_EQ(norvu.text("gseldDialog*ItemsList"), "");
}

TEST_F(GraphsAndViews, ChangesAGraphInTheCodesOfVersionTwo) {
  connect();
  host->ask(host_message{g_new});
  // Version-2 type 4 is the sheet's surface, whose datasets keep their segments.
  const host_message general =
      host->ask(host_message{g_gen_char}.u8(4, 1).u16(5, 1 | 0x10).u8(7, 4).text("Sales"));
  EXPECT_EQ(general.u8(4), 1U);
  EXPECT_EQ(general.u8(7), 4U);
  EXPECT_EQ(general.text_from(2), "Sales");
  // Only graph 1 exists, so number 101 is answered with 0.
  EXPECT_EQ(host->ask(host_message{g_gen_char}.u8(4, 101)).u8(4), 0U);

  const host_message axis =
      host->ask(host_message{g_axis_char}.u8(4, 1).u8(5, 3).u16(6, 4).u16(9, 7));
  EXPECT_EQ(axis.u8(4), 0U);

  host->put_val(1, 0, 1);
  host_message data{g_data_char};
  data.u8(4, 1).u8(5, 1).u16(6, 2 | 0x20).u8(10, 0);
  data.text("").text("a1..a10").text("").text("");
  const host_message dataset = host->ask(data);
  EXPECT_EQ(dataset.u8(4), 1U);
  EXPECT_EQ(dataset.u8(10), 0U);  // no line
  // The range is sent in lower case and comes back in capitals. It stands in packet 3 because the
  // empty first text takes up packet 2.
  EXPECT_EQ(dataset.text_from(3), "A1..A10");

  host_message rotate{g_rotate};
  // The answer carries the angle in force, which need not be the one asked for: 90 comes back as
  // 45.
  rotate.u8(4, 1).u8(5, 1).packet().f64(at(2, 4), 90.0);
  const host_message turned = host->ask(rotate);
  EXPECT_NEAR(turned.f64(at(2, 4)), 45.0, 1e-4);

  // An empty name is replaced by "Untitled" in the answer.
  EXPECT_EQ(host->ask(host_message{g_name}.u8(4, 1).text("")).text_from(2), "Untitled");
  EXPECT_EQ(host->ask(host_message{g_name}.u8(4, 1).text("Costs")).text_from(2), "Costs");
}

TEST_F(GraphsAndViews, SetsADatasetInTheSheetsOwnCodes) {
  connect();
  host->ask(host_message{g_new});
  const std::string long_legend(100, 'L');
  host_message request{110};
  // The mask at 6 names the fields to take; 0x8000, for example, goes with the marker in the byte
  // at 18.
  request.u8(4, 1).u8(5, 2).u32(6, 2 | 0x40 | 0x80 | 0x8000 | 0x40000);
  request.u8(10, 200).u8(18, 4).packet().u8(at(2, 5), 7);
  request.text("").text("B1..B5").text("").text("").text("").text("").text(long_legend);
  // Three more empty texts after the seven above make ten, the number that is read back from the
  // answer. The legend is the seventh, index 6.
  for (int more = 0; more < 3; ++more) request.text("");
  const host_message answer = host->ask(request);
  EXPECT_EQ(answer.u8(4), 1U);
  EXPECT_EQ(answer.u8(18), 4U);
  EXPECT_EQ(answer.u8(at(2, 5)), 7U);
  EXPECT_EQ(answer.u8(10), 0U) << "a colour outside the table is skipped";
  std::vector<std::string> texts;
  // The answer's texts start in packet 3. Each ends in a NUL and fills whole packets of 16 bytes,
  // so "B1..B5" takes 6 / 16 + 1 = 1 packet and a text of 79 characters takes 5.
  for (int packet = 3, count = 0; count < 10; ++count) {
    texts.push_back(answer.text_from(packet));
    packet += static_cast<int>(texts.back().size() / 16 + 1);
  }
  EXPECT_EQ(texts[1], "B1..B5");
  // The legend of 100 characters is cut to 79, which with the NUL fills five packets exactly.
  EXPECT_EQ(texts[6], std::string(79, 'L'));
  EXPECT_EQ(host->ask(host_message{110}.u8(4, 1).u8(5, 21)).u8(4), 0U);
}

TEST_F(GraphsAndViews, V3DatasetBytesOutsideTheirTablesAreRefused) {
  connect();
  host->ask(host_message{g_new});
  struct field {
    std::uint32_t bit;
    std::size_t offset;
    unsigned outside;  // sent first; the new graph's value stays, or a flag reads 1
    unsigned kept;
    unsigned inside;  // sent next, and stored
  };
  // Bits and offsets rise together: 0x100 goes with byte 11, 0x200 with byte 12. Bits missing from
  // the table, such as 0x800, stay out of the mask and are not checked.
  const field fields[] = {
      {0x100, 11, 16, 0, 15},         {0x200, 12, 5, 0, 4},              // legend font
      {0x400, 13, 8, 0, 7},           {0x1000, 15, 99, 0, 8},            // annotation font
      {0x2000, 16, 200, 0, 3},        {0x4000, 17, 255, 0, 6},           //
      {0x8000, 18, 18, 1, 17},        {0x10000, 19, 7, 2, 6},            // marker, line style
      {0x20000, at(2, 4), 5, 1, 4},   {0x80000, at(2, 6), 3, 0, 2},      // width, segment
      {0x100000, at(2, 7), 7, 1, 0},  {0x200000, at(2, 8), 8, 1, 7},     // disabled, fill
      {0x800000, at(2, 10), 9, 1, 0}, {0x1000000, at(2, 11), 3, 0, 2}};  // histogram, shade
  // Sends one message for a whole column of the table, chosen by the member pointer. The mask is
  // gathered in the loop and so is written only after it.
  const auto send = [&](unsigned field::*value) {
    host_message request{v3_g_data_char};
    request.u8(4, 1).u8(5, 1).packet();
    std::uint32_t mask = 0;
    for (const field& each : fields) {
      mask |= each.bit;
      request.u8(each.offset, each.*value);
    }
    request.u32(6, mask);
    for (int text = 0; text < 10; ++text) request.text("");
    return host->ask(request);
  };
  // The refused values have to go first: once the valid ones are stored, the new graph's own
  // values can no longer be seen.
  const host_message refused = send(&field::outside);
  const host_message stored = send(&field::inside);
  for (const field& each : fields) {
    EXPECT_EQ(refused.u8(each.offset), each.kept) << "offset " << each.offset;
    EXPECT_EQ(stored.u8(each.offset), each.inside) << "offset " << each.offset;
  }
}

TEST_F(GraphsAndViews, ReportsAndClearsTheSelection) {
  auto& norvu = connect();
  norvu.select("B2", "C4");
  host->barrier();
  const host_message first = host->ask(host_message{get_select});
  EXPECT_EQ(first.u8(13), 1U);
  EXPECT_EQ(first.u16(4), 2U);
  EXPECT_EQ(first.u16(10), 2U);
  // The first request reports B2..C4 and clears the selection, so the second finds none and has 0
  // in the byte at 13.
  const host_message second = host->ask(host_message{get_select});
  EXPECT_EQ(second.u8(13), 0U);
  EXPECT_EQ(second.u8(12), 1U);
}

TEST_F(GraphsAndViews, ShowsMessagesAsTheyAre) {
  auto& norvu = connect();
  // The text holds conversion characters on purpose. Used as a printf format it would be altered
  // or read arguments that are not there.
  host->send(host_message{put_msg}.text("%n%s 100%"));
  host->barrier();
  norvu.settle();
  EXPECT_EQ(norvu.message(), "%n%s 100%");
  EXPECT_EQ(host->ask(host_message{clear_titles}.u8(8, 5)).u8(12), 0U);
  EXPECT_EQ(host->ask(host_message{clear_titles}.u8(8, 2)).u8(12), 1U);
}

}  // namespace

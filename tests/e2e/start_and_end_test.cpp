// How the program starts, and the ways in which it ends.

#include <csignal>

#include "support/x_fixture.h"

using namespace norvu;

namespace {

using StartAndEnd = test::x_fixture;

TEST(CommandLine, TextsArePrintedWithoutADisplay) {
  const test::scratch_folder folder;
  const auto run = [&](const char* option) {
    test::child_process norvu{
        {{test::program_path("Norvu"), option}, {"DISPLAY="}, folder.path(), "log"}};
    EXPECT_EQ(norvu.exit_status(), 1) << option;
    return std::pair{norvu.output(), norvu.errors()};
  };
  using texts = std::pair<std::string, std::string>;
  EXPECT_EQ(run("-v"), (texts{" Version 3.1.1h\n", ""}));
  EXPECT_EQ(run("-rows"), (texts{"", "usage: norv [-help] [options] [file.nv]\n"}));
  EXPECT_TRUE(run("-help").first.starts_with("\tnorv3 [options] [file.nv3 |"));
}

TEST_F(StartAndEnd, APlainStartShowsAnEmptySheet) {
  auto& norvu = start();
  EXPECT_EQ(norvu.title(), "Untitled");
  EXPECT_EQ(norvu.address(), "[A1]");
  EXPECT_EQ(norvu.message(), "Version 3.1.1h");
  EXPECT_EQ(norvu.widget("dataArea").width, 10 * 88);
  EXPECT_EQ(norvu.widget("dataArea").height, 24 * 21);
  EXPECT_EQ(norvu.text("vScroll"), "1+23 of 1..24");

  norvu.keys("Alt+q");
  EXPECT_EQ(norvu.process().exit_status(), 1);
  EXPECT_EQ(norvu.process().errors(), "");
}

TEST_F(StartAndEnd, OptionsOverrideResourcesAndAreKeptWithinReason) {
  auto& small = start({"-xrm", "*rows: 9", "-xrm", "*toolBar: False", "-size", "3", "8", "-p", "7",
                       "9", "-nomenu"});
  EXPECT_EQ(small.widget("dataArea").height, 3 * 21);
  EXPECT_EQ(small.widget("Norvu").x, 7);
  EXPECT_EQ(small.widget("cellAddress").y, small.widget("mainForm").y);
  EXPECT_FALSE(small.widget("fileB").exists);
  EXPECT_TRUE(small.visible("helpB"));
  small.enter("A1", "1");
  EXPECT_EQ(small.shown("A1"), "1");

  // The tool bar and the menu bar are wider than five columns.
  auto& narrow = start({"-c", "5"});
  EXPECT_EQ(narrow.widget("dataArea").width, 5 * 88);
  EXPECT_TRUE(narrow.visible("helpB"));

  auto& absurd = start({"-rows", "0", "-cols", "99999999999"});
  EXPECT_EQ(absurd.widget("dataArea").height, 21);
  EXPECT_LE(absurd.widget("Norvu").width, 32767);
  EXPECT_EQ(absurd.process().errors(), "");
}

TEST_F(StartAndEnd, ResourcesPresetANewSheet) {
  std::vector<std::string> arguments;
  for (const char* resource :
       {"columnWidth: 5", "gridColorIndex: 64", "autoMove: left", "caseOrder: With",
        "defaultFormat: dd.mm.yy", "defaultPlaces: 99", "defaultJustification: c", "pageSize: c5/6",
        "pageOrientation: L", "pageScale: 0", "textLPI: 12",
        "printers: Hall:lp %s\\nLab:lp -d lab %s", "recalcMode: Manual", "iterationLimit: 7"}) {
    arguments.insert(arguments.end(), {"-xrm", std::string{"*"} + resource});
  }
  const std::string file = saved(start_on("", arguments));
  for (const char* fields : {"\nDs:w22d|h96|g1|c3|m4|p0|C2|A0:", "\nDc:f11,f|c2,1|u2,4|j3|",
                             "\nDp:pf|o1|", "|sd4059|", "|l2|n\"Hall\"|", "\nDr:m1|M0|i7|"}) {
    EXPECT_NE(file.find(fields), file.npos) << fields << " in\n" << file;
  }
}

TEST_F(StartAndEnd, FontSizesDiffer) {
  int smaller = 0;
  for (const std::string points : {"8", "10", "12"}) {
    const int height = start({"-xrm", "*cellFontSize: " + points}).widget("dataArea").height;
    EXPECT_GT(height, smaller) << points;
    smaller = height;
  }
}

TEST_F(StartAndEnd, MissingFontsAndColoursAreReportedAndReplaced) {
  auto& norvu = start({"-xrm", "*cursorColor: nocturne", "-xrm", "*cellFontFamily: user1", "-xrm",
                       "*userFont1Normal: no-one", "-xrm", "*userFont1Fallback: user2", "-xrm",
                       "*userFont2Normal: no-two/no-three", "-xrm", "*userFont2Fallback: user1"});
  EXPECT_EQ(norvu.process().errors(),
            "ERROR: cannot allocate color nocturne\n"
            "ERROR: cannot get font -no-three--*-120-*\n");
  EXPECT_EQ(start({"-xrm", "*cellFontFamily: Souvenir"}).process().errors(), "");
}

TEST_F(StartAndEnd, AnInterruptOrTheCloseButtonAsksBeforeChangesAreLost) {
  auto& norvu = start();
  norvu.enter("A1", "1");
  server.request_close(norvu.widget("Norvu").top_window);
  norvu.click("saveOrNot*Cancel");

  norvu.process().send_signal(SIGINT);
  ASSERT_TRUE(test::eventually([&] { return norvu.visible("saveOrNot"); }));
  norvu.click("saveOrNot*Help");
  EXPECT_EQ(norvu.process().exit_status(), 1);
  EXPECT_EQ(norvu.process().errors(), "received SIGINT signal ...\n");
}

TEST_F(StartAndEnd, AProtocolErrorOnceTheWindowIsBuiltIsReportedAndTheProgramGoesOn) {
  auto& norvu = start({}, {"NORVU_PROBE_X_ERROR_AT=Version"});
  EXPECT_TRUE(norvu.take_error().starts_with(
      "ERROR: X windows error BadWindow (invalid Window parameter) (major op = 0a, minor op = 00, "
      "serial = "));
  norvu.enter("A1", "1");
  EXPECT_EQ(norvu.shown("A1"), "1");
}

TEST_F(StartAndEnd, LosingTheServerLeavesTheRescueFile) {
  auto& norvu = start();
  norvu.enter("A1", "20");
  norvu.enter("A2", "=@sum(A1,1)");
  norvu.enter("A3", "=A1/0");
  server.stop();
  EXPECT_EQ(norvu.process().exit_status(), 255);
  EXPECT_EQ(norvu.process().errors(), "ERROR: fatal X server error \n");

  test::x_server next_server;
  test::norvu_run rescued{next_server, folder.path(), {"NORV.SAVE"}};
  EXPECT_EQ(rescued.input_of("A2"), "=@SUM(A1,1)");
  EXPECT_EQ(rescued.shown("A2"), "21");
}

}  // namespace

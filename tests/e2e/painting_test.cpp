// What the cells look like.

#include <algorithm>

#include "support/x11/damage_recorder.h"
#include "support/x11/test_host.h"
#include "support/x_fixture.h"

// After GoogleTest, whose names its macros would spoil.
#include <X11/Xlib.h>

using namespace norvu;

namespace {

constexpr unsigned long white = 0xffffff;
constexpr unsigned long black = 0;
constexpr unsigned long grid_blue = 0x0000ff;

class Painting : public test::x_fixture {
 protected:
  /// With the cursor out of the way.
  test::norvu_run& start_on(const std::string& records) {
    test::norvu_run& norvu = x_fixture::start_on(records);
    norvu.click_cell("J24");
    return norvu;
  }

  /// The pixels at the right end of a cell, above any text.
  test::picture right_end(test::rect cell) {
    return server.capture({cell.x + cell.width - 4, cell.y + 1, 4, 1});
  }
  test::picture left_end(test::rect cell) { return server.capture({cell.x, cell.y + 1, 4, 1}); }

  test::norvu_run& start_on(const std::string& records, std::vector<std::string> arguments) {
    test::norvu_run& norvu = x_fixture::start_on(records, std::move(arguments));
    norvu.click_cell("J24");
    return norvu;
  }

  /// The drawing requests that cover the inside of the cell, as filling its background does.
  static int fills_of(const std::vector<test::rect>& drawn, test::rect cell) {
    constexpr int grid_line = 1;  // along each side, which a fill may leave
    return static_cast<int>(std::ranges::count_if(drawn, [cell](test::rect area) {
      return area.x <= cell.x + grid_line && area.y <= cell.y + grid_line &&
             area.x + area.width >= cell.x + cell.width - grid_line &&
             area.y + area.height >= cell.y + cell.height - grid_line;
    }));
  }

  /// The same for painting the cell once, which uncovering it asks for. The server clears what
  /// was covered before the program paints it.
  int one_painting(test::norvu_run& norvu, test::damage_recorder& damage, test::rect cell) {
    damage.take();
    server.expose(cell);
    norvu.settle();
    return fills_of(damage.take(), cell) - 1;
  }
};

TEST_F(Painting, ALabelRunsOverTheGridAndANumberThatIsCutIsMarked) {
  auto& norvu = start_on(
      "Pc::C\n"
      "Cl@A1::\"a label that is longer than a cell\"\n"
      "Cn@A2:f2,f:=1234567\n"
      "Cn@A3:f2,f|j1:=1234567\n");
  EXPECT_EQ(right_end(norvu.cell_area("A1")), (test::picture{white, white, white, white}));
  EXPECT_NE(server.capture(norvu.cell_area("B1")), server.capture(norvu.cell_area("B5")));
  EXPECT_EQ(right_end(norvu.cell_area("A2")), (test::picture{white, white, white, grid_blue}));
  EXPECT_EQ(left_end(norvu.cell_area("A2")), (test::picture{black, black, black, white}));
  EXPECT_EQ(right_end(norvu.cell_area("A3")), (test::picture{white, black, black, black}));
  EXPECT_EQ(right_end(norvu.cell_area("C5")), (test::picture{white, grid_blue, white, grid_blue}));

  // A new neighbour cuts the label short, and Undo lets it spread again.
  norvu.enter("B1", "1");
  EXPECT_EQ(right_end(norvu.cell_area("A1")).back(), grid_blue);
  EXPECT_TRUE(norvu.is_painted_correctly());
  norvu.keys("Ctrl+u Down");
  EXPECT_EQ(right_end(norvu.cell_area("A1")).back(), white);
  EXPECT_TRUE(norvu.is_painted_correctly());
}

TEST_F(Painting, AReturnPaintsTheCellOnceWithItsValue) {
  auto& norvu = start_on("Cn@A1::=21\n");
  norvu.click_cell("B1");
  norvu.type("=A1*2");
  const test::rect b1 = norvu.cell_area("B1");
  test::damage_recorder damage{server.name(), norvu.widget("dataArea").top_window};

  norvu.keys("Return");
  const int after_return = fills_of(damage.take(), b1);
  EXPECT_EQ(after_return, one_painting(norvu, damage, b1));
  EXPECT_EQ(norvu.shown("B1"), "42");
}

TEST_F(Painting, AHostsValuePaintsItsCellOnce) {
  auto& norvu = start_on("Cn@A1::=1\n", {"-connect", "a"});
  test::test_host host{server.name()};
  ASSERT_NE(host.connect("host").channel, 0);
  const test::rect a1 = norvu.cell_area("A1");
  test::damage_recorder damage{server.name(), norvu.widget("dataArea").top_window};

  host.put_val(1, 0, 21);
  host.barrier();
  norvu.settle();
  const int after_request = fills_of(damage.take(), a1);
  EXPECT_EQ(after_request, one_painting(norvu, damage, a1));
  EXPECT_EQ(norvu.shown("A1"), "21");
}

TEST_F(Painting, APastePaintsEachCellOnce) {
  auto& norvu = start_on("Cn@A1::=21\nCf@A2::=A1*2\n");
  norvu.select("A1", "A2");
  const test::rect c1 = norvu.cell_area("C1");
  const test::rect c2 = norvu.cell_area("C2");
  test::damage_recorder damage{server.name(), norvu.widget("dataArea").top_window};

  norvu.click_cell("C1", 2);
  const std::vector<test::rect> drawn = damage.take();
  const int c1_fills = fills_of(drawn, c1);
  const int c2_fills = fills_of(drawn, c2);
  EXPECT_EQ(c1_fills, one_painting(norvu, damage, c1));
  EXPECT_EQ(c2_fills, one_painting(norvu, damage, c2));
  EXPECT_EQ(norvu.input_of("C2"), "=C1*2");
  EXPECT_EQ(norvu.shown("C2"), "42");
}

TEST_F(Painting, AnOpenedFilePaintsItsCellsOnce) {
  auto& norvu = start_on("Cn@A1::=1\n");
  folder.write("other.nv3", "0::NV4.1\nCn@A1::=7\nCf@B1::=A1*2\n");
  norvu.activate();
  norvu.keys("Ctrl+o");
  norvu.fill("openDialog*Text", "other.nv3");
  const test::rect a1 = norvu.cell_area("A1");
  const test::rect b1 = norvu.cell_area("B1");
  test::damage_recorder damage{server.name(), norvu.widget("dataArea").top_window};

  norvu.click("openDialog*OK");
  const std::vector<test::rect> drawn = damage.take();
  const int a1_fills = fills_of(drawn, a1);
  const int b1_fills = fills_of(drawn, b1);
  EXPECT_EQ(a1_fills, one_painting(norvu, damage, a1));
  EXPECT_EQ(b1_fills, one_painting(norvu, damage, b1));
  EXPECT_EQ(norvu.shown("B1"), "14");
}

TEST_F(Painting, TheSizesOfAFileHoldEvenWhenItSavedNoView) {
  auto& norvu = start_on("W::A/9d2\nH::1/12c\n");
  norvu.click_cell("C3");
  EXPECT_EQ(norvu.address(), "[B2]");
}

TEST_F(Painting, FormulasThatChangeAreRepaintedWithTheirOverflow) {
  auto& norvu = start_on(
      "Cn@A1::=2\n"
      "Cf@B2::=@REPEAT(\"wide \",A1)\n"
      "Cf@B3::=10/(A1-3)\n"
      "Cf@B4::=B3-1\n");
  for (const char* typed : {"12", "3", "1"}) {
    norvu.enter("A1", typed);
    EXPECT_TRUE(norvu.is_painted_correctly()) << typed;
  }
}

TEST_F(Painting, ColoursBeyondThoseOfTheMenusAndMissingGraphsAreDrawn) {
  auto& norvu = start_on("Ce@A1:c2,34:\nCg@B1::\"//g-3\"\nCg@B2::\"//g7\"\n");
  constexpr unsigned long orange = 0xffa500;
  EXPECT_EQ(left_end(norvu.cell_area("A1")).front(), orange);
  EXPECT_EQ(left_end(norvu.cell_area("B1")), left_end(norvu.cell_area("B2")));
  EXPECT_EQ(norvu.process().errors(), "");
}

TEST_F(Painting, AnErrorOfTheServerIsReportedAndTheProgramGoesOn) {
  auto& norvu = start();
  const test::point header = norvu.widget("rowBorder").area().centre();
  Display* display = server.display();
  Window innermost = None;
  for (Window child = DefaultRootWindow(display); child != None;) {
    int x = 0;
    int y = 0;
    innermost = child;
    XTranslateCoordinates(display, DefaultRootWindow(display), innermost, header.x, header.y, &x,
                          &y, &child);
  }
  XDestroyWindow(display, innermost);

  norvu.keys("Down");
  EXPECT_TRUE(norvu.take_error().starts_with("ERROR: X windows error Bad"));
  EXPECT_EQ(norvu.address(), "[A2]");
}

}  // namespace

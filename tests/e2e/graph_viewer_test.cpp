// The window that shows a saved graph.

#include "support/x_fixture.h"

using namespace norvu;

namespace {

class GraphViewer : public test::x_fixture {
 protected:
  /// Opens the viewer of the graph at that place of the list, and gives its drawing area.
  test::widget_state view(test::norvu_run& norvu, std::string_view moves) {
    norvu.choose({"graphB", "gmViewB"});
    norvu.activate("gseldDialog");
    norvu.keys(moves);
    return norvu.widget("graphViewer*geGraphArea");
  }
};

TEST_F(GraphViewer, KeepsTheGraphsOwnSizeHoweverNarrowItIs) {
  // Graphs of 10 and 20 characters by 20 lines, both narrower than the row of buttons.
  auto& norvu = start_on(
      "Cn@A1::=1\nCn@A2::=2\n"
      "Gt:N\"Ten\"|wd4024|hd4034:1\nGd:y\"A1..A2\":1/0\n"
      "Gt:N\"Twenty\"|wd4034|hd4034:2\nGd:y\"A1..A2\":2/0\n");
  const test::widget_state ten = view(norvu, "Return");
  norvu.click("graphViewer*geCancelB");

  const test::widget_state twenty = view(norvu, "Down Return");
  EXPECT_EQ(twenty.width, 2 * ten.width);
  EXPECT_EQ(twenty.height, ten.height);
}

}  // namespace

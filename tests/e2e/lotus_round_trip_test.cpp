// Sheets saved in the Lotus formats through the Save As dialog and opened again through Open.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/x11/host_codes.h"
#include "support/x11/test_host.h"
#include "support/x_fixture.h"

using namespace norvu;

namespace {

using test::host_message;

struct lotus_format {
  std::string_view file;
  std::string_view button;  ///< of the dialogs' format menus, between "save" or "open" and "B"
};

constexpr lotus_format lotus_formats[] = {{"s.wk1", "Wk1"}, {"s.wks", "Wks"}, {"s.wk3", "Wk3"}};

class LotusRoundTrip : public test::x_fixture {
 protected:
  static void save_as(test::norvu_run& norvu, const lotus_format& format) {
    norvu.choose({"fileB", "saveAsB"});
    norvu.choose({"saveTypeOM*OptionButton", "save" + std::string{format.button} + "B"});
    norvu.fill("saveDialog*Text", format.file);
    norvu.click("saveDialog*OK");
  }

  static void open(test::norvu_run& norvu, const lotus_format& format) {
    norvu.choose({"fileB", "openB"});
    // A sheet saved in another format than ours counts as changed.
    if (norvu.visible("saveOrNot")) norvu.click("saveOrNot*Help");
    norvu.choose({"openTypeOM*OptionButton", "open" + std::string{format.button} + "B"});
    norvu.fill("openDialog*Text", format.file);
    norvu.click("openDialog*OK");
  }
};

TEST_F(LotusRoundTrip, AStringWithAQuoteComesBack) {
  auto& norvu = start();
  norvu.enter("A1", R"(="q\"uote")");
  norvu.enter("A2", "=@LENGTH(A1)");
  for (const lotus_format& format : lotus_formats) {
    save_as(norvu, format);
    EXPECT_EQ(norvu.message(), "sheet saved to " + std::string{format.file});
    open(norvu, format);
    EXPECT_EQ(norvu.take_error(), "") << format.file;
    EXPECT_EQ(norvu.title(), format.file);
    EXPECT_EQ(norvu.shown("A1"), R"(q"uote)") << format.file;
    EXPECT_EQ(norvu.input_of("A1"), R"(="q\"uote")") << format.file;
    EXPECT_EQ(norvu.shown("A2"), "6") << format.file;
  }
}

/// Our Named Range dialog refuses such a name, but a host may give it.
TEST_F(LotusRoundTrip, ARangeThatAHostNamedQ1ComesBackAsItsCells) {
  auto& norvu = start({"-connect", "a"});
  test::test_host host{server.name()};
  ASSERT_NE(host.connect().window, 0UL);
  norvu.enter("A1", "1");
  norvu.enter("A2", "2");
  norvu.enter("A3", "3");
  norvu.enter("B1", "=@SUM(A1..A3)");
  const host_message named =
      host.ask(host_message{test::host_op::create_name}.range(4, 1, 0, 3, 0).text("Q1"));
  ASSERT_EQ(named.u8(13), 1U);
  for (const lotus_format& format : lotus_formats) {
    save_as(norvu, format);
    EXPECT_EQ(norvu.message(), "sheet saved to " + std::string{format.file});
    open(norvu, format);
    EXPECT_EQ(norvu.take_error(), "") << format.file;
    EXPECT_EQ(norvu.input_of("B1"), "=@SUM(A1..A3)") << format.file;
    EXPECT_EQ(norvu.shown("B1"), "6") << format.file;
  }
}

}  // namespace

// Hosts find the running program, connect, and leave.

#include "support/x11/test_host.h"
#include "support/x_fixture.h"

namespace {

using test::host_message;

class Connections : public test::x_fixture {
 protected:
  test::norvu_run& start_accepting(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), {"-connect", "a"});
    return start(std::move(arguments));
  }
};

TEST_F(Connections, AHostIsGrantedTheFirstChannel) {
  auto& norvu = start_accepting();
  test::test_host host{server.name()};
  const unsigned long sheet = host.find_sheet();
  ASSERT_NE(sheet, 0UL);
  EXPECT_EQ(host.sheet_name(sheet), "Norv V3.1.1h");

  const auto granted = host.connect("host");
  EXPECT_EQ(granted.window, sheet);
  EXPECT_EQ(granted.channel, 1);
  EXPECT_EQ(granted.version, "3.1.1h");
  norvu.settle();
  EXPECT_EQ(norvu.message(), "Connecting to host");

  host.put_val(1, 0, 2.5);
  const host_message answer = host.get_val(1, 0);
  EXPECT_EQ(answer.code(), 38);
  EXPECT_EQ(answer.packets.front()[0], 9);  // our number for the connection
  EXPECT_EQ(answer.u8(12), 1U);
  EXPECT_EQ(answer.f64(4), 2.5);
  EXPECT_EQ(norvu.shown("A1"), "2.5");
}

}  // namespace

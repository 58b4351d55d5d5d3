// Hosts find the running program, connect, talk to each other and leave.

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "host_fixture.h"

using namespace norvu;

namespace {

using namespace test;

using Connections = host_fixture;

TEST_F(Connections, AHostIsGrantedTheFirstChannel) {
  auto& norvu = start_accepting();
  test_host& host = stranger();
  const unsigned long sheet = host.find_sheet();
  ASSERT_NE(sheet, 0UL);
  EXPECT_EQ(host.sheet_name(sheet), "Norv V3.1.1h");

  const auto granted = host.connect("host");
  EXPECT_EQ(granted.window, sheet);
  EXPECT_EQ(granted.channel, 1);
  EXPECT_EQ(granted.version, "3.1.1h");
  norvu.settle();
  EXPECT_EQ(norvu.message(), "Connecting to host");
  EXPECT_EQ(norvu.text("conDialog*ItemsList"), "Port 1 -- host\n");

  host.put_val(1, 0, 2.5);
  const host_message answer = host.get_val(1, 0);
  EXPECT_EQ(answer.code(), return_val);
  EXPECT_EQ(answer.packets.front()[0], 9);  // our number for the connection
  EXPECT_EQ(answer.u8(12), 1U);
  EXPECT_EQ(answer.f64(4), 2.5);
  EXPECT_EQ(norvu.shown("A1"), "2.5");
}

TEST_F(Connections, TheSixtyFourthHostAndAnyWhenLockedAreRefused) {
  start_accepting();
  std::vector<std::unique_ptr<test_host>> hosts;
  for (int channel = 1; channel <= 63; ++channel) {
    hosts.push_back(std::make_unique<test_host>(server.name()));
    ASSERT_EQ(hosts.back()->connect("h" + std::to_string(channel)).channel, channel);
  }
  test_host& late = stranger();
  const auto refused = late.connect("late", 4);
  EXPECT_EQ(refused.window, 0UL);
  EXPECT_EQ(refused.channel, 0);

  // A closed channel is taken again, and the lowest free one first.
  hosts[9]->send(host_message{con_close});
  hosts[4]->destroy_window();
  hosts[0]->barrier();
  EXPECT_EQ(late.connect("late").channel, 5);
  test_host& later = stranger();
  EXPECT_EQ(later.connect("later").channel, 10);
}

TEST_F(Connections, ALockedSheetRefusesAndAnswersAccConWithNo) {
  start({"-connect", "l"});
  test_host& host = stranger();
  const unsigned long sheet = host.find_named_sheet();
  ASSERT_NE(sheet, 0UL);
  const auto refused = host.connect("host", 3, sheet);
  EXPECT_EQ(refused.window, 0UL);
  EXPECT_EQ(refused.channel, 0);

  host.send_to(sheet, 0, host_message{acc_con}.u32(4, host.window()));
  const std::optional<host_message> answer = host.receive();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->code(), return_val);
  EXPECT_EQ(answer->u8(12), 0U);
}

TEST_F(Connections, InquireConListsTheOpenChannelsAndTheirNames) {
  start_accepting();
  connect("alpha");
  test_host& beta = connect("beta567890XYZ");
  test_host& gamma = connect("gamma");
  gamma.send(host_message{con_close});
  beta.barrier();

  const host_message answer = beta.ask(host_message{inquire_con});
  ASSERT_EQ(answer.size(), 63);
  EXPECT_EQ(answer.u8(at(1, 4)), 1U);
  EXPECT_EQ(answer.u8(at(2, 4)), 1U);
  EXPECT_EQ(answer.u8(at(3, 4)), 0U);
  EXPECT_EQ(answer.u8(at(4, 4)), 0U);
  const auto name_at = [&](int k) {
    std::string name;
    for (std::size_t i = at(k, 5); answer.u8(i) != 0; ++i) name += static_cast<char>(answer.u8(i));
    return name;
  };
  EXPECT_EQ(name_at(1), "alpha");
  EXPECT_EQ(name_at(2), "beta567890");
  EXPECT_EQ(name_at(3), "gamma");  // a closed channel keeps its last name
  EXPECT_EQ(name_at(4), "");
}

TEST_F(Connections, NorvMsgPassesFifteenBytesToAnotherHost) {
  start_accepting();
  test_host& sender = connect("sender");
  test_host& target = connect("target");
  host_message message{norv_msg};
  message.u8(4, 2);
  for (std::size_t i = 5; i < 20; ++i) message.u8(i, 'a' + i);
  const host_message answer = sender.ask(message);
  EXPECT_EQ(answer.code(), return_val);
  EXPECT_EQ(answer.u8(12), 1U);

  const std::optional<host_message> forwarded = target.receive();
  ASSERT_TRUE(forwarded);
  EXPECT_EQ(forwarded->code(), norv_msg);
  EXPECT_EQ(forwarded->u8(4), 1U);
  EXPECT_EQ(forwarded->u8(19), 'a' + 19U);

  EXPECT_EQ(sender.ask(host_message{norv_msg}.u8(4, 7)).u8(12), 0U);
  sender.send(host_message{norv_msg}.u8(4, 64));
  EXPECT_TRUE(sender.quiet());
}

TEST_F(Connections, AUserLockDropsKeysUntilItIsLifted) {
  auto& norvu = start_accepting();
  test_host& host = connect();
  host.send(host_message{user_lock}.u8(4, 1));
  host.barrier();
  norvu.enter("A1", "5");
  EXPECT_EQ(norvu.shown("A1"), "");
  host.send(host_message{user_lock}.u8(4, 0));
  host.barrier();
  norvu.enter("A1", "5");
  EXPECT_EQ(norvu.shown("A1"), "5");

  // The lock goes with its host.
  host.send(host_message{user_lock}.u8(4, 1));
  host.destroy_window();
  norvu.enter("A2", "6");
  EXPECT_EQ(norvu.shown("A2"), "6");
}

TEST_F(Connections, LeavingRemovesTheHostFromTheList) {
  auto& norvu = start_accepting();
  test_host& stays = connect("stays");
  test_host& leaves = connect("leaves");
  leaves.destroy_window();
  stays.barrier();
  norvu.settle();
  EXPECT_EQ(norvu.text("conDialog*ItemsList"), "Port 1 -- stays\n");
  EXPECT_EQ(norvu.message(), "Closing connection to leaves");
  EXPECT_EQ(norvu.take_error(), "");
}

TEST_F(Connections, ARefusingSheetStillGrantsAndAcceptsOnRequest) {
  start();
  test_host& host = stranger();
  const unsigned long sheet = host.find_named_sheet();
  EXPECT_EQ(host.connect("host", 3, sheet).channel, 1);

  test_host& other = stranger();
  other.send_to(sheet, 0, host_message{acc_con}.u32(4, other.window()));
  const std::optional<host_message> answer = other.receive();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->u8(12), 1U);
  EXPECT_EQ(other.find_sheet(), sheet);
}

}  // namespace

namespace {

TEST_F(Connections, RequestsNamingNoLiveWindowTakeNoChannel) {
  start_accepting();
  test_host& asker = stranger();
  const unsigned long sheet = asker.find_sheet();
  test_host& gone = stranger();
  const auto gone_window = static_cast<std::uint32_t>(gone.window());
  gone.destroy_window();
  for (const std::uint32_t window : {0U, 1U, gone_window}) {
    asker.send_to(sheet, 0, host_message{6}.u32(4, window).u8(8, 2).u8(9, 'x'));
  }
  EXPECT_EQ(asker.connect("real").channel, 1);
}

}  // namespace

namespace {

TEST_F(Connections, TheTraceNamesEveryMessage) {
  auto& norvu = start({"-connect", "a"}, {"NORV_TRACE=1"});
  test_host& host = connect("tracer");
  host.get_val(1, 0);
  host.send(host_message{112});
  host.barrier();
  EXPECT_EQ(norvu.process().output(),
            "norv: processing op=ConReq on channel 0\n"
            "norv: sending op=ConGrant on channel 1\n"
            "norv: processing op=GetVal on channel 1\n"
            "norv: sending op=ReturnVal on channel 1\n"
            "norv: processing op=? on channel 1\n"
            "norv: processing op=GetExtent on channel 1\n"
            "norv: sending op=RangeAck on channel 1\n");
}

}  // namespace

namespace {

/// Processor time the process has used, in clock ticks.
long cpu_ticks(pid_t process) {
  std::ifstream stat{"/proc/" + std::to_string(process) + "/stat"};
  std::string line;
  std::getline(stat, line);
  std::istringstream fields{line.substr(line.rfind(')') + 2)};
  std::vector<std::string> field{std::istream_iterator<std::string>{fields}, {}};
  return std::stol(field.at(11)) + std::stol(field.at(12));  // user and system time
}

TEST_F(Connections, ARequestNamingTheProgramsOwnWindowTakesNoChannel) {
  auto& norvu = start_accepting();
  test_host& forger = stranger();
  const unsigned long sheet = forger.find_sheet();
  const unsigned long shell = norvu.widget("dataArea").top_window;
  ASSERT_NE(shell, 0UL);
  for (const unsigned long own : {sheet, shell}) {
    forger.send_to(sheet, 0, host_message{con_req}.u32(4, own).u8(8, 1).u8(9, 'x'));
    // On a channel whose peer were the sheet, the answer would be the next request.
    forger.send_to(sheet, 1, host_message{top_window});
  }
  test_host& host = stranger();
  EXPECT_EQ(host.connect("real", 1).channel, 1);

  host.barrier();
  const long before = cpu_ticks(norvu.process().id());
  std::this_thread::sleep_for(std::chrono::seconds{1});
  EXPECT_LT(cpu_ticks(norvu.process().id()) - before, sysconf(_SC_CLK_TCK) / 10);
}

TEST_F(Connections, AConnectedWindowAskingUnderAnotherNumberIsRefused) {
  start_accepting();
  test_host& host = stranger();
  const unsigned long sheet = host.find_sheet();
  ASSERT_EQ(host.connect("host", 9).channel, 1);
  const auto again = host.connect("host", 3, sheet);
  EXPECT_EQ(again.window, 0UL);
  EXPECT_EQ(again.channel, 0);
  EXPECT_EQ(stranger().connect("other").channel, 2);
}

}  // namespace

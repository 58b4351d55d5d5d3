// A host reshapes the menus, adds its own buttons and asks the user a question.

#include "ops_fixture.h"

using namespace norvu;

namespace {

using namespace test::host_op;

using test::at;
using test::host_message;

class HostMenus : public test::ops_fixture {
 protected:
  // Takes over one entry of a built-in menu: 0 in the byte at 6 takes it, and 1 gives it back, as
  // give_back does below. The two tags come back at 4 and 8 of push_button when the user chooses
  // the entry.
  host_message take_over(int slot, int entry, std::string_view label, std::uint32_t tag1,
                         std::uint32_t tag2) {
    host_message request{button_modify};
    request.u8(4, slot).u8(5, entry).u8(6, 0).u32(11, tag1).u32(15, tag2);
    return request.text(label).text("").text("");
  }

  // If nothing arrives, an empty message is returned, so the caller's checks fail instead of
  // reading an empty optional.
  host_message pushed() {
    const std::optional<host_message> message = host->receive();
    return message.value_or(host_message{});
  }
};

TEST_F(HostMenus, ATakenOverItemReportsToTheHostUntilItLeaves) {
  auto& norvu = connect();
  EXPECT_EQ(result_of(take_over(0, 9, "Done", 11, 22)), 1U);
  norvu.settle();
  EXPECT_EQ(norvu.text("quitB"), "Done");

  // The item no longer ends the program; choosing it only tells the host, with both tags.
  norvu.choose({"fileB", "quitB"});
  const host_message push = pushed();
  EXPECT_EQ(push.code(), push_button);
  EXPECT_EQ(push.u32(4), 11U);
  EXPECT_EQ(push.u32(8), 22U);
  norvu.settle();
  EXPECT_TRUE(norvu.process().running());

  // Keys are dropped until the host lets the user go on.
  norvu.enter("A1", "5");
  EXPECT_EQ(norvu.shown("A1"), "");
  // The 0 lifts the lock that followed the push. The barrier makes sure it has taken effect before
  // the next keys are typed.
  host->send(host_message{user_lock}.u8(4, 0));
  host->barrier();
  norvu.enter("A1", "5");
  EXPECT_EQ(norvu.shown("A1"), "5");

  // The host goes without a con_close, and the item must still get its own label back.
  host->destroy_window();
  norvu.settle();
  EXPECT_EQ(norvu.text("quitB"), "Exit");
}

TEST_F(HostMenus, GivingAMenuBackKeepsWhatWasTakenOverUntilTheHostLeaves) {
  auto& norvu = connect();
  EXPECT_EQ(result_of(take_over(0, 9, "Done", 11, 22)), 1U);
  // The 2 gives the whole menu back. That is acknowledged with 1, yet the entry taken over on its
  // own keeps the host's label.
  const host_message back = host->ask(host_message{menu_modify}.u8(4, 0).u8(5, 2).packet(40));
  EXPECT_EQ(back.code(), menu_ack);
  EXPECT_EQ(back.u32(4), 1U);
  norvu.settle();
  EXPECT_EQ(norvu.text("quitB"), "Done");

  host->send(host_message{con_close});
  norvu.settle();
  // Asserted, since choosing an item that is still taken over would not end the program whose exit
  // status is read next.
  ASSERT_EQ(norvu.text("quitB"), "Exit");
  norvu.choose({"fileB", "quitB"});
  EXPECT_EQ(norvu.process().exit_status(), 1);
}

TEST_F(HostMenus, AHostButtonSendsBothTags) {
  auto& norvu = connect();
  const host_message menu = host->ask(host_message{menu_create}.u8(4, 'H').u8(5, 'o'));
  EXPECT_EQ(menu.code(), menu_ack);
  // The id in the answer is needed for adding and deleting buttons, so the test cannot go on with
  // a 0.
  ASSERT_NE(menu.u32(4), 0U);
  host_message create{button_create};
  create.u32(4, menu.u32(4)).u32(8, 5).u32(12, 6).packet(40);
  // The label goes in as single bytes from the start of the second packet, not as a text.
  create.u8(at(2, 4), 'G').u8(at(2, 5), 'o');
  const host_message button = host->ask(create);
  EXPECT_EQ(button.code(), button_ack);
  EXPECT_NE(button.u32(4), 0U);
  norvu.settle();
  EXPECT_EQ(norvu.widget("extB").text, "Ho");

  norvu.choose({"extB", "extPD*extB"});
  const host_message push = pushed();
  EXPECT_EQ(push.code(), push_button);
  EXPECT_EQ(push.u32(4), 5U);
  EXPECT_EQ(push.u32(8), 6U);

  // Makes sure the button is there before it is deleted; otherwise its absence afterwards would
  // prove nothing.
  ASSERT_TRUE(norvu.widget("extPD*extB").exists);
  host->send(host_message{button_delete}.u32(4, menu.u32(4)).u32(8, button.u32(4)));
  host->barrier();
  norvu.settle();
  EXPECT_FALSE(norvu.widget("extPD*extB").exists);
  // The button has already been deleted by menu and button id, so the menu is empty when it goes.
  host->send(host_message{menu_delete}.u32(4, menu.u32(4)));
  host->barrier();
  norvu.settle();
  EXPECT_FALSE(norvu.widget("extB").exists);
  EXPECT_TRUE(norvu.process().running());
}

TEST_F(HostMenus, AHiddenMenuComesBackWithItsItems) {
  auto& norvu = connect();
  EXPECT_EQ(result_of(host_message{menu_state}.u8(4, 3).u8(5, 0)), 1U);
  norvu.settle();
  EXPECT_FALSE(norvu.widget("viewB").visible);
  EXPECT_EQ(result_of(host_message{menu_state}.u8(4, 3).u8(5, 1)), 1U);
  norvu.settle();
  EXPECT_TRUE(norvu.widget("viewB").visible);
  // No built-in menu has the number 23, so the request answers 0.
  EXPECT_EQ(result_of(host_message{menu_state}.u8(4, 23).u8(5, 0)), 0U);
}

TEST_F(HostMenus, EntriesAreNumberedAsHostsKnowThem) {
  auto& norvu = connect();
  EXPECT_EQ(result_of(take_over(1, 16, "Zap", 1, 2)), 1U);
  EXPECT_EQ(result_of(take_over(1, 21, "Sep", 1, 2)), 0U);   // a separator
  EXPECT_EQ(result_of(take_over(4, 16, "None", 1, 2)), 0U);  // no user font here
  // The Delete menu lists the same item as its entry 2, and deleteRowB as its entry 0.
  const auto give_back = [](int slot, int entry) {
    return host_message{button_modify}.u8(4, slot).u8(5, entry).u8(6, 1).text("").text("").text("");
  };
  // Entry 0 was never taken over, so there is nothing to give back. Entry 2 is the item taken over
  // above as entry 16 of menu 1; giving it back works once, and the second attempt answers 0.
  EXPECT_EQ(result_of(give_back(12, 0)), 0U);
  EXPECT_EQ(result_of(give_back(12, 2)), 1U);
  EXPECT_EQ(result_of(give_back(12, 2)), 0U);

  host_message modify{117};
  modify.u8(4, 3).u8(5, 0).packet(40).u8(at(2, 4), 'M').u8(at(2, 5), 'y');
  // The answer carries an id for the renamed View menu, and button_create accepts it like that of
  // a menu the host made itself.
  const host_message menu = host->ask(modify);
  ASSERT_NE(menu.u32(4), 0U);
  host_message create{button_create};
  create.u32(4, menu.u32(4)).u32(8, 1).u32(12, 2).packet(40).u8(at(2, 4), 'X');
  EXPECT_NE(host->ask(create).u32(4), 0U);
  norvu.settle();
  EXPECT_EQ(norvu.text("viewB"), "My");
  EXPECT_TRUE(norvu.widget("viewPD*extB").exists);

  // Switching the menu on again also restores its own name in place of the host's.
  EXPECT_EQ(result_of(host_message{menu_state}.u8(4, 3).u8(5, 1)), 1U);
  norvu.settle();
  EXPECT_EQ(norvu.text("viewB"), "View");
}

TEST_F(HostMenus, APromptAnswersWithTheTypedTextAndRefusesASecond) {
  auto& norvu = connect();
  // Sent without waiting, because the answer comes only when the user closes the dialog.
  host->send(host_message{remote_dialog}.u32(5, 77).text("Name?").text("Ann"));
  host->barrier();
  norvu.settle();
  const host_message refused = host->ask(host_message{rem_dialog_ne}.u32(5, 78).text("").text(""));
  EXPECT_EQ(refused.code(), dialog_ack);
  EXPECT_EQ(refused.u8(4), 0U);
  // The refusal carries the tag of the refused request, 78, so the host does not take it for the
  // answer to the open prompt, 77.
  EXPECT_EQ(refused.u32(5), 78U);

  // The user changes nothing, so the answer holds the proposed text "Ann".
  norvu.click("remoteDialog*OK");
  const host_message answer = pushed();
  EXPECT_EQ(answer.code(), dialog_ack);
  EXPECT_EQ(answer.u8(4), 1U);
  EXPECT_EQ(answer.u32(5), 77U);
  EXPECT_EQ(answer.text_from(2), "Ann");
}

}  // namespace

namespace {

class ConnectionsMenu : public test::x_fixture {};

TEST_F(ConnectionsMenu, ShowsTheModeInForce) {
  auto& norvu = start({"-connect", "a"});
  // The entry of the mode in force cannot be chosen. After locking, that is the lock entry, and
  // the other two can be chosen.
  EXPECT_FALSE(norvu.widget("connectAcceptB").sensitive);
  norvu.choose({"connectB", "connectLockB"});
  EXPECT_EQ(norvu.message(), "Connections Locked");
  EXPECT_FALSE(norvu.widget("connectLockB").sensitive);
  EXPECT_TRUE(norvu.widget("connectAcceptB").sensitive);
  EXPECT_TRUE(norvu.widget("connectRefuseB").sensitive);
}

}  // namespace

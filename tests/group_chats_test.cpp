/*
 * Drives the plug-in through chats with several members and checks which window opens, what it
 * shows and which command Skype gets. Skype's side is played by report, notify and receive, the
 * host's side by typing, menus and closing windows, and the results are read from host.windows and
 * skype.commands. Several tests guard one rule: a line typed to a single person must not land in a
 * chat that has, or may have, others in it.
 */
#include "resources/resource.h"
#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

using testing::Key;

constexpr const char* kGroup = "#alice/$bob;2";

class GroupChat : public LoggedIn {
 protected:
  // The journal is emptied so that a test sees only the commands that follow. Indexing
  // host.windows creates an entry if the plug-in opened no window, so a returned reference proves
  // nothing by itself; the tests check its content.
  MessageWindow& join() {
    skype.addChat(kGroup, "bob me alice");
    skype.report("CHAT", kGroup, "TOPIC", "Lunch plans");
    skype.commands.clear();
    return host.windows[kGroup];
  }

  // Row 0 has to be alice, as the callers expect "addmembers alice". CB_SETCURSEL sends the dialog
  // no selection notice, so the choice counts only if the dialog reads the list when OK is
  // pressed.
  void inviteAliceFromBobsWindow() {
    MenuView(host.windows["bob"].actions).choose("Invite a contact...");
    SendDlgItemMessageA(dialog(), IDC_CHOICE, CB_SETCURSEL, 0, 0);
    click(dialog(), IDOK);
  }
};
UNDER_BOTH_TIMINGS(GroupChat);

TEST_P(GroupChat, HasOneWindowWithTopicAndNickList) {
  const MessageWindow& window = join();
  // Both reports repeat what the window already reflects, so they may add members but must not
  // morph a window again. The list comes with commas here and with blanks in join; both forms have
  // to be split.
  skype.notify(std::string("CHAT ") + kGroup + " STATUS MULTI_SUBSCRIBED");
  skype.report("CHAT", kGroup, "MEMBERS", "bob, me, alice, carol");
  EXPECT_THAT(host.events, Contains("messageMorph").Times(1));
  EXPECT_EQ(window.topic, "Lunch plans");
  EXPECT_THAT(window.nicks, ElementsAre(Key("alice"), Key("bob"), Key("carol"), Key("me")));
  EXPECT_EQ(window.nicks.at("me").function, nullptr);
  EXPECT_THAT(window.buttons, IsEmpty());

  skype.receive(kGroup, "bob", "Noon?");
  EXPECT_THAT(window.lines, ElementsAre("Bob: Noon?"));
  // Bob's line belongs to the group, so it must not open a private window with him. Only the
  // double click on his nick below does that.
  EXPECT_FALSE(host.windows.contains("bob"));
  host.type(kGroup, "Fine");
  EXPECT_EQ(skype.commands.back(), "CHATMESSAGE #alice/$bob;2 Fine");

  window.nicks.at("bob")("nicklist_defaultAction");
  EXPECT_TRUE(host.windows["bob"].isOpen);
}

TEST_P(GroupChat, MemberWhoLeavesIsAnnouncedOnce) {
  const MessageWindow& window = join();
  const std::string id = skype.receive(kGroup, "alice", "", "LEFT");
  // The same departure is now announced by a second route and then by a third. The window must
  // still hold a single line for it.
  skype.report("CHATMESSAGE", id, "CHATNAME", kGroup);
  skype.notify("CHATMESSAGES " + id);
  EXPECT_THAT(window.lines, ElementsAre("* alice has left the chat"));
  EXPECT_THAT(window.nicks, ElementsAre(Key("bob"), Key("me")));

  skype.report("CHAT", kGroup, "MEMBERS", "bob me alice");
  EXPECT_TRUE(window.nicks.contains("alice"));
}

TEST_P(GroupChat, NeverGetsAPrivateLine) {
  const auto privateLine = [&] {
    host.type("bob", "Secret");
    return skype.commands.back();
  };
  skype.objects["CHAT"]["#a"]["MEMBERS"] = "me bob alice";  // Its status stays unknown.
  // The plug-in first hears of the chat here. With alice it has three members, and after she
  // leaves only two remain, yet neither state makes it bob's private line: the text goes to his
  // name with MESSAGE.
  skype.notify("CHAT #a TOPIC ");
  EXPECT_EQ(privateLine(), "MESSAGE bob Secret");
  skype.receive("#a", "alice", "", "LEFT");
  EXPECT_EQ(privateLine(), "MESSAGE bob Secret");

  join();
  skype.receive(kBobsChat, "bob", "Psst");
  EXPECT_EQ(privateLine(), "CHATMESSAGE #me/$bob;1 Secret");
  // Either status takes the chat out of use for private lines. The second round starts from
  // UNSUBSCRIBED, so it shows that MULTI_SUBSCRIBED does not bring the chat back.
  for (const char* status : {"UNSUBSCRIBED", "MULTI_SUBSCRIBED"}) {
    skype.report("CHAT", kBobsChat, "STATUS", status);
    EXPECT_EQ(privateLine(), "MESSAGE bob Secret");
  }
}

TEST_P(GroupChat, PartnerWhoLeavesAndReturnsIsStillTheOnlyOne) {
  skype.receive(kBobsChat, "bob", "Bye");
  skype.receive(kBobsChat, "bob", "", "LEFT");
  skype.report("CHAT", kBobsChat, "MEMBERS", "me bob");
  host.type("bob", "Welcome back");
  EXPECT_EQ(skype.commands.back(), "CHATMESSAGE #me/$bob;1 Welcome back");

  skype.conduct = Conduct::StaysSilent;  // So that the chat does not become a group.
  inviteAliceFromBobsWindow();
  EXPECT_EQ(skype.commands.back(), "ALTER CHAT #me/$bob;1 addmembers alice");
  skype.conduct = Conduct::Answers;

  // Alice is now alone in what was bob's chat. Two members are not enough to make it her private
  // line, since it began with somebody else, so her text goes out with MESSAGE.
  skype.receive(kBobsChat, "bob", "", "LEFT");
  skype.report("CHAT", kBobsChat, "MEMBERS", "me alice");
  host.type("alice", "Secret");
  EXPECT_EQ(skype.commands.back(), "MESSAGE alice Secret");
}

TEST_P(GroupChat, IsCalledAsAWholeAndLeftWithItsWindow) {
  MenuView(join().actions).choose("Call");
  EXPECT_EQ(take(skype.commands).at(0), "CALL alice, bob");

  // Three kinds of closing yield exactly two LEAVE commands, so one kind has to leave the
  // membership alone. The journal was emptied by take above, so the call does not count here.
  for (const char* kind : {"close_status", "close_group", "close_privateMessage"}) {
    host.closeWindow(kGroup, kind);
  }
  EXPECT_EQ(skype.commands, Lines(2, "ALTER CHAT #alice/$bob;2 LEAVE"));
}

TEST_P(GroupChat, GrowsOutOfTheWindowThatInvites) {
  skype.receive(kBobsChat, "bob", "Ask Alice");
  inviteAliceFromBobsWindow();

  EXPECT_EQ(skype.commands.back(), "ALTER CHAT #me/$bob;1 addmembers alice");
  EXPECT_EQ(host.windows[kBobsChat].morphedFrom, "bob");
  EXPECT_THAT(host.windows[kBobsChat].nicks, ElementsAre(Key("alice"), Key("bob"), Key("me")));

  // Bob's old window now belongs to the group. A new chat with him alone must therefore open a
  // fresh window under his name instead of writing into the group.
  skype.addChat("#me/$bob;3", "me bob");
  skype.receive("#me/$bob;3", "bob", "Just us");
  EXPECT_TRUE(host.windows["bob"].isOpen);
}

}  // namespace
}  // namespace quorvane::standin

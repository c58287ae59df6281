/*
 * Checks how messages travel between Skype and the host's windows. An incoming one is announced by
 * id, its parts are fetched, the line is shown and the message is marked as seen; a typed one
 * loses its tags and goes to the partner's chat or, failing that, to the name. The tests vary the
 * order of answers, the text, the type and the settings, and look for lines lost, doubled or sent
 * to the wrong person.
 */
#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

using Messages = LoggedIn;
UNDER_BOTH_TIMINGS(Messages);

TEST_P(Messages, ReplyGoesToTheChatTheMessageCameFrom) {
  const std::string id = skype.receive(kBobsChat, "bob", "Lunch?");
  const MessageWindow& window = host.windows["bob"];
  EXPECT_THAT(window.lines, ElementsAre("Bob: Lunch?"));
  EXPECT_THAT(window.buttons, ElementsAre("toolbar-Answer", "toolbar-Hang-up"));
  EXPECT_FALSE(window.options.byUser);
  EXPECT_THAT(skype.commands, Contains("SET CHATMESSAGE " + id + " SEEN").Times(1));
  EXPECT_THAT(skype.commands, Contains("GET CHATMESSAGE " + id + " BODY").Times(1));

  host.type("bob", "<b>Yes</b>!");
  EXPECT_EQ(skype.commands.back(), "CHATMESSAGE #me/$bob;1 Yes!");

  // With this protocol the plug-in no longer addresses the chat, although it knows it, and falls
  // back to MESSAGE with the name.
  skype.notify("PROTOCOL 3");
  host.type("bob", "Yes");
  EXPECT_EQ(skype.commands.back(), "MESSAGE bob Yes");
}

TEST_P(Messages, WindowIsOpenedWhenItIsClosed) {
  skype.receive(kBobsChat, "bob", "One");
  skype.receive(kBobsChat, "bob", "Two");
  EXPECT_THAT(take(host.events), Contains("messageOpen").Times(1));

  skype.commands.clear();
  host.closeWindow("bob");
  // Closing a private window tells Skype nothing, unlike a group's window, which leaves its chat.
  // The next message simply opens it again.
  EXPECT_THAT(skype.commands, IsEmpty());
  skype.receive(kBobsChat, "bob", "Three");
  EXPECT_TRUE(host.windows["bob"].isOpen);
}

TEST_P(Messages, StrangerBecomesAContactWithTheWindow) {
  skype.addChat("#eve/$me;1", "eve me");
  skype.receive("#eve/$me;1", "eve", "Hi");
  // Nobody has reported a display name for eve, so the part before the colon is empty.
  EXPECT_THAT(host.windows["eve"].lines, ElementsAre(": Hi"));
  EXPECT_EQ(host.contacts["eve"].group, "Skype");

  host.events.clear();
  // A window that is not a conversation with a person must not become a contact, so the host hears
  // nothing.
  mt status{.window = "Status", .type = "open_status"};
  host.medium("medium_windowOpen", &status);
  EXPECT_THAT(host.events, IsEmpty());
}

TEST_P(Messages, ArriveOnceWhateverTheOrderOfTheAnswers) {
  skype.conduct = Conduct::StaysSilent;
  // The parts must start out sorted: next_permutation ends after the last order and would skip all
  // those before the first. Five parts give 120 rounds.
  Lines parts = {"BODY waves", "CHATNAME #", "FROM_DISPNAME Bob", "FROM_HANDLE bob", "TYPE EMOTED"};
  int id = 0;
  do {
    const std::string message = "CHATMESSAGE " + std::to_string(++id) + " ";
    skype.notify(message + "STATUS RECEIVED");
    skype.notify(message + "STATUS RECEIVED");
    for (const std::string& part : parts) {
      // The chat name is completed with the id, so round 7 sends "CHATNAME #7" and each message
      // has a chat of its own. The repetition below sends the bare "#" and must change nothing, as
      // the message has already been delivered.
      skype.notify(message + part + (part.ends_with('#') ? std::to_string(id) : ""));
    }
    EXPECT_THAT(skype.commands, Contains("SET " + message + "SEEN"));
    for (const std::string& part : parts) skype.notify(message + part);
    EXPECT_THAT(take(host.windows["bob"].lines), ElementsAre("Bob: /me waves"));
    EXPECT_THAT(take(skype.commands), Contains("GET " + message + "BODY").Times(1));
  } while (std::ranges::next_permutation(parts).found);
}

TEST_P(Messages, MissedOnesArriveInTheirOrder) {
  Lines expected;
  for (int i = 0; i < 40; ++i) {
    // One message in each of 40 chats. Sorting the names as text would put ";10" before ";2", so
    // such an order would fail here.
    const std::string chat = "#me/$bob;" + std::to_string(i);
    skype.addChat(chat, "me bob");
    skype.addMessage(chat, "bob", std::to_string(i));
    expected.push_back("Bob: " + std::to_string(i));
  }
  skype.notify("CONNSTATUS ONLINE");
  EXPECT_EQ(host.windows["bob"].lines, expected);
  EXPECT_THAT(skype.commands, Contains(testing::EndsWith(" BODY")).Times(40));
}

TEST_P(Messages, AnyTextPassesUnharmed) {
  // An empty text, outer blanks with a line break, percent signs that a format function would
  // interpret, a byte that is not valid UTF-8, and a length beyond any small fixed buffer.
  for (const std::string& text : Lines{"", "  two\r\nlines, ", "100%s %d %n %",
                                       "gr\xC3\xBC\xC3\x9F \xFF", std::string(200'000, 'x')}) {
    skype.receive(kBobsChat, "bob", text);
    // Compared with == inside EXPECT_TRUE so that a failure prints 20 characters and not all
    // 200,000.
    EXPECT_TRUE(host.windows["bob"].lines.back() == "Bob: " + text) << cut(text, 20);
    host.type("bob", text);
    EXPECT_TRUE(skype.commands.back() == "CHATMESSAGE #me/$bob;1 " + text) << cut(text, 20);
  }
}

TEST_P(Messages, LoseTheirTagsAndNothingElse) {
  // Tags are removed only if the text begins with one, so "x <b>y</b>" stays whole. A "<" that
  // opens no tag survives even then, as in "I <3 you", and entities are not decoded.
  const std::pair<std::string, std::string> cases[] = {
      {"<b>hi</b>", "hi"},
      {"<font face=\"Arial\">a &amp; b</font>", "a &amp; b"},
      {"<b>a>b</b>", "a>b"},
      {"<b>a<c", "a<c"},
      {"<b>I <3 you</b>", "I <3 you"},
      {"<3 you", "<3 you"},
      {"<3 you >_<", "<3 you >_<"},
      {"<", "<"},
      {"x <b>y</b>", "x <b>y</b>"},
  };
  for (const auto& [typed, sent] : cases) {
    host.type("alice", typed);
    EXPECT_EQ(skype.commands.back(), "MESSAGE alice " + sent);
  }
}

TEST_P(Messages, FromAWindowWithABlankInItsNameReachNobodyElse) {
  host.type("bob marsh", "Secret");
  // Skype takes the first word after MESSAGE as the name. "MESSAGE bob marsh Secret" would thus
  // send "marsh Secret" to bob, so the line is refused and the window says why.
  EXPECT_THAT(skype.commands, IsEmpty());
  EXPECT_THAT(host.windows["bob marsh"].lines, ElementsAre(HasSubstr("valid Skype name")));
}

TEST_P(Messages, WithoutATextAreOnlyAcknowledged) {
  for (const char* type : {"CREATEDCHATWITH", "ADDEDMEMBERS", "SETTOPIC"}) {
    const std::string id = skype.receive(kBobsChat, "bob", "", type);
    // Both sides are truth values: the first two types must end up READ, while SETTOPIC must not.
    EXPECT_EQ(skype.objects["CHATMESSAGE"][id]["STATUS"] == "READ", textOf(type) != "SETTOPIC");
  }
  EXPECT_THAT(host.events, Not(Contains("messageReceive")));
}

TEST_P(Messages, StayInSkypeIfTheSettingsSaySo) {
  // The fixture has already logged in with the defaults, so the plug-in is shut down before it can
  // start with other settings.
  host.shutDown();
  logIn({"catchMessageInTrillian FALSE"});
  skype.receive(kBobsChat, "bob", "Lunch?");
  // Not even SEEN is sent, so the message stays unread in Skype.
  EXPECT_THAT(skype.commands, IsEmpty());
}

TEST_P(Messages, StandardToolbarActsOnThePartner) {
  for (const char* button : {"toolbar-sendfile", "toolbar-block", "toolbar-other"})
    host.press("bob", button);
  // Three presses, two commands: a button the plug-in does not know does nothing.
  EXPECT_THAT(skype.commands, ElementsAre("OPEN FILETRANSFER bob", "SET USER bob ISBLOCKED TRUE"));
}

}  // namespace
}  // namespace quorvane::standin

#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

class SecondAccount : public LoggedIn {
 protected:
  // Does the action again and again, each time under a new account, which is replaced inside the
  // first command or host call, then inside the second, and so on. `next` plays the successor.
  void switchAtEveryStep(const std::function<void()>& action, const std::function<void()>& next,
                         const std::function<void()>& check) {
    for (int step = 1;; ++step) {
      SCOPED_TRACE(step);
      skype.switchAccount("me");
      skype.addChat(kBobsChat, "me bob");
      host.closeWindow("bob");

      int stepsLeft = step;
      const auto takeStep = [&] {
        if (--stepsLeft != 0) return false;
        skype.switchAccount("twin");
        skype.commands.clear();
        next();
        return true;
      };
      skype.intercept = [&](const std::string&) { return takeStep(); };
      host.intercept = [&](std::string_view event, void* record) {
        const bool isEcho =
            event == "messageReceive" && textOf(static_cast<mt*>(record)->window) == "Console";
        if (!isEcho) takeStep();
        return false;
      };
      action();
      skype.intercept = nullptr;
      host.intercept = nullptr;
      if (stepsLeft > 0) {
        EXPECT_GT(step, 10) << "The action was cut short";
        return;
      }
      check();
    }
  }

  void receiveAsTwin(const std::string& text) {
    skype.addChat("#twin/$bob;1", "twin bob");
    skype.receive("#twin/$bob;1", "bob", text);
  }

  std::string commandFor(const std::string& line) {
    host.type("bob", line);
    return skype.commands.back();
  }
};
UNDER_BOTH_TIMINGS(SecondAccount);

TEST_P(SecondAccount, HasItsOwnMessagesAndChats) {
  const std::function<void()> interludes[] = {
      [] {},
      [&] { skype.notify("CURRENTUSERHANDLE "); },
      [&] {
        host.stop();
        skype.account["CURRENTUSERHANDLE"] = "twin";
        host.start();
      },
  };
  for (const auto& interlude : interludes) {
    skype.switchAccount("me");
    skype.addChat(kBobsChat, "me bob");
    skype.receive(kBobsChat, "bob", "One");
    interlude();
    skype.switchAccount("twin");
    receiveAsTwin("Two");
    EXPECT_THAT(take(host.windows["bob"].lines), ElementsAre("Bob: One", "Bob: Two"));
    EXPECT_EQ(commandFor("Yes"), "CHATMESSAGE #twin/$bob;1 Yes");
  }
}

TEST_P(SecondAccount, HasItsOwnCallsWhichNothingOldActsOn) {
  skype.ring("bob");
  const ListEntry oldEntry = host.entries.at(host.entriesBelow("Calls").at(0));
  const MenuView oldMenu(oldEntry.record.menu);
  skype.switchAccount("twin");
  EXPECT_THAT(host.textsBelow("Calls"), IsEmpty());

  skype.ring("alice");
  EXPECT_THAT(host.textsBelow("Calls"), ElementsAre("Alice - RINGING"));
  ASSERT_EQ(host.alerts.size(), 2U);
  EXPECT_EQ(host.alerts[1].text, "Alice is calling you. click to answer");

  skype.commands.clear();
  listPointData hangUp{-10, 10};
  host.alerts[0].link("alert_linkClick");
  oldEntry.callback()("list_leftButtonDown", &hangUp);
  oldMenu.choose("Hang up");
  host.press("bob", "toolbar-Hang-up");
  EXPECT_THAT(MenuView(oldEntry.record.menu).labels(), IsEmpty());
  EXPECT_THAT(skype.commands, IsEmpty());

  host.alerts[1].link("alert_linkClick");
  EXPECT_THAT(host.textsBelow("Calls"), ElementsAre("Alice - INPROGRESS"));
}

TEST_P(SecondAccount, IsNotSuspectedInTheSameLoginOrAnEmptyOne) {
  const std::string id = skype.receive(kBobsChat, "bob", "Once");
  skype.ring("alice");
  skype.notify("ERROR 68 Access denied");
  skype.notify("CURRENTUSERHANDLE ");
  skype.notify("CURRENTUSERHANDLE me");
  host.alerts.at(0).link("alert_linkClick");
  EXPECT_THAT(host.textsBelow("Calls"), ElementsAre("Alice - INPROGRESS"));

  host.stop();
  host.start();
  skype.report("CHATMESSAGE", id, "STATUS", "RECEIVED");
  EXPECT_THAT(host.windows["bob"].lines, ElementsAre("Bob: Once"));
  EXPECT_EQ(commandFor("Yes"), "CHATMESSAGE #me/$bob;1 Yes");
}

TEST_P(SecondAccount, CanLogInAtAnyStepOfAMessage) {
  switchAtEveryStep([&] { skype.receive(kBobsChat, "bob", "Old"); }, [&] { receiveAsTwin("New"); },
                    [&] {
                      EXPECT_THAT(host.windows["bob"].lines, Contains("Bob: New").Times(1));
                      EXPECT_THAT(skype.commands, Contains("GET CHATMESSAGE 11 BODY").Times(1));
                      EXPECT_THAT(skype.commands, Contains("SET CHATMESSAGE 11 SEEN").Times(1));
                      EXPECT_THAT(skype.commands, Not(Contains("GET CHAT #me/$bob;1 MEMBERS")));
                      EXPECT_EQ(commandFor("Yes"), "CHATMESSAGE #twin/$bob;1 Yes");
                    });
}

TEST_P(SecondAccount, CanLogInAtAnyStepOfACall) {
  switchAtEveryStep(
      [&] {
        const std::string id = skype.ring("bob");
        if (host.connection == "me online") skype.report("CALL", id, "STATUS", "MISSED");
      },
      [&] { skype.ring("alice"); },
      [&] {
        EXPECT_THAT(host.textsBelow("Calls"), ElementsAre("Alice - RINGING"));
        EXPECT_THAT(take(host.windows["alice"].lines), ElementsAre("* alice is calling you."));
        EXPECT_THAT(skype.commands, Contains("SET CALL 11 SEEN").Times(1));
      });
}

}  // namespace
}  // namespace quorvane::standin

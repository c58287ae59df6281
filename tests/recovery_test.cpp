/*
 * Breaks the link to Skype in many ways and checks that the plug-in attaches again, neither too
 * seldom nor too often. The measures are skype.discoveries, the commands of a log-in such as
 * SEARCH FRIENDS, the host's alerts and its console. Most tests use the Skype inside this process;
 * those of Hang use one in a second process, because a Skype on the test's own thread could not
 * hang while the test goes on. Waits of kPastTheTimerMs let a pending timer fire, so that a
 * surplus attempt would be counted.
 */
#include <utility>

#include "standins/remote_skype.h"
#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

using Recovery = BothTimings;
UNDER_BOTH_TIMINGS(Recovery);

TEST_P(Recovery, RestartedSkypeIsFoundByItsBroadcastOrByAFailedSend) {
  logIn();
  skype.announce();
  EXPECT_EQ(skype.discoveries, 1) << "The link is alive";

  // The order mixes both ways of noticing and ends with two failures in a row, so one recovery
  // must not use up the next. Without the broadcast, the first typed line fails and is not sent
  // again; it only makes the plug-in look for Skype.
  for (const bool announces : {true, false, true, false, false}) {
    skype.quit();
    skype.launch();
    announces ? skype.announce() : host.type("bob", "lost");
    skype.commands.clear();
    host.type("bob", "back");
    EXPECT_THAT(skype.commands, ElementsAre("MESSAGE bob back"));
  }
  EXPECT_THAT(host.console, Contains("PROBLEM OUT: MESSAGE bob lost").Times(3));
}

TEST_P(Recovery, RestartedSkypeIsFoundEvenAfterAnEarlierFailure) {
  // Being offline keeps the log-in from completing, so the error below uses up a rediscovery that
  // nothing gives back. A failed send must find the new Skype all the same.
  skype.account["CONNSTATUS"] = "OFFLINE";
  loadAndStart();
  skype.notify("ERROR 68 Access denied");
  skype.quit();
  skype.launch();
  host.type("bob", "lost");
  host.type("bob", "back");
  EXPECT_EQ(skype.commands.back(), "MESSAGE bob back");
}

TEST_P(Recovery, ApiThatWentAwayIsAttachedAgainWhenItReturns) {
  logIn();
  skype.sendAttachStatus(3);
  skype.announce();
  // logIn emptied the journal, so this command can only come from a second log-in.
  EXPECT_THAT(skype.commands, Contains("SEARCH FRIENDS"));
}

TEST_P(Recovery, UserWhoDisconnectsIsLeftAlone) {
  logIn();
  // Once the user has removed the connection, neither a broadcast nor a late success from Skype
  // may bring it back.
  host.medium("medium_connectionRemove");
  skype.announce();
  skype.sendAttachStatus(0);
  EXPECT_EQ(host.connection, "me Offline");

  host.medium("accounts_connect");
  skype.quit();
  skype.launch();
  host.medium("accounts_disconnect");
  host.medium("medium_connectionRemove");
  // One discovery came from the log-in and one from accounts_connect. Disconnecting while the old
  // Skype is gone must not start a search for the new one.
  EXPECT_EQ(skype.discoveries, 2);
  EXPECT_EQ(host.connection, "me Offline");
}

TEST_P(Recovery, SkypeThatQuitsInABurstRaisesOneAlert) {
  skype.intercept = [&](const std::string& command) {
    if (command == "PROTOCOL 5") skype.quit();
    return command == "PROTOCOL 5";
  };
  loadAndStart({"skypeAutoStart FALSE"});
  ASSERT_TRUE(pumpUntil([&] { return !host.alerts.empty(); }));
  ASSERT_EQ(host.alerts.size(), 1U);
  EXPECT_EQ(host.alerts[0].text, "Skype is not running.");

  host.type("bob", "hi");
  EXPECT_THAT(host.alerts.back().text, StartsWith("Not connected"));
}

TEST_P(Recovery, ConnectAttachesAgainAfterTheConnectionWasRemoved) {
  logIn();
  host.medium("accounts_connect");
  // The link is alive, so connecting only sets the status again and starts no discovery. That
  // explains the ONLINE before the OFFLINE below.
  EXPECT_EQ(skype.discoveries, 1);

  host.medium("medium_connectionRemove");
  EXPECT_THAT(take(skype.commands), ElementsAre("SET USERSTATUS ONLINE", "SET USERSTATUS OFFLINE"));
  EXPECT_EQ(host.connection, "me Offline");

  host.medium("accounts_connect");
  skype.receive(kBobsChat, "bob", "There?");
  EXPECT_THAT(host.windows["bob"].lines, ElementsAre("Bob: There?"));
}

TEST_P(Recovery, Error68RediscoversAsTheSettingsSay) {
  skype.account["CONNSTATUS"] = "OFFLINE";  // A log-in would allow the next rediscovery.
  for (const bool always : {true, false}) {
    skype.discoveries = 0;
    loadAndStart({always ? "reconnectOnError68 TRUE" : "reconnectOnError68 FALSE"});
    skype.notify("ERROR 68 Access denied");
    skype.notify("ERROR 68 Access denied");
    // One discovery belongs to the start. With the setting on, each of the two errors adds one,
    // which makes 3; with it off only the first does, which makes 2.
    EXPECT_EQ(skype.discoveries, always ? 3 : 2);
    EXPECT_THAT(host.console, Contains("68"));
    host.shutDown();
  }
}

TEST_P(Recovery, UserCanAskAgainAfterAccessWasWithdrawn) {
  // The lambdas look up the alert when they are called, as the list is cleared and refilled in
  // each round.
  const std::function<void()> waysToAsk[] = {
      [&] { host.medium("accounts_connect"); },
      [&] { Callback(host.alerts.back().link)("alert_linkClick"); },
  };
  for (const auto& ask : waysToAsk) {
    logIn({"reconnectOnError68 FALSE"});
    host.alerts.clear();
    skype.discoveries = 0;
    // From here on Skype refuses. The error causes one discovery, and the refusal must stop the
    // timer from repeating it.
    skype.attachStatus = 2;
    skype.notify("ERROR 68 Access denied");
    pumpFor(kPastTheTimerMs);
    EXPECT_EQ(skype.discoveries, 1) << "A refusal is an answer";
    ASSERT_EQ(host.alerts.size(), 1U);

    for (int i = 0; i < 3; ++i) ask();
    EXPECT_EQ(skype.discoveries, 4) << "The user is not rationed";

    // Skype asks its user, who takes a while.
    skype.attachStatus = 1;
    ask();
    // While Skype waits for its user, neither an error nor the timer may start another attempt.
    skype.notify("ERROR 68 Access denied");
    pumpFor(kPastTheTimerMs);
    skype.attachStatus = 0;
    skype.sendAttachStatus(0);
    pump();
    ask();
    // The 4 from before plus the one that was left pending. The last ask comes after the approval
    // and finds a live link, so it adds none.
    EXPECT_EQ(skype.discoveries, 5);
    EXPECT_THAT(skype.commands, Contains("SEARCH FRIENDS").Times(1));
    host.shutDown();
  }
}

TEST_P(Recovery, ConnectAsksAgainWhateverFollowedTheRefusal) {
  logIn({"reconnectOnError68 FALSE"});
  skype.sendAttachStatus(2);
  skype.conduct = Conduct::Denies;
  // The empty element means that Skype does not answer at all. Whatever the first attempt met, the
  // second request must start a discovery of its own, hence 2 per round.
  for (const std::optional<LPARAM> answer : {std::optional<LPARAM>(3), {}, {2}}) {
    skype.attachStatus = answer;
    skype.discoveries = 0;
    host.medium("accounts_connect");
    host.medium("accounts_connect");
    EXPECT_EQ(skype.discoveries, 2);
  }
}

TEST_P(Recovery, UnansweredDiscoveryIsRepeatedOnceAndItsAnswerCanComeTooLate) {
  skype.attachStatus.reset();
  loadAndStart({"skypeAutoStart FALSE"});
  // Three waits leave room for the first attempt, its repetition and a possible third one, which
  // must not come. One alert is raised for both.
  pumpFor(3 * kPastTheTimerMs);
  EXPECT_EQ(skype.discoveries, 2);
  EXPECT_EQ(host.alerts.size(), 1U);

  host.medium("medium_connectionRemove");
  // The success arrives after the user has given up, so it must not lead to a log-in.
  skype.sendAttachStatus(0);
  EXPECT_THAT(skype.commands, IsEmpty());
}

TEST_P(Recovery, UnhelpfulSkypeCausesNoStorm) {
  for (const Conduct conduct : {Conduct::Denies, Conduct::Refuses, Conduct::StaysSilent}) {
    skype.conduct = conduct;
    skype.discoveries = 0;
    loadAndStart();
    // A silent Skype is given up only when the timers run out, once per attempt, so it gets three
    // times the wait.
    pumpFor(conduct == Conduct::StaysSilent ? 3 * kPastTheTimerMs : kPastTheTimerMs);
    for (int i = 0; i < 20; ++i) host.type("bob", "hi");

    EXPECT_EQ(skype.discoveries, 3);
    // Each of the 3 discoveries is followed by 3 commands, and each typed line is sent once: 9 +
    // 20 = 29. The typing must not cause any further discovery.
    EXPECT_EQ(take(skype.commands).size(), 3U * 3 + 20);
    EXPECT_THAT(host.alerts, IsEmpty());
    host.shutDown();
  }
}

TEST_P(Recovery, MessageHalfFetchedWhenSkypeQuitArrivesAfterTheRestart) {
  logIn();
  skype.intercept = [&](const std::string& command) {
    // Skype goes away when the body is asked for, so the plug-in knows the message but has no text
    // to show yet.
    if (command.ends_with(" BODY")) skype.quit();
    return command.ends_with(" BODY");
  };
  skype.receive(kBobsChat, "bob", "Lunch?");
  EXPECT_THAT(host.windows["bob"].lines, IsEmpty());

  // Must come before the restart, or the renewed query for the body would make Skype quit again.
  skype.intercept = nullptr;
  skype.launch();
  skype.announce();
  EXPECT_THAT(host.windows["bob"].lines, ElementsAre("Bob: Lunch?"));
}

TEST_P(Recovery, MessageSurvivesALinkThatComesBackInsideItsQueries) {
  logIn();
  skype.receive(kBobsChat, "bob", "One");
  const std::function<void()> mishaps[] = {
      [&] { skype.notify("ERROR 68 Access denied"); },
      [&] {
        skype.quit();
        skype.launch();
      },
  };
  for (const auto& mishap : mishaps) {
    skype.intercept = [&, armed = true](const std::string& command) mutable {
      // The order matters: armed is used up only by a TYPE query. It fires once per mishap,
      // because the renewed link asks for the type again and that query has to get through.
      if (!command.ends_with(" TYPE") || !std::exchange(armed, false)) return false;
      mishap();
      return true;
    };
    skype.receive(kBobsChat, "bob", "More");
  }
  // "More" appears once for each mishap. A lost message would make the list shorter, and one
  // fetched by both the old and the new query would make it longer.
  EXPECT_THAT(host.windows["bob"].lines, ElementsAre("Bob: One", "Bob: More", "Bob: More"));
}

// A real hang needs a real second process.
class Hang : public BothTimings {
 protected:
  void SetUp() override {
    // The Skype in this process has to go first, or the plug-in could attach to it instead of the
    // remote one. The remote gets its timing, friend and chat before its launch, so the first
    // log-in finds them.
    skype.quit();
    remote.start();
    if (GetParam() == Timing::AnswersInsideSend) remote.tell({"answer-inside-send"});
    remote.tell({"friend", "bob", "Bob", "ONLINE"});
    remote.tell({"chat", kBobsChat, "me bob"});
    remote.tell({"launch"});
    loadAndStart();
    ASSERT_TRUE(awaitLogIns(1));
  }

  // Each log-in puts this line on the console once, so counting it counts the log-ins that got as
  // far as bob's details.
  bool awaitLogIns(int count) {
    return pumpUntil(
        [&] { return std::ranges::count(host.console, "USER bob MOOD_TEXT ") == count; });
  }

  void hangNow() {
    // Goes directly before the instruction it applies to. The hang begins some time after tell has
    // returned, hence the polling.
    remote.tell({"post-next"});
    remote.tell({"hang"});
    ASSERT_TRUE(pumpUntil([&] { return !remote.responds(); }));
  }

  void wakeAndExpectLogIns(int count) {
    remote.wake();
    ASSERT_TRUE(awaitLogIns(count));
    // Waits beyond the timers after the last expected log-in, so that a surplus one would show in
    // the count of GET CONNSTATUS. The count includes the log-in of SetUp.
    pumpFor(kPastTheTimerMs);
    EXPECT_EQ(remote.timesSeen("GET CONNSTATUS"), count);
  }

  RemoteSkype remote;
};
UNDER_BOTH_TIMINGS(Hang);

TEST_P(Hang, CostsOneWaitAndLosesNoReceivedMessage) {
  remote.tell({"hang-at", "GET CHATMESSAGE 11 TYPE"});
  remote.tell({"post-next"});
  remote.tell({"receive", kBobsChat, "bob", "Lunch?"});
  // The plug-in must have met the hang before the typing starts. The failed query that follows the
  // one for TYPE shows that it has.
  ASSERT_TRUE(pumpUntil([&] {
    return std::ranges::count(host.console, "PROBLEM OUT: GET CHATMESSAGE 11 BODY") > 0;
  }));

  // Skype would wake by itself long before a hundred full waits were over.
  for (int i = 0; i < 100; ++i) host.type("bob", "Hello?");
  EXPECT_THAT(
      host.console,
      Contains(testing::AllOf(StartsWith("PROBLEM OUT: "), HasSubstr("Hello?"))).Times(100));

  pumpFor(kPastTheTimerMs);
  remote.wake();
  // The plug-in asks for the interrupted message again after the wake-up. SEEN comes late in its
  // handling, so the window can be checked once Skype has it.
  ASSERT_TRUE(pumpUntil([&] { return remote.timesSeen("SET CHATMESSAGE 11 SEEN") > 0; }));
  EXPECT_THAT(host.windows["bob"].lines, ElementsAre("Bob: Lunch?"));
  host.type("bob", "Yes");
  EXPECT_EQ(remote.timesSeen("CHATMESSAGE #me/$bob;1 Yes"), 1);
}

TEST_P(Hang, DuringTheDiscoveryEndsInOneLogIn) {
  // The log-in of SetUp is ended first, so that the new start meets a Skype that already hangs.
  host.shutDown();
  hangNow();
  loadAndStart();
  pumpFor(kPastTheTimerMs);
  host.medium("accounts_connect");  // Skype will have two discoveries to answer.
  pumpFor(kPastTheTimerMs);
  host.alerts.clear();

  // Both discoveries are answered on waking, but they may lead to one log-in only: the one from
  // SetUp and this one make 2.
  wakeAndExpectLogIns(2);
  EXPECT_THAT(host.alerts, IsEmpty());
}

TEST_P(Hang, DuringARenewalEndsInOneLogIn) {
  // Both handles must be fetched before the hang, since the remote cannot answer afterwards. With
  // them the test sends texts to the plug-in in Skype's name.
  const auto client = reinterpret_cast<HWND>(remote.tell({"get-client"}));
  const auto window = reinterpret_cast<HWND>(remote.tell({"get-window"}));
  hangNow();
  sendText(client, window, "ERROR 68 Access denied");
  sendText(client, window, "USERSTATUS AWAY");
  pumpFor(kPastTheTimerMs);
  wakeAndExpectLogIns(2);

  // The last renewal of the ration, and a command meets the hang before the start timer fires.
  hangNow();
  sendText(client, window, "ERROR 68 Access denied");
  host.type("bob", "Hello?");
  wakeAndExpectLogIns(3);
  EXPECT_THAT(host.alerts, IsEmpty());
}

TEST_P(Hang, IsNotSuspectedWhenTheHostItselfIsSlow) {
  host.intercept = [armed = true](std::string_view event, void*) mutable {
    // The host sleeps once, inside an event that the plug-in sends it. The command then takes long
    // although Skype is well, so it must be logged as sent, and the single SEARCH FRIENDS shows
    // that no new log-in followed.
    if (event == "contactlistUpdate" && std::exchange(armed, false)) Sleep(3500);
    return false;
  };
  MenuView(host.contacts["bob"].menu).choose("Block");
  pumpFor(kPastTheTimerMs);
  EXPECT_THAT(host.console, Contains("OUT: SET USER bob ISBLOCKED TRUE"));
  EXPECT_EQ(remote.timesSeen("SEARCH FRIENDS"), 1);
}

TEST_P(Hang, OfAnotherProgramDoesNotKeepThePluginFromSkype) {
  // The remote hangs on this line and is never woken. The last check confirms that it still hung
  // while the plug-in logged in to the Skype of this process.
  remote.tell({"hang-at", "MESSAGE bob hang"});
  host.type("bob", "hang");
  host.shutDown();

  skype.launch();
  logIn();
  EXPECT_FALSE(remote.responds());
}

}  // namespace
}  // namespace quorvane::standin

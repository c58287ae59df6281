#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

using Attach = BothTimings;
UNDER_BOTH_TIMINGS(Attach);

TEST_P(Attach, LogsInAndEchoesTheTraffic) {
  skype.objects.clear();
  skype.account["PRIVILEGE SKYPEOUT"] = "FALSE";
  loadAndStart();
  std::erase(skype.commands, "GET USER me FULLNAME");
  EXPECT_THAT(
      skype.commands,
      ElementsAre("GET SKYPEVERSION", "GET CURRENTUSERHANDLE", "GET CONNSTATUS", "PROTOCOL 5",
                  "GET PRIVILEGE SKYPEOUT", "GET PRIVILEGE SKYPEIN", "GET PRIVILEGE VOICEMAIL",
                  "GET USERSTATUS", "SET AUTOAWAY OFF", "SEARCH FRIENDS", "SEARCH ACTIVECALLS",
                  "SEARCH MISSEDCHATMESSAGES", "SEARCH MISSEDCALLS", "GET PROFILE MOOD_TEXT"));
  EXPECT_THAT(host.console, testing::IsSupersetOf({"OUT: GET CONNSTATUS", "CONNSTATUS ONLINE"}));

  // The answers count whenever they came: neither timer finds anything to do.
  pumpFor(kPastTheTimerMs);
  EXPECT_EQ(skype.discoveries, 1);
  EXPECT_THAT(host.alerts, IsEmpty());
}

TEST_P(Attach, WaitsWhileSkypeAsksItsUser) {
  skype.attachStatus = 1;
  loadAndStart();
  host.medium("accounts_connect");
  EXPECT_EQ(skype.discoveries, 1);
  pumpFor(kPastTheTimerMs);
  EXPECT_THAT(host.alerts, IsEmpty());
  EXPECT_THAT(skype.commands, IsEmpty());

  EXPECT_EQ(skype.sendAttachStatus(0), 1);
  pump();
  EXPECT_EQ(host.connection, "me online");
}

TEST_P(Attach, TellsTheUserWhySkypeIsNotThere) {
  skype.attachStatus = 2;
  loadAndStart();
  skype.sendAttachStatus(3);
  EXPECT_EQ(skype.sendAttachStatus(4), 1);
  host.type("bob", "hi");

  ASSERT_EQ(host.alerts.size(), 3U);
  EXPECT_THAT(host.alerts[0].text, StartsWith("Skype refused"));
  EXPECT_THAT(host.alerts[1].text, StartsWith("Skype is not ready"));
  EXPECT_THAT(host.alerts[2].text, StartsWith("Not connected"));
  EXPECT_EQ(host.alerts[2].type, "skype-systray-status");
  EXPECT_THAT(host.console, ElementsAre("NOT CONNECTED: MESSAGE bob hi 15"));

  host.alerts[0].link("alert_linkClick");
  host.medium("accounts_disconnect");
  EXPECT_EQ(skype.discoveries, 1);
  EXPECT_EQ(host.alerts.size(), 3U);

  skype.attachStatus = 0;
  skype.announce();
  EXPECT_EQ(host.connection, "me online");
}

TEST_P(Attach, ListensToSkypesWindowAlone) {
  logIn();
  Skype impostor;
  impostor.launch();
  impostor.client = skype.client;
  impostor.sendAttachStatus(0);
  EXPECT_EQ(sendText(skype.client, impostor.window(), "USERSTATUS DND"), FALSE);
  EXPECT_EQ(sendText(skype.client, nullptr, "USERSTATUS DND"), FALSE);
  EXPECT_THAT(impostor.commands, IsEmpty());
  EXPECT_THAT(host.console, IsEmpty());

  host.medium("medium_connectionRemove");
  EXPECT_EQ(sendText(skype.client, nullptr, "USERSTATUS DND"), FALSE);
  EXPECT_EQ(sendText(skype.client, skype.window(), "USERSTATUS DND"), FALSE);
}

TEST_P(Attach, ReadsOddDataWithinItsSize) {
  logIn();
  char bytes[] = "AB\0CDEFG";
  const auto send = [&](const COPYDATASTRUCT* data) {
    return SendMessageA(skype.client, WM_COPYDATA, reinterpret_cast<WPARAM>(skype.window()),
                        reinterpret_cast<LPARAM>(data));
  };
  for (const COPYDATASTRUCT& data :
       {COPYDATASTRUCT{0, 5, bytes}, {0, 3, bytes + 3}, {0, 9, nullptr}}) {
    EXPECT_EQ(send(&data), TRUE);
  }
  EXPECT_EQ(send(nullptr), FALSE);
  EXPECT_THAT(host.console, ElementsAre("AB", "CDE", ""));
}

TEST_P(Attach, StopSendsNothingAndStartAttachesAgain) {
  logIn();
  host.stop();
  EXPECT_THAT(skype.commands, IsEmpty());
  EXPECT_FALSE(IsWindow(skype.client));

  host.start();
  EXPECT_EQ(host.connection, "me online");
  EXPECT_THAT(host.events, Not(Contains("contactlistAdd")));
}

}  // namespace
}  // namespace quorvane::standin

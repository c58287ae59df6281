#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

using OwnAccount = LoggedIn;
UNDER_BOTH_TIMINGS(OwnAccount);

TEST_P(OwnAccount, FollowsSkypesStatus) {
  skype.notify("USERSTATUS AWAY");
  EXPECT_EQ(host.connection, "me away");
  EXPECT_EQ(host.account, "Quorvane away 1");

  skype.notify("CONNSTATUS CONNECTING");
  EXPECT_EQ(host.connection, "me offline");
  EXPECT_EQ(host.account, "Quorvane offline 0");
  EXPECT_EQ(host.contacts["alice"].status, "offline");
  EXPECT_THAT(skype.commands, IsEmpty());

  skype.notify("CONNSTATUS ONLINE");
  EXPECT_EQ(host.contacts["alice"].status, "Online");
  EXPECT_THAT(host.textsBelow("Services"),
              ElementsAre("SkypeOut Balance: 12,50 EUR", "SkypeIn: False", "Voicemail: True"));
}

TEST_P(OwnAccount, ShowsTheBalanceInHundredths) {
  const std::pair<std::string, std::string> cases[] = {
      {"123", "1,23"},  {"50", "0,50"},    {"7", "0,07"}, {"-5", "-0,05"},
      {"-42", "-0,42"}, {"-123", "-1,23"}, {"", ""},      {std::string(32, '9'), ""}};
  for (const auto& [reported, shown] : cases) {
    skype.notify("PROFILE PSTN_BALANCE " + reported);
    const ListEntry& entry = host.entries[host.entriesBelow("Services").at(0)];
    EXPECT_EQ(entry.text, "SkypeOut Balance: " + shown + " EUR");
    EXPECT_EQ(entry.tooltip, entry.text);
  }
}

TEST_P(OwnAccount, GoesOffAndOnWithTheHost) {
  skype.conduct = Conduct::StaysSilent;
  host.medium("medium_connectionGlobalDisconnect");
  EXPECT_EQ(host.account, "me Offline 0");
  host.medium("medium_connectionGlobalReconnect");
  EXPECT_EQ(host.account, "me Online 0");
  host.medium("Accounts_Disconnect");
  EXPECT_THAT(skype.commands, ElementsAre("SET USERSTATUS OFFLINE", "SET USERSTATUS ONLINE"));
}

TEST_P(OwnAccount, AutomaticStatusChangesEndWithTheUsersFirstChoice) {
  Lines names;
  for (const auto& [id, status] : host.statuses) {
    names.push_back(status.status + (" " + std::to_string(status.default_status)));
  }
  EXPECT_THAT(names, ElementsAre("Online 2", "Offline 0", "Away 3", "NA 1", "DND 0", "Invisible 5",
                                 "SkypeMe 0"));

  const Callback callback{host.statuses.begin()->second.callback};
  for (const auto& [origin, status] :
       {std::pair{1, "Away"}, {2, "NA"}, {0, "DND"}, {1, "Online"}, {0, "NA"}}) {
    statusChangeData change{.status = status, .origin = origin};
    callback("events_statusChange", &change);
  }
  EXPECT_THAT(skype.commands,
              ElementsAre("SET USERSTATUS Away", "SET USERSTATUS DND", "SET USERSTATUS NA"));
}

TEST_P(OwnAccount, LocalNameFollowsTheFullNameUntilTheUserChoosesAnother) {
  const auto localName = [&] {
    host.contacts["bob"].callback("contact_defaultAction");
    return std::string(host.windows["bob"].options.localName);
  };
  EXPECT_EQ(localName(), "My Self");
  skype.notify("USER me FULLNAME X");
  EXPECT_EQ(localName(), "me");
  skype.notify("USER me DISPLAYNAME Two\nLines");
  EXPECT_EQ(savedSettings(), settingsWith({"skypeLocalName Two"}));

  logIn({"skypeLocalName Chosen"});
  skype.notify("USER me FULLNAME Another Name");
  EXPECT_EQ(localName(), "Chosen");
}

TEST_P(OwnAccount, PageShowsTheLoginAndSavesAutoStart) {
  Lines fields;
  accountPageRequest request{.id = 5, .data = &fields};
  request.callback = [](int, int, const char*, void* data, const void* lines) {
    for (const auto* field = static_cast<aiet*>(data); field; field = field->next) {
      static_cast<Lines*>(const_cast<void*>(lines))
          ->push_back(std::to_string(field->id) + " " + field->name + "=" + field->value);
    }
    return 0;
  };
  EXPECT_EQ(host.medium("accounts_interfaceRequest", &request), 1);
  EXPECT_THAT(fields, ElementsAre("5 Skype name=me", "5 StartSkypeAtStartup=1"));

  aiet withoutValue{.name = "StartSkypeAtStartup"};
  aiet autoStart{.name = "StartSkypeAtStartup", .value = "true", .next = &withoutValue};
  aiet withoutName{.value = "1", .next = &autoStart};
  EXPECT_EQ(host.medium("accounts_interfaceUpdate", &withoutName), 1);
  EXPECT_THAT(readFile(kSettingsFile), StartsWith("skypeAutoStart FALSE\n"));
}

TEST_P(OwnAccount, Error70RaisesAnAlert) {
  skype.notify("ERROR 70 Not allowed");
  ASSERT_EQ(host.alerts.size(), 1U);
  EXPECT_EQ(host.alerts[0].type, "skype-systray-contactalert");
  EXPECT_THAT(host.console, ElementsAre("ERROR 70 Not allowed", "70"));
}

}  // namespace
}  // namespace quorvane::standin

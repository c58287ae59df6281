/*
 * Checks how Skype's reports about users become contacts in the host's list, and how actions on a
 * contact go back as commands. Most tests log in first, report a property of one user and compare
 * the contact's name, status, status code and group as one string. Setting changes need a shutdown
 * and a new login, because the plugin reads them when it is loaded.
 */
#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

class Contacts : public BothTimings {
 protected:
  // "Bob Away 5 Skype"
  std::string entry(const std::string& login) {
    // Looking up a missing login with operator[] would insert an empty contact, so absence is
    // tested first.
    if (!host.contacts.contains(login)) return "none";
    const Contact& contact = host.contacts[login];
    return contact.name + " " + contact.status + " " + std::to_string(contact.statusCode) + " " +
           contact.group;
  }
};
UNDER_BOTH_TIMINGS(Contacts);

TEST_P(Contacts, AppearWithTheirNamesAndStatuses) {
  // An empty full name makes the login appear as the contact's name.
  skype.addFriend("nameless", "", "OFFLINE");
  logIn();
  EXPECT_EQ(entry("alice"), "Alice Online 10 Skype");
  EXPECT_EQ(entry("nameless"), "nameless Offline 2 Skype");

  // A word that is not known, such as "Odd", is shown as it is with code 2, the same code as
  // Offline. AWAY has to stay last, since the tooltip below shows the status that the loop leaves
  // behind.
  const std::pair<std::string, std::string> cases[] = {
      {"SKYPEOUT", "Skypeout 0"}, {"NA", "Na 3"},
      {"DND", "Dnd 3"},           {"INVISIBLE", "Invisible 10"},
      {"SKYPEME", "Skypeme 10"},  {"Odd", "Odd 2"},
      {"AWAY", "Away 5"}};
  for (const auto& [reported, shown] : cases) {
    skype.report("USER", "bob", "ONLINESTATUS", reported);
    EXPECT_EQ(entry("bob"), "Bob " + shown + " Skype");
  }

  skype.report("USER", "bob", "MOOD_TEXT", "On a train");
  EXPECT_THAT(host.tooltipOf("bob"),
              ElementsAre("Quorvane", "separator", "Status: Away", "Mood: On a train"));
}

TEST_P(Contacts, StoredByTheHostKeepTheirNames) {
  // The name kept by the host wins over Skype's "Bob", so no full name is requested. An entry
  // stored without a name is shown by its login.
  host.storedContacts = {{"bob", "Bobby"}, {"gone", nullptr}};
  loadAndStart();
  // The blank at the end is the separator before an empty group.
  EXPECT_EQ(entry("bob"), "Bobby Away 5 ");
  EXPECT_THAT(skype.commands, Not(Contains("GET USER bob FULLNAME")));

  skype.report("USER", "gone", "ISBLOCKED", "FALSE");
  EXPECT_EQ(entry("gone"), "gone offline 2 ");
}

TEST_P(Contacts, PhoneNumbersAreImportedOnlyOnRequest) {
  skype.addFriend("+123", "Pizza", "SKYPEOUT");
  logIn();
  // Even a notification that names the number leads just to queries, not to a contact.
  skype.notify("USER +123 HANDLE +123");
  EXPECT_THAT(skype.commands, ElementsAre("GET USER +123 BUDDYSTATUS", "GET USER +123 ISAUTHORIZED",
                                          "GET USER +123 ISBLOCKED"));
  EXPECT_EQ(entry("+123"), "none");

  host.shutDown();
  logIn({"importSkypeOutContact TRUE"});
  EXPECT_EQ(entry("+123"), "Pizza Skypeout 0 SkypeOut");
  // A phone number cannot chat, so the default action calls it and opens no window.
  host.contacts["+123"].callback("contact_defaultAction");
  EXPECT_EQ(skype.commands.at(0), "CALL +123");
  EXPECT_THAT(host.events, Not(Contains("messageOpen")));
}

TEST_P(Contacts, NewOneIsAddedOnce) {
  logIn();
  skype.report("USER", "carol", "ONLINESTATUS", "ONLINE");
  skype.report("USER", "carol", "BUDDYSTATUS", "3");
  // The repeated friendship report must not add the contact a second time.
  skype.report("USER", "carol", "BUDDYSTATUS", "3");
  EXPECT_EQ(entry("carol"), "carol Offline 0 Skype");
  EXPECT_THAT(host.events, ElementsAre("contactlistAdd"));
  EXPECT_THAT(skype.commands, IsEmpty());
}

TEST_P(Contacts, WaitForAuthorizationUntilItIsGranted) {
  logIn();
  skype.report("USER", "bob", "BUDDYSTATUS", "2");
  // While authorization is pending, the contact keeps "auth" although Skype reports it online.
  skype.report("USER", "bob", "ONLINESTATUS", "ONLINE");
  EXPECT_EQ(entry("bob"), "Bob auth 2 Skype");

  // Once it is granted, the plugin asks for the status again and replaces "auth" with the answer.
  skype.report("USER", "bob", "BUDDYSTATUS", "3");
  EXPECT_THAT(skype.commands, ElementsAre("GET USER bob ONLINESTATUS"));
  EXPECT_EQ(entry("bob"), "Bob Online 10 Skype");
}

TEST_P(Contacts, RemovedOneCanComeBack) {
  logIn();
  // The second round removes the contact that the first brought back, so both kinds of
  // notification are tested from the same state.
  for (const char* comeback : {"USER bob BUDDYSTATUS 3", "USERS alice, bob"}) {
    cle removed{.real_name = "bob"};
    host.medium("medium_contactRemove", &removed);
    EXPECT_THAT(take(skype.commands), Contains("SET USER bob BUDDYSTATUS 1"));
    EXPECT_EQ(entry("bob"), "none");

    skype.notify(comeback);
    // Sent twice to show that a repetition leaves the restored contact as it is.
    skype.notify(comeback);
    EXPECT_EQ(entry("bob"), "Bob Away 5 Skype");
  }
}

TEST_P(Contacts, RenamingKeepsTheBlock) {
  logIn();
  skype.report("USER", "bob", "ISBLOCKED", "TRUE");
  EXPECT_TRUE(host.contacts["bob"].blocked);

  std::string login = "bob";
  cle renamed{.name = "Rob", .status = "Away", .uri = login.c_str(), .statusCode = 5, .blocked = 1};
  host.contacts["bob"].callback("contact_displayNameChange", &renamed);
  // Overwrites the login's characters after the callback has returned. The contact registered
  // again must still carry "bob", which it could not if it pointed into this string.
  login = "xxx";
  EXPECT_EQ(entry("bob"), "Rob Away 5 Skype");
  EXPECT_TRUE(host.contacts["bob"].blocked);
  EXPECT_STREQ(host.contacts["bob"].callback.userData, "bob");
}

TEST_P(Contacts, DoubleClickDoesWhatTheSettingsSay) {
  logIn();
  host.contacts["bob"].callback("contact_defaultAction");
  EXPECT_EQ(host.windows["bob"].title, "Bob");
  EXPECT_TRUE(host.windows["bob"].options.byUser && host.windows["bob"].options.inList);

  // The first row changes the action itself. The second keeps the default CHAT, but sends it to
  // Skype's own message window.
  for (const auto& [setting, command] : {std::pair{"onDoubleClick CALL", "CALL bob"},
                                         {"catchMessageInTrillian FALSE", "OPEN IM bob"}}) {
    host.shutDown();
    logIn({setting});
    host.contacts["bob"].callback("contact_defaultAction");
    EXPECT_EQ(skype.commands.at(0), command);
  }
}

TEST_P(Contacts, PresenceUpdatesHandOverNothingNew) {
  logIn();
  const size_t kept = host.keepsakes.count();
  // Alternating two statuses makes nearly each report a real change, so one keepsake per update
  // would raise the count by about 50.
  for (int i = 0; i < 50; ++i) skype.report("USER", "bob", "ONLINESTATUS", i % 2 ? "NA" : "AWAY");
  skype.notify("USERSTATUS DND");
  EXPECT_EQ(host.keepsakes.count(), kept);
}

}  // namespace
}  // namespace quorvane::standin

#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

class Calls : public LoggedIn {
 protected:
  // Picks the last entry listed below "Calls", so a test must have a call listed before using it.
  ListEntry& entry() { return host.entries.at(host.entriesBelow("Calls").back()); }
};
UNDER_BOTH_TIMINGS(Calls);

TEST_P(Calls, IncomingOneGetsOneAlertOneEntryAndOneNoticePerStatus) {
  const std::string id = skype.ring("bob");
  // The ring has already brought this status; repeating it must not add a second alert, entry or
  // line.
  skype.report("CALL", id, "STATUS", "RINGING");
  EXPECT_THAT(skype.commands,
              ElementsAre("MINIMIZE", "GET CALL 11 PARTNER_HANDLE", "GET CALL 11 PARTNER_DISPNAME",
                          "GET CALL 11 TYPE", "SET CALL 11 SEEN"));
  EXPECT_THAT(host.textsBelow("Calls"), ElementsAre("Bob - RINGING"));
  EXPECT_THAT(host.textsBelow("Bob - RINGING"), ElementsAre("Bob"));
  EXPECT_TRUE(host.windows["bob"].isOpen);

  host.alerts.at(0).link("alert_linkClick");
  // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, shown as 01:02:05.
  skype.report("CALL", id, "DURATION", "3725");
  skype.report("CALL", id, "STATUS", "FINISHED");
  EXPECT_EQ(entry().text, "Bob - FINISHED - 01:02:05");
  EXPECT_EQ(entry().tooltip, entry().text);
  EXPECT_EQ(host.alerts.size(), 1U);
  EXPECT_THAT(host.windows["bob"].lines,
              ElementsAre("* bob is calling you.", "* You are talking to bob.",
                          "* The call with bob has ended."));
}

TEST_P(Calls, EveryWayToPauseOrEndHasItsNotice) {
  const std::string id = skype.ring("bob");
  // Drops the line about the ringing, so that what remains comes from the statuses below. FAILED
  // writes no line, hence five lines for six statuses.
  host.windows["bob"].lines.clear();
  for (const char* status :
       {"LOCALHOLD", "REMOTEHOLD", "FAILED", "MISSED", "CANCELLED", "REFUSED"}) {
    skype.report("CALL", id, "STATUS", status);
  }
  EXPECT_THAT(host.windows["bob"].lines,
              ElementsAre("* You have put bob on hold.", "* bob has put you on hold.",
                          "* You missed a call from bob.", "* The call with bob was canceled.",
                          "* The call with bob was declined."));
}

TEST_P(Calls, EachAlertNamesAndAnswersItsOwnCall) {
  // Settings are read from a file that logIn writes before loading, so changing one takes a
  // restart.
  host.shutDown();
  logIn({"openChatWindowOnCall FALSE"});
  const std::string first = skype.ring("bob");
  skype.ring("nameless");
  ASSERT_EQ(host.alerts.size(), 2U);
  EXPECT_EQ(host.alerts[0].text, "Bob is calling you. click to answer");
  // This caller was not added as a friend and has no display name, so the login stands in for it.
  EXPECT_EQ(host.alerts[1].text, "nameless is calling you. click to answer");
  EXPECT_THAT(host.events, Not(Contains("messageOpen")));

  // Two calls ring at once; the first alert has to answer Bob's call and leave the other ringing.
  host.alerts[0].link("alert_linkClick");
  EXPECT_THAT(host.textsBelow("Calls"), ElementsAre("Bob - INPROGRESS", "nameless - RINGING"));
}

TEST_P(Calls, OthersAreListedQuietlyOrNotAtAll) {
  skype.ring("+123", "INCOMING_PSTN");
  skype.objects["CALL"]["20"] = {
      {"PARTNER_HANDLE", "bob"}, {"TYPE", "INCOMING_P2P"}, {"STATUS", "MISSED"}};
  skype.notify("CALLS 20");
  // Call 21 is already finished when its partner and type become known, so it gets no entry.
  for (const char* property : {"STATUS FINISHED", "PARTNER_HANDLE bob", "TYPE INCOMING_P2P"}) {
    skype.notify(std::string("CALL 21 ") + property);
  }
  skype.commands.clear();
  // For call 22 a status arrives without a partner, and neither an entry nor a query may follow.
  skype.notify("CALL 22 STATUS INPROGRESS");

  EXPECT_THAT(skype.commands, IsEmpty());
  EXPECT_THAT(host.textsBelow("Calls"), ElementsAre("+123 - RINGING", "bob - MISSED"));
  EXPECT_THAT(host.alerts, IsEmpty());
}

TEST_P(Calls, ToolbarCallsAnswersHoldsResumesAndHangsUp) {
  host.openWindow("bob");
  // Without a call there is nothing to hang up, whereas the answer button starts a call to the
  // window's contact.
  host.press("bob", "toolbar-Hang-up");
  EXPECT_THAT(skype.commands, IsEmpty());
  host.press("bob", "toolbar-Answer");
  EXPECT_EQ(skype.commands.at(0), "CALL bob");
  skype.report("CALL", "11", "STATUS", "RINGING");
  // The call was started from here, so ringing is worded as calling Bob and not as Bob calling.
  EXPECT_THAT(host.windows["bob"].lines, ElementsAre("* Calling bob..."));

  skype.commands.clear();
  // One button serves three purposes: it answers a ringing call, holds a running one and resumes a
  // held one. Each press starts from the status that the press before asked for.
  for (const auto& [button, status] : {std::pair{"toolbar-Answer", "INPROGRESS"},
                                       {"toolbar-Answer", "ONHOLD"},
                                       {"toolbar-Answer", "INPROGRESS"},
                                       {"toolbar-Hang-up", "FINISHED"}}) {
    host.press("bob", button);
    EXPECT_THAT(take(skype.commands),
                ElementsAre(std::string("SET CALL 11 STATUS ") + status, "MINIMIZE"));
  }
}

TEST_P(Calls, MenuFitsTheStatus) {
  const struct {
    const char* status;
    Lines items;
    std::string firstAsksFor;
  } cases[] = {
      {"RINGING", {"Answer", "Hang up"}, "INPROGRESS"},
      {"INPROGRESS", {"Pause Call", "Hang up"}, "ONHOLD"},
      {"LOCALHOLD", {"Resume", "Hang up"}, "INPROGRESS"},
      {"EARLYMEDIA", {"Hang up"}, "FINISHED"},
      {"REMOTEHOLD", {}, ""},
  };
  const std::string id = skype.ring("bob");
  EXPECT_THAT(MenuView(host.windows["bob"].actions).labels(),
              ElementsAre("Call", "Invite a contact...", "Send a file..."));
  for (const auto& [status, items, firstAsksFor] : cases) {
    skype.report("CALL", id, "STATUS", status);
    const MenuView menu(entry().record.menu);
    EXPECT_EQ(menu.labels(), items);
    // REMOTEHOLD offers no items, so items[0] would not exist.
    if (items.empty()) continue;
    skype.commands.clear();
    menu.choose(items[0]);
    EXPECT_THAT(skype.commands, ElementsAre("SET CALL 11 STATUS " + firstAsksFor, "MINIMIZE"));
  }
}

TEST_P(Calls, EndedOnesAreClearedButAFailedOneOnlyByItself) {
  // Taken before the first ring, when the first entry is the section itself. The same menu is
  // inspected again after its items have changed.
  met* sectionMenu = host.entries.begin()->second.record.menu;
  skype.ring("alice");
  skype.report("CALL", skype.ring("bob"), "STATUS", "FAILED");
  // A ringing call and a failed one do not give the section anything to clear.
  EXPECT_THAT(MenuView(sectionMenu).labels(), IsEmpty());

  for (const char* status :
       {"FINISHED", "MISSED", "CANCELLED", "REFUSED", "VM_SENT", "VM_CANCELLED", "VM_FAILED"}) {
    skype.report("CALL", skype.ring("bob"), "STATUS", status);
  }
  MenuView(sectionMenu).choose("Clear ended calls");
  EXPECT_THAT(host.textsBelow("Calls"), ElementsAre("Alice - RINGING", "Bob - FAILED"));
  // The section's item removed the seven ended calls, so the last entry is now the failed one with
  // its own item.
  MenuView(entry().record.menu).choose("Clear this call");
  EXPECT_THAT(host.textsBelow("Calls"), ElementsAre("Alice - RINGING"));
}

TEST_P(Calls, OddNumbersReachNoOtherCall) {
  skype.conduct = Conduct::StaysSilent;
  // 4294967307 is 2^32 + 11, which cut to 32 bits would become 11, the number of an ordinary first
  // call.
  for (const std::string id : {"4294967307", "abc", "-11"}) {
    for (const char* property : {" PARTNER_HANDLE bob", " TYPE INCOMING_PSTN", " STATUS RINGING",
                                 " DURATION 99999999999", " STATUS INPROGRESS"}) {
      skype.notify("CALL " + id + property);
    }
    // A duration of 99999999999 does not fit into 32 bits and is shown as zero.
    EXPECT_EQ(entry().text, "bob - INPROGRESS - 00:00:00");
    // The hang-up button's middle lies 10 left of the entry's right edge, as with 190 of 200. For
    // a width of 0 that is -10, and nothing has drawn this entry yet.
    listPointData hangUp{-10, 10};
    entry().callback()("list_leftButtonDown", &hangUp);
    // The one command is the SEEN mark for the announced call; the click adds none.
    EXPECT_THAT(take(skype.commands), ElementsAre("SET CALL " + id + " SEEN"));
  }
}

}  // namespace
}  // namespace quorvane::standin

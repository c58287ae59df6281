/*
 * Chooses items from the menus that the plug-in gives the host for the account, its statuses and a
 * contact, and checks what each choice causes: a command to Skype, a page opened by the host, or a
 * window. The menus change with the state, so the tests build a new MenuView where an earlier
 * choice or report may have altered the labels.
 */
#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

using Menus = LoggedIn;
UNDER_BOTH_TIMINGS(Menus);

TEST_P(Menus, OfTheAccountDoTheirWork) {
  const MenuView menu(host.accountMenu);
  EXPECT_THAT(menu.labels(),
              ElementsAre("Disconnect", "Reconnect", "Start Skype", "Open my Skype account page",
                          "Quorvane preferences...", "-", "Set status", "-", "Find a contact...",
                          "Send a message...", "Call a name or number...", "View profile",
                          "Change my mood text...", "Change my local name..."));
  for (const char* item : {"Disconnect", "Reconnect", "Open my Skype account page",
                           "Quorvane preferences...", "Find a contact..."}) {
    menu.choose(item);
  }
  // The five choices split over two journals: three reach Skype as commands and two open pages.
  // The preferences appear in the second list under the name of their section.
  EXPECT_THAT(skype.commands,
              ElementsAre("SET USERSTATUS OFFLINE", "SET USERSTATUS ONLINE", "OPEN ADDAFRIEND"));
  EXPECT_THAT(host.openedPages, ElementsAre("https://www.skype.com/go/myaccount", "Quorvane"));
}

TEST_P(Menus, OfStatusesMarkTheOwnAndEndAutomaticChanges) {
  MenuView(host.accountMenu).submenu("Set status").choose("Do not disturb");
  EXPECT_THAT(MenuView(host.accountMenu).submenu("Set status").labels(),
              ElementsAre("Online", "-", "Skype me", "Away", "Not available", "Do not disturb *",
                          "-", "Invisible", "Offline"));

  // The user has just picked a status by hand. An automatic change to "Away" that arrives
  // afterwards must be ignored; if it were obeyed, a second SET USERSTATUS would follow the one
  // for DND.
  statusChangeData automatic{.status = "Away", .origin = 1};
  Callback{host.statuses.begin()->second.callback}("events_statusChange", &automatic);
  EXPECT_THAT(skype.commands, ElementsAre("SET USERSTATUS DND"));
}

TEST_P(Menus, OfAContactDoTheirWork) {
  const Contact& bob = host.contacts["bob"];
  EXPECT_THAT(MenuView(bob.menu).labels(), ElementsAre("Send a message", "Send a file...", "Call",
                                                       "-", "View profile", "Block"));
  MenuView(bob.menu).choose("Send a message");
  EXPECT_TRUE(host.windows["bob"].isOpen);

  // "Unblock" can be chosen only because the choice before it changed the label, so the menu is
  // fetched anew for each item.
  for (const char* item : {"Send a file...", "Block", "Unblock"}) MenuView(bob.menu).choose(item);
  // Bob is now both unauthorized and blocked. "Authorize" must change only the first: the expected
  // list has no second command to unblock him.
  skype.report("USER", "bob", "ISAUTHORIZED", "FALSE");
  skype.report("USER", "bob", "ISBLOCKED", "TRUE");
  MenuView(bob.menu).choose("Authorize");
  EXPECT_THAT(take(skype.commands),
              ElementsAre("OPEN FILETRANSFER bob", "SET USER bob ISBLOCKED TRUE",
                          "SET USER bob ISBLOCKED FALSE", "SET USER bob ISAUTHORIZED TRUE"));
  MenuView(bob.menu).choose("Call");
  // Only the first command is checked, as a call may be followed by further ones.
  EXPECT_EQ(skype.commands.at(0), "CALL bob");
}

}  // namespace
}  // namespace quorvane::standin

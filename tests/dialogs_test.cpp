/*
 * Operates the plugin's dialogs as a user would, by menu items, toolbar buttons, typed text and
 * clicks. The helpers expect one open dialog at a time, so a test that opens a second one also
 * checks that it replaces the first. Results are read from the commands sent, the windows opened
 * and the message boxes recorded. Boxes have to be taken from that record, or the teardown reports
 * them as unexpected.
 */
#include "resources/resource.h"
#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

class Dialogs : public LoggedIn {
 protected:
  HWND open(const char* accountMenuItem) {
    MenuView(host.accountMenu).choose(accountMenuItem);
    return dialog();
  }

  // Fetches the dialog afresh and confirms it. Rejected text leaves the dialog open for another
  // try, accepted text closes it.
  void enter(const std::string& text) {
    SetDlgItemTextA(dialog(), IDC_TEXT, text.c_str());
    click(dialog(), IDOK);
  }
};
UNDER_BOTH_TIMINGS(Dialogs);

constexpr const char* kNoLogin = "Quorvane: Please enter a valid Skype name.";

TEST_P(Dialogs, SendOpensTheWindowOfOneLogin) {
  HWND send = open("Send a message...");
  EXPECT_TRUE(IsWindowVisible(send));
  EXPECT_EQ(GetWindow(send, GW_OWNER), host.mainWindow->handle());
  EXPECT_EQ(GetFocus(), GetDlgItem(send, IDC_TEXT));

  // Nothing, blanks alone and a blank inside a name are each refused with one box.
  for (const char* text : {"", "  ", "john smith"}) enter(text);
  EXPECT_EQ(take(boxes.shown), Lines(3, kNoLogin));
  EXPECT_THAT(host.windows, IsEmpty());

  // Blanks around the name are dropped, so the window belongs to "john".
  enter(" john ");
  EXPECT_TRUE(host.windows["john"].isOpen);
  EXPECT_FALSE(IsWindow(send));
}

TEST_P(Dialogs, CallTakesWhatIsTyped) {
  open("Call a name or number...");
  enter("");
  EXPECT_THAT(take(boxes.shown), ElementsAre(kNoLogin));
  // Unlike a message, a call may go to several names or numbers, so the text is passed on with its
  // commas and blanks.
  enter("alice, +1 555");
  EXPECT_EQ(skype.commands.at(0), "CALL alice, +1 555");
  EXPECT_THAT(host.dialogs, IsEmpty());
}

TEST_P(Dialogs, MoodAndLocalNameShareOneWindow) {
  HWND mood = open("Change my mood text...");
  EXPECT_EQ(controlText(mood, IDC_TEXT), "Out to lunch");
  EXPECT_EQ(controlText(open("Change my local name..."), IDC_TEXT), "My Self");
  // Opening the local name has destroyed the mood window, since both use the same one.
  EXPECT_FALSE(IsWindow(mood));
  enter("J Smith");

  EXPECT_EQ(controlText(open("Change my local name..."), IDC_TEXT), "J Smith");
  enter("J");
  open("Change my mood text...");
  // Of the 200 characters, 127 are sent. The local names entered before cause no command, so this
  // is the only one.
  enter(std::string(200, 'z'));
  EXPECT_THAT(skype.commands, ElementsAre("SET PROFILE MOOD_TEXT " + std::string(127, 'z')));
  EXPECT_THAT(savedSettings(), HasSubstr("skypeLocalName My Self\n"));
}

TEST_P(Dialogs, AuthorizationIsAskedOfTheLatestTarget) {
  host.press("carol", "toolbar-add");
  // The second press takes over the dialog, and the text must go to "dave" and not to the first
  // target.
  host.press("dave", "toolbar-add");
  enter("Please add me");
  EXPECT_THAT(skype.commands, ElementsAre("SET USER dave BUDDYSTATUS 2 Please add me"));
  EXPECT_TRUE(host.windows["dave"].options.inList);
}

TEST_P(Dialogs, CloseWithoutEffect) {
  for (const auto& [message, id] :
       {std::pair<UINT, WPARAM>{WM_COMMAND, IDCANCEL}, {WM_COMMAND, IDCLOSE}, {WM_CLOSE, 0}}) {
    HWND mood = open("Change my mood text...");
    SendMessageA(mood, message, id, 0);
    EXPECT_FALSE(IsWindow(mood));
  }
  EXPECT_THAT(skype.commands, IsEmpty());
  EXPECT_THAT(host.dialogs, IsEmpty());
}

TEST_P(Dialogs, HostMayUnloadThePluginWhileAnErrorBoxIsUp) {
  open("Send a message...");
  // Shuts the host down from inside the box, while the plugin's code that opened it has yet to
  // return.
  boxes.whileOpen = [&] { host.shutDown(); };
  enter("");
  EXPECT_THAT(take(boxes.shown), ElementsAre(kNoLogin));
  // The plugin stays mapped so that this code can return, and the host notes that as a fault.
  // Taking the fault here keeps the teardown from failing.
  EXPECT_THAT(take(host.faults), ElementsAre("The library is still mapped"));
  // Gives up the reference that remains, so that the next test can load the library anew.
  FreeLibrary(GetModuleHandleA("Quorvane.dll"));
}

TEST_P(Dialogs, ShowNoTextThatTheShippedFileLacks) {
  Lines texts;
  const auto read = [&] {
    for (HWND window : host.dialogs) {
      texts.push_back(windowText(window));
      for (HWND child = GetTopWindow(window); child; child = GetWindow(child, GW_HWNDNEXT))
        texts.push_back(windowText(child));
    }
  };
  open("Change my local name...");
  // The local name is read before the other dialogs open, because the mood text then replaces it
  // in their shared window.
  read();
  openEveryDialog();
  read();
  EXPECT_THAT(texts, Not(Contains("Unknown Translation!")));
  EXPECT_THAT(
      texts, testing::IsSupersetOf({"Local name", "Your mood text:", "Mobile:", "Write a debug log",
                                    "Annuler", "When I double click on 1 contact:"}));
}

TEST_P(Dialogs, InviteOffersOnlyWhoCanCome) {
  for (const char* status : {"DND", "OFFLINE", "SKYPEOUT"}) skype.addFriend(status, "", status);
  skype.notify("CONNSTATUS ONLINE");
  skype.notify("USER unreported BUDDYSTATUS 3");
  skype.notify("USER waiting BUDDYSTATUS 3");
  skype.notify("USER waiting BUDDYSTATUS 2");
  host.press("bob", "toolbar-invite");
  // Bob is left out of his own window's choice. Offline and phone contacts are missing too, as are
  // the friend without a reported status and the one whose authorization is pending.
  EXPECT_THAT(choices(dialog()), ElementsAre("alice", "DND"));

  skype.commands.clear();
  // Without a conversation there is nothing to join, so the window gets a notice and Skype gets no
  // command.
  click(dialog(), IDOK);
  EXPECT_THAT(skype.commands, IsEmpty());
  EXPECT_THAT(host.windows["bob"].lines,
              ElementsAre("* You have to start a conversation to Invite someone else."));
}

TEST_P(Dialogs, ProfileShowsItsOwnPersonAlone) {
  skype.objects["USER"]["bob"].merge(Skype::Properties{{"BIRTHDAY", "19840229"},
                                                       {"SEX", "MALE"},
                                                       {"LANGUAGE", "fr French"},
                                                       {"COUNTRY", "Germany"},
                                                       {"PROVINCE", "Hesse"},
                                                       {"CITY", "Kassel"},
                                                       {"PHONE_OFFICE", "1"},
                                                       {"PHONE_HOME", "2"},
                                                       {"PHONE_MOBILE", "3"}});
  host.press("alice", "toolbar-info");
  skype.commands.clear();
  MenuView(host.contacts["bob"].menu).choose("View profile");
  EXPECT_EQ(skype.commands.at(0), "GET USER bob birthday");
  // This late answer belongs to the person shown before and must not replace Bob's "Kassel".
  skype.notify("USER alice CITY Paris");

  EXPECT_EQ(windowText(dialog()), "Profile of bob");
  Lines values;
  // The nine value fields have consecutive ids, with the birthday last. Of "fr French" the name
  // remains, and 19840229 becomes 29/02/1984.
  for (int id = 1014; id <= 1022; ++id) values.push_back(controlText(dialog(), id));
  EXPECT_THAT(values, ElementsAre("MALE", "French", "Germany", "Hesse", "Kassel", "1", "2", "3",
                                  "29/02/1984"));

  // A value that is not a full date is shown unchanged, except that 0 gives an empty field.
  for (const auto& [reported, shown] : {std::pair{"1984", "1984"}, {"0", ""}}) {
    skype.report("USER", "bob", "BIRTHDAY", reported);
    EXPECT_EQ(controlText(dialog(), IDC_PROFILE_BIRTHDAY), shown);
  }
  // Cancel leaves this dialog open, since the next line still finds it; the OK button closes it.
  SendMessageA(dialog(), WM_COMMAND, IDCANCEL, 0);
  click(dialog(), IDOK);
  EXPECT_THAT(host.dialogs, IsEmpty());
}

TEST_P(Dialogs, OwnProfileIsFilledAndAStrangersIsNot) {
  skype.objects["USER"]["me"]["CITY"] = "Oslo";
  EXPECT_EQ(controlText(open("View profile"), IDC_PROFILE_CITY), "Oslo");
  // One query for each of the nine fields.
  EXPECT_EQ(take(skype.commands).size(), 9U);

  host.press("stranger", "toolbar-info");
  EXPECT_THAT(skype.commands, IsEmpty());
}

}  // namespace
}  // namespace quorvane::standin

/*
 * Tests the preferences page and the page of the contact wizard, both of which are children of a
 * window that belongs to the host. The helpers send the host's events with filled-in records, work
 * the controls as a user would, and compare the settings file or Skype's commands with what is
 * expected. The helpers use dialog(), which needs exactly one open dialog, so a test shows one
 * page at a time.
 */
#include "resources/resource.h"
#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

// The two pages that live inside the host's own windows.
class Pages : public Plugin {
 protected:
  // The plug-in answers through the same record, which is why it is returned: title and heading
  // are filled in if the section is its own and stay empty otherwise.
  prefsPageRecord showPreferences(int show = 1, const char* section = "Quorvane") {
    prefsPageRecord record{
        .action = show, .section = section, .parent = frame->handle(), .x = 12, .y = 34};
    host.call("prefsShow", &record);
    return record;
  }

  void pressInPreferences(int action) {
    prefsPageRecord record{.action = action};
    host.call("prefsAction", &record);
  }

  int showWizard(int show, const char* event = "medium_contactWizardShow") {
    contactWizardRecord record{.show = show, .parent = frame->handle()};
    return host.medium(event, &record);
  }

  void add(const char* login) {
    SetDlgItemTextA(dialog(), IDC_TEXT, login);
    click(dialog(), IDC_ADD_CONTACT);
  }

  // Optional so that a test can replace the window. Destroying it makes Windows destroy the pages
  // inside it too, without any event from the host.
  std::optional<Window> frame{std::in_place, "HostFrame"};
};

TEST_F(Pages, PreferencesAppearOnceInTheirOwnSection) {
  loadAndStart();
  ShowWindow(frame->handle(), SW_SHOW);
  EXPECT_STREQ(showPreferences(1, "Other").title, "");
  EXPECT_THAT(host.dialogs, IsEmpty());

  const prefsPageRecord shown = showPreferences();
  EXPECT_STREQ(shown.title, "Quorvane Prefs");
  EXPECT_STREQ(shown.heading, "Choose how Trillian works with Skype.");
  HWND page = dialog();
  POINT corner{};
  // Converts the page's own origin into the frame's coordinates, where it must equal the x and y
  // of the record.
  MapWindowPoints(page, frame->handle(), &corner, 1);
  EXPECT_EQ(std::pair(corner.x, corner.y), std::pair(12L, 34L));
  EXPECT_THAT(choices(page), ElementsAre("Call the contact", "Open a chat"));
  EXPECT_EQ(controlText(page, IDC_CHOICE), "Open a chat");

  click(page, IDC_AUTO_STOP);
  // Hiding keeps the window but not the unsaved click: when the page is shown again, the box is
  // back at its stored value.
  showPreferences(0);
  EXPECT_FALSE(IsWindowVisible(page));
  showPreferences();
  EXPECT_TRUE(IsWindowVisible(page));
  EXPECT_FALSE(IsDlgButtonChecked(page, IDC_AUTO_STOP));

  click(page, IDC_CHECK_NOW);
  EXPECT_STREQ(host.webRequests.back().callback.userData, "true");
}

TEST_F(Pages, EachBoxIsItsOwnSetting) {
  // Each line is the opposite of that setting's default, because one click flips the box. The
  // changes add up, and the whole file is compared after each, so a box wired to a second setting
  // is noticed as well.
  const std::pair<int, const char*> boxesAndLines[] = {
      {1001, "skypeAutoStart FALSE"},
      {1002, "skypeAutoStop TRUE"},
      {1005, "DebugMode TRUE"},
      {1006, "checkIfSkypeIsInstalled FALSE"},
      {1007, "reconnectOnError68 FALSE"},
      {1009, "messageOnCrash FALSE"},
      {1010, "catchMessageInTrillian FALSE"},
      {1011, "autoChangeStatusOnInvisibleStatus FALSE"},
      {1012, "openChatWindowOnCall FALSE"},
      {1013, "importSkypeOutContact TRUE"},
      {1014, "checkUpdates FALSE"},
      {1015, "popupOnSkypeStart FALSE"}};
  loadAndStart();
  showPreferences();
  Lines changed;
  for (const auto& [box, line] : boxesAndLines) {
    click(dialog(), box);
    pressInPreferences(kPrefsApply);
    changed.emplace_back(line);
    EXPECT_EQ(readFile(kSettingsFile), settingsWith(changed));
  }

  // Cancel closes the page and drops this click. The settings saved at shutdown must still be
  // those of the last Apply.
  click(dialog(), IDC_AUTO_START);
  pressInPreferences(kPrefsCancel);
  EXPECT_THAT(host.dialogs, IsEmpty());
  EXPECT_EQ(savedSettings(), settingsWith(changed));
}

TEST_F(Pages, DoubleClickChoiceHoldsWhenBothItemsReadAlike) {
  // Without language files both items carry the same text, so the choice cannot be recognized by
  // its wording. The first Apply must keep the default, and picking the other row must store CALL.
  host.languageDirectory = "C:\\nowhere\\";
  loadAndStart();
  showPreferences();
  pressInPreferences(kPrefsApply);
  EXPECT_EQ(readFile(kSettingsFile), settingsWith());

  const LRESULT selected = SendDlgItemMessageA(dialog(), IDC_CHOICE, CB_GETCURSEL, 0, 0);
  SendDlgItemMessageA(dialog(), IDC_CHOICE, CB_SETCURSEL, selected == 0 ? 1 : 0, 0);
  pressInPreferences(kPrefsOk);
  EXPECT_EQ(readFile(kSettingsFile), settingsWith({"onDoubleClick CALL"}));
  EXPECT_THAT(host.dialogs, IsEmpty());
}

TEST_F(Pages, PreferencesDestroyedWithTheirParentSwitchNothingOff) {
  loadAndStart();
  showPreferences();
  // The old frame takes the page with it, and then Apply arrives. Boxes read from a dead window
  // would all look unchecked and switch every setting off, so the file must keep its defaults.
  frame.emplace("HostFrame");
  pressInPreferences(kPrefsApply);
  EXPECT_EQ(readFile(kSettingsFile), settingsWith());
  showPreferences();
  EXPECT_TRUE(IsWindow(dialog()));
}

TEST_F(Pages, WizardAddsWhoeverIsNotInTheList) {
  skype.launch();
  loadAndStart();
  showWizard(1);
  // A second request while the page is open returns 0 and adds no second dialog.
  EXPECT_EQ(showWizard(1), 0);
  skype.commands.clear();

  // The first two are refused as names. " john " is trimmed and sent, so the plain "john" after it
  // counts as already listed: three boxes and one command.
  for (const char* login : {"", "john smith", " john ", "john"}) add(login);
  EXPECT_THAT(take(boxes.shown),
              ElementsAre(HasSubstr("valid Skype name"), HasSubstr("valid Skype name"),
                          HasSubstr("already in your list")));
  // Skype now says that john is no longer in the list, so he can be added again. That makes the
  // second of the two expected commands.
  skype.report("USER", "john", "BUDDYSTATUS", "1");
  add("john");
  EXPECT_TRUE(host.contacts.contains("john"));
  EXPECT_EQ(skype.commands, Lines(2, "SET USER john BUDDYSTATUS 2 Please authorize me !"));

  EXPECT_EQ(showWizard(0, "medium_contactWizardFinishRequest"), 1);
  EXPECT_THAT(host.dialogs, IsEmpty());
}

}  // namespace
}  // namespace quorvane::standin

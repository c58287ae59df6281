/*
 * Implements what the plugin's tests share: files and settings, access to windows, automatic
 * answers to message boxes, and the fixtures. A fixture writes the settings, loads and starts the
 * host, and at the end shuts it down and checks that no fault or unexpected box is left. Journals
 * such as commands and boxes collect until a test clears or takes them.
 */
#include "tests/fixture.h"

#include <windowsx.h>

#include <fstream>
#include <utility>

#include "resources/resource.h"

namespace quorvane::standin {

// A file that cannot be opened gives an empty string. Text mode turns Windows line ends into "\n",
// so results compare directly with literals.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
  // A bare file name has no parent path, so it is made absolute before its directory is created.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  std::ofstream(path) << text;
}

std::string settingsWith(const Lines& changedLines) {
  std::string text =
      "skypeAutoStart TRUE\nskypeAutoStop FALSE\nDebugMode FALSE\nonDoubleClick CHAT\n"
      "reconnectOnError68 TRUE\ncheckIfSkypeIsInstalled TRUE\ncatchMessageInTrillian TRUE\n"
      "autoChangeStatusOnInvisibleStatus TRUE\nopenChatWindowOnCall TRUE\n"
      "importSkypeOutContact FALSE\ncheckUpdates TRUE\npopupOnSkypeStart TRUE\n"
      "messageOnCrash TRUE\nskypeLocalName \n";
  for (const std::string& line : changedLines) {
    // Finds the default line by its key and the blank after it, then replaces it up to the line
    // end. "DebugMode TRUE" thus looks for "DebugMode ". With an unknown key, replace throws
    // std::out_of_range.
    const size_t start = text.find(line.substr(0, line.find(' ') + 1));
    text.replace(start, text.find('\n', start) - start, line);
  }
  return text;
}

Lines take(Lines& journal) { return std::exchange(journal, {}); }

std::string windowText(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

std::string controlText(HWND dialog, int control) {
  return windowText(GetDlgItem(dialog, control));
}

void click(HWND dialog, int control) {
  SendDlgItemMessageA(dialog, control, BM_CLICK, 0, 0);
  // The click is handled during the send; pumping then lets messages it has posted take effect.
  pump();
}

Lines choices(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_CHOICE);
  RECT closed;
  RECT open;
  GetWindowRect(list, &closed);
  ComboBox_GetDroppedControlRect(list, &open);
  // Counts the rows that the opened list has room for below its closed part, say 60 pixels at 20
  // each for 3 rows. Entries beyond that would be hidden from the user and are not returned.
  const int room = (open.bottom - closed.bottom) / ComboBox_GetItemHeight(list);

  Lines items;
  for (int index = 0; index < std::min(room, ComboBox_GetCount(list)); ++index) {
    char text[256];
    ComboBox_GetLBText(list, index, text);
    items.emplace_back(text);
  }
  return items;
}

// Wine's GetGuiResources counts nothing, but it knows an object by its index in the handle table.
int countGdiObjects() {
  int count = 0;
  // Tries each 16-bit index, leaving out 0; GetObjectType returns 0 where there is no object.
  for (uintptr_t index = 1; index <= 0xFFFF; ++index) {
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
  }
  // If the probe found nothing at all, comparing two counts would succeed without testing
  // anything.
  EXPECT_GT(count, 0);
  return count;
}

// The timer and window callbacks are plain functions without an object, so they reach the current
// one through this pointer.
MessageBoxes* MessageBoxes::instance = nullptr;

// A thread's timer keeps firing inside a message box.
MessageBoxes::MessageBoxes() {
  instance = this;
  timer_ = SetTimer(nullptr, 0, 30, [](HWND, UINT, UINT_PTR, DWORD) CALLBACK {
    EnumThreadWindows(GetCurrentThreadId(), answerIfBox, 0);
  });
}

MessageBoxes::~MessageBoxes() { KillTimer(nullptr, timer_); }

BOOL CALLBACK MessageBoxes::answerIfBox(HWND window, LPARAM) {
  constexpr ATOM kDialogClass = 0x8002;
  constexpr int kTextControl = 0xFFFF;
  const auto module = reinterpret_cast<HMODULE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
  const bool isDialog = GetClassWord(window, GCW_ATOM) == kDialogClass;
  // The plugin's own dialogs have the same window class as a message box; their module tells them
  // apart, and they are skipped.
  if (!isDialog || module == GetModuleHandleA("Quorvane.dll") || !IsWindowVisible(window))
    return TRUE;

  instance->shown.push_back(windowText(window) + ": " + controlText(window, kTextControl));
  // Runs after the text is recorded and before the box is answered, so the box is still open
  // during the hook.
  if (instance->whileOpen) instance->whileOpen();
  // A box without a Yes button can only be confirmed, so saysYes matters just for questions.
  const bool asks = IsWindowVisible(GetDlgItem(window, IDYES));
  const WPARAM answer = instance->saysYes ? IDYES : IDNO;
  SendMessageA(window, WM_COMMAND, asks ? answer : IDOK, 0);
  return TRUE;
}

void Plugin::TearDown() {
  // Removed first, so that a test's hook does not see the events of the shutdown. The faults are
  // checked afterwards to include those that the shutdown causes.
  host.intercept = nullptr;
  host.shutDown();
  EXPECT_THAT(host.faults, IsEmpty());
  EXPECT_THAT(boxes.shown, IsEmpty()) << "A message box that the test did not expect";
}

void Plugin::loadAndStart(const Lines& changedSettings) {
  writeFile(kSettingsFile, settingsWith(changedSettings));
  host.load();
  host.start();
}

std::string Plugin::savedSettings() {
  // Shutting down first gives the plugin its chance to write. The teardown shuts down once more,
  // which has to be harmless.
  host.shutDown();
  return readFile(kSettingsFile);
}

HWND Plugin::dialog() const {
  EXPECT_EQ(host.dialogs.size(), 1U);
  // Without any dialog, at() throws, because the expectation above does not stop the test.
  return host.dialogs.at(0);
}

BothTimings::BothTimings() {
  skype.timing = GetParam();
  skype.objects["USER"]["me"]["FULLNAME"] = "My Self";
  skype.addFriend("alice", "Alice", "ONLINE");
  skype.addFriend("bob", "Bob", "AWAY");
  skype.addChat(kBobsChat, "me bob");
  skype.launch();
}

void BothTimings::logIn(const Lines& changedSettings) {
  loadAndStart(changedSettings);
  EXPECT_EQ(host.connection, "me online");
  // Empties the journals so that a test sees just what follows the login.
  host.events.clear();
  host.console.clear();
  skype.commands.clear();
}

void BothTimings::openEveryDialog() {
  for (const char* item : {"Send a message...", "Call a name or number...", "View profile",
                           "Change my mood text..."}) {
    MenuView(host.accountMenu).choose(item);
  }
  host.press("bob", "toolbar-add");
  host.press("bob", "toolbar-invite");
  prefsPageRecord preferences{.action = 1, .section = "Quorvane", .parent = frame.handle()};
  host.call("prefsShow", &preferences);
  contactWizardRecord wizard{.show = 1, .parent = frame.handle()};
  host.medium("medium_contactWizardShow", &wizard);
  // Four dialogs come from the menu, two from the toolbar, and one each from the preferences and
  // the wizard. An open local name dialog does not add to the eight, as the mood text takes its
  // window.
  ASSERT_EQ(host.dialogs.size(), 8U);
}

// GoogleTest finds this overload through the parameter's namespace and uses it to print the timing
// as a word.
void PrintTo(Timing timing, std::ostream* out) {
  *out << (timing == Timing::AnswersLater ? "Later" : "InsideSend");
}

}  // namespace quorvane::standin

// What the tests share. Each test loads the DLL afresh and talks to it through its exports.
#pragma once

#include <gmock/gmock.h>

#include "core/text.h"
#include "standins/host.h"
#include "standins/skype.h"

namespace quorvane::standin {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

inline constexpr const char* kDebugLog = "C:\\QuorvaneDebug.txt";
inline constexpr const char* kSettingsFile = "Quorvane.ini";
inline constexpr const char* kBobsChat = "#me/$bob;1";

// Long enough for either timer of the handshake to have fired.
inline constexpr DWORD kPastTheTimerMs = 2300;

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& text);

// The settings file with all its defaults, except for these lines.
std::string settingsWith(const Lines& changedLines = {});

// Empties a journal and returns what was in it.
Lines take(Lines& journal);

std::string windowText(HWND window);
std::string controlText(HWND dialog, int control);
void click(HWND dialog, int control);

// The items of the dialog's drop-down list that are in sight when it opens.
Lines choices(HWND dialog);

int countGdiObjects();

// Reads and answers every message box that comes up.
class MessageBoxes {
 public:
  MessageBoxes();
  ~MessageBoxes();

  Lines shown;  // "caption: text"
  bool saysYes = false;
  std::function<void()> whileOpen;

 private:
  static BOOL CALLBACK answerIfBox(HWND window, LPARAM);

  static MessageBoxes* instance;
  UINT_PTR timer_;
};

// Nothing is loaded yet, and Skype is not running.
class Plugin : public testing::Test {
 protected:
  void TearDown() override;

  void loadAndStart(const Lines& changedSettings = {});

  // Shuts the plug-in down, and returns the settings that it has saved.
  std::string savedSettings();

  // The user's dialog, when there is exactly one.
  HWND dialog() const;

  MessageBoxes boxes;
  Skype skype;
  Host host;
};

// Runs twice: Skype answers later, or inside the send. Skype knows alice, bob and bob's chat.
class BothTimings : public Plugin, public testing::WithParamInterface<Timing> {
 protected:
  BothTimings();

  // Starts the plug-in and forgets the events and commands of the log-in.
  void logIn(const Lines& changedSettings = {});

  void openEveryDialog();

  Window frame{"HostFrame"};  // The parent of the two pages.
};

// The same, already logged in with the default settings.
class LoggedIn : public BothTimings {
 protected:
  void SetUp() override { logIn(); }
};

void PrintTo(Timing timing, std::ostream* out);

#define UNDER_BOTH_TIMINGS(Suite)                                                            \
  INSTANTIATE_TEST_SUITE_P(, Suite,                                                          \
                           testing::Values(Timing::AnswersLater, Timing::AnswersInsideSend), \
                           testing::PrintToStringParamName())

}  // namespace quorvane::standin

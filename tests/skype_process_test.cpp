#include "standins/remote_skype.h"
#include "tests/fixture.h"
#include "tests/image.h"

namespace quorvane::standin {
namespace {

Lines shellCalls;

HINSTANCE WINAPI noteShellCall(HWND, const char* verb, const char* file, const char* parameters,
                               const char*, int showMode) {
  shellCalls.push_back(std::string(verb) + " " + file + " " + parameters + " " +
                       std::to_string(showMode));
  return nullptr;
}

// ShellExecuteA is all that the library imports from the shell.
void divertShell(HMODULE library) {
  const Image image{library};
  const auto* import = image.directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
  while (textOf(image.at<char>(import->Name)) != "SHELL32.dll") ++import;
  auto* slot = image.at<decltype(&noteShellCall)>(import->FirstThunk);
  DWORD protection = 0;
  ASSERT_TRUE(VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection));
  *slot = noteShellCall;
}

class SkypeProcess : public Plugin {
 protected:
  void logInToRemote(const Lines& changedSettings) {
    remote.start();
    remote.tell({"launch"});
    loadAndStart(changedSettings);
    ASSERT_TRUE(
        pumpUntil([&] { return remote.timesSeen("GET PROFILE PSTN_BALANCE_CURRENCY") == 1; }));
  }

  RemoteSkype remote;
};

TEST_F(SkypeProcess, IsStartedWhenNobodyAnswers) {
  Host::setSkypePath(RemoteSkype::programPath());
  loadAndStart();
  ASSERT_TRUE(remote.adopt());
  EXPECT_TRUE(pumpUntil([&] { return host.connection == "me online"; }));
  ASSERT_EQ(host.alerts.size(), 1U);
  EXPECT_EQ(host.alerts[0].text, "Starting Skype...");
}

TEST_F(SkypeProcess, IsStartedFromTheMenu) {
  Host::setSkypePath(RemoteSkype::programPath());
  skype.launch();
  loadAndStart();
  skype.quit();
  host.connection.clear();

  MenuView(host.accountMenu).choose("Start Skype");
  ASSERT_TRUE(remote.adopt());
  EXPECT_TRUE(pumpUntil([&] { return host.connection == "me online"; }));
}

TEST_F(SkypeProcess, IsNotStartedWithoutAutoStart) {
  Host::setSkypePath(RemoteSkype::programPath());
  host.mainWindow.reset();  // The timer must also work, and fire once, without an owner.
  loadAndStart({"skypeAutoStart FALSE"});
  pumpFor(2 * kPastTheTimerMs);
  ASSERT_EQ(host.alerts.size(), 1U);
  EXPECT_EQ(host.alerts[0].text, "Skype is not running.");
  EXPECT_FALSE(FindWindowA(kSkypeControlClass, nullptr));
}

TEST_F(SkypeProcess, EmptyPathNeverReachesTheShell) {
  for (const std::string path : {"", "C:\\Skype.exe"}) {
    Host::setSkypePath(path);
    writeFile(kSettingsFile, settingsWith({"popupOnSkypeStart FALSE"}));
    host.load();
    divertShell(host.library());
    host.start();
    pumpFor(kPastTheTimerMs);
    host.shutDown();
  }
  EXPECT_THAT(take(shellCalls), ElementsAre("open C:\\Skype.exe /nosplash /minimized 2"));
  EXPECT_THAT(host.alerts, IsEmpty());
}

TEST_F(SkypeProcess, KeepsRunningWhenTheConnectionIsRemoved) {
  logInToRemote({});
  host.medium("medium_connectionRemove");
  EXPECT_EQ(remote.timesSeen("SET USERSTATUS OFFLINE"), 1);
  EXPECT_TRUE(remote.isRunning());
}

TEST_F(SkypeProcess, IsClosedOrElseTerminatedIfTheSettingsSaySo) {
  for (const bool stubborn : {false, true}) {
    logInToRemote({"skypeAutoStop TRUE", "DebugMode TRUE"});
    if (stubborn) remote.tell({"ignore-close"});
    host.medium("medium_connectionRemove");
    EXPECT_TRUE(pumpUntil([&] { return !remote.isRunning(); }));
    EXPECT_THAT(readFile(kDebugLog),
                HasSubstr(stubborn ? "\tTA_SUCCESS_KILL" : "\tTA_SUCCESS_CLEAN"));
    EXPECT_EQ(host.connection, "me Offline");
    host.shutDown();
  }
}

TEST_F(SkypeProcess, HostIsNeverTakenForSkype) {
  skype.launch();
  loadAndStart({"skypeAutoStop TRUE", "DebugMode TRUE"});
  host.medium("medium_connectionRemove");
  EXPECT_THAT(readFile(kDebugLog), HasSubstr("\thProc == NULL"));
}

}  // namespace
}  // namespace quorvane::standin

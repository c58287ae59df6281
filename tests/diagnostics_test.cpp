/*
 * Covers the debug log and the questions asked after a run that did not end properly. A lock file
 * present at loading stands for such a run. The tests place it by hand, load the plugin, let the
 * message boxes be answered with yes or no, and look at the files left behind.
 */
#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

using Diagnostics = Plugin;

constexpr const char* kLogToSend = "C:\\QuorvaneDebugToSend.txt";

TEST_F(Diagnostics, LogIsWrittenOnlyInDebugMode) {
  skype.launch();
  loadAndStart();
  host.shutDown();
  EXPECT_FALSE(std::filesystem::exists(kDebugLog));

  loadAndStart({"DebugMode TRUE", "skypeAutoStart FALSE"});
  // The percent signs show that a message is logged as plain text and not used as a format.
  skype.notify("USER bob MOOD_TEXT 100%s %n%");
  const std::string log = readFile(kDebugLog);
  const std::string separator = std::string(41, '-') + "\n";
  EXPECT_THAT(log, StartsWith("Quorvane Debug File\n" + separator + "Windows Version: "));
  EXPECT_THAT(log, HasSubstr(std::string("\nTrillian Version: 3.1 (stand-in)\nQuorvane Version: ") +
                             host.information.version +
                             "\nPlugin Used: \nPrefs: CIF:1 SAST:0 SASH:0 CMIT:1 ROE68:1 ISC:0\n" +
                             separator + "pluginLoad\n"));
  EXPECT_THAT(log, HasSubstr("\nmessageDansConsole: USER bob MOOD_TEXT 100%s %n%\n"));
}

TEST_F(Diagnostics, AfterACrashTheUserMayTurnTheLogOn) {
  // Refusal comes first, because agreeing writes the log and the changed settings, which would
  // spoil the check that refusal leaves neither.
  for (const bool agrees : {false, true}) {
    writeFile("quorvaneLock", "");
    boxes.saysYes = agrees;
    host.load();
    EXPECT_THAT(
        take(boxes.shown),
        ElementsAre("Quorvane debug: A Quorvane didn't close properly the last time. Do you "
                    "allow to generate a debug file to help to improve the quality?"));
    EXPECT_EQ(readFile(kDebugLog).starts_with("Quorvane Debug File"), agrees);
    EXPECT_EQ(readFile(kSettingsFile) == settingsWith({"DebugMode TRUE"}), agrees);
    host.shutDown();
  }
}

TEST_F(Diagnostics, AfterACrashTheUserMaySendTheLatestLog) {
  writeFile(kLogToSend, "stale");
  // With a log already there, the question is about sending it instead of turning logging on.
  writeFile(kDebugLog, "latest");
  for (const bool agrees : {false, true}) {
    writeFile("quorvaneLock", "");
    boxes.saysYes = agrees;
    host.load();
    EXPECT_THAT(take(boxes.shown), ElementsAre(HasSubstr("Do you want to send the debug file")));
    // Agreeing replaces the older copy with the current log; refusing leaves that copy alone. Only
    // the second round opens the page.
    EXPECT_EQ(readFile(kLogToSend), agrees ? "latest" : "stale");
    host.shutDown();
  }
  EXPECT_THAT(host.openedPages, ElementsAre("https://quorvane.invalid/debug/index.php"));
}

TEST_F(Diagnostics, LockFileGoesEvenIfTheHostHasChangedItsDirectory) {
  host.load();
  // The lock file must be found by its full path, as a relative name would now point into another
  // directory.
  std::filesystem::current_path("C:\\");
  host.unload();
  EXPECT_FALSE(std::filesystem::exists(Host::directory() / "quorvaneLock"));
}

}  // namespace
}  // namespace quorvane::standin

#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

using SettingsFile = Plugin;

std::string firstLines(const std::string& text, int count) {
  size_t end = 0;
  while (count-- > 0) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

TEST_F(SettingsFile, IsReadByPositionAndWrittenWhole) {
  const std::string flipped = settingsWith(
      {"skypeAutoStart FALSE", "skypeAutoStop TRUE", "DebugMode TRUE", "onDoubleClick CALL",
       "reconnectOnError68 FALSE", "checkIfSkypeIsInstalled FALSE", "catchMessageInTrillian FALSE",
       "autoChangeStatusOnInvisibleStatus FALSE", "openChatWindowOnCall FALSE",
       "importSkypeOutContact TRUE", "checkUpdates FALSE", "popupOnSkypeStart FALSE",
       "messageOnCrash FALSE", "skypeLocalName Ann  Lee "});
  const std::string elevenLines = firstLines(settingsWith(), 11);
  const std::string defaults = settingsWith();

  const struct {
    const char* name;
    std::string read;
    std::string written;
  } cases[] = {
      {"every setting changed", flipped, flipped},
      {"empty", "", defaults},
      {"cut short", "skypeAutoStart TRUE\n", defaults},
      {"cut inside a line", "a FALSE\n\n\tb TRUE\nDebugM",
       settingsWith({"skypeAutoStart FALSE", "skypeAutoStop TRUE"})},
      {"eleven lines", elevenLines,
       settingsWith({"popupOnSkypeStart FALSE", "messageOnCrash FALSE"})},
      {"twelfth key without value", elevenLines + "popup", settingsWith({"messageOnCrash FALSE"})},
      {"lower case", settingsWith({"skypeAutoStart true", "onDoubleClick chat"}),
       settingsWith({"skypeAutoStart FALSE", "onDoubleClick CALL"})},
      {"name with an initial", firstLines(defaults, 13) + "skypeLocalName J Smith",
       settingsWith({"skypeLocalName J Smith"})},
      {"name of one letter", settingsWith({"skypeLocalName J"}), defaults},
      {"long name", settingsWith({"skypeLocalName " + std::string(2000, 'x')}),
       settingsWith({"skypeLocalName " + std::string(51, 'x')})},
      {"garbage", std::string(100'000, '\xFF'), defaults},
  };
  for (const auto& [name, read, written] : cases) {
    writeFile(kSettingsFile, read);
    host.load();
    EXPECT_EQ(savedSettings(), written) << name;
  }
}

TEST_F(SettingsFile, IsCreatedWithTheDefaultsAndWindowsLineEnds) {
  host.load();
  EXPECT_FALSE(std::filesystem::exists(kSettingsFile));
  EXPECT_EQ(savedSettings(), settingsWith());
  EXPECT_EQ(std::filesystem::file_size(kSettingsFile), settingsWith().size() + 14);
}

TEST_F(SettingsFile, SurvivesASaveThatFails) {
  const std::string earlier = "skypeAutoStart FALSE\n";
  writeFile(kSettingsFile, earlier);
  std::filesystem::create_directory("Quorvane.ini.new");  // The new text cannot be written.
  host.load();
  EXPECT_EQ(savedSettings(), earlier);

  std::filesystem::remove("Quorvane.ini.new");
  HANDLE holder = CreateFileA(kSettingsFile, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);  // It cannot be swapped in.
  host.load();
  EXPECT_EQ(savedSettings(), earlier);
  EXPECT_FALSE(std::filesystem::exists("Quorvane.ini.new"));
  CloseHandle(holder);
}

}  // namespace
}  // namespace quorvane::standin

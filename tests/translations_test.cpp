#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

class Translations : public Plugin {
 protected:
  void useLanguage(const std::string& folder) {
    host.languageDirectory = (Host::directory() / "languages" / folder / "").string();
  }

  static void ship(const std::string& folder, const std::string& xml) {
    writeFile(Host::directory() / "languages" / folder / "quorvane.xml", xml);
  }

  std::string topEntryText() {
    loadAndStart();
    std::string text = host.entries.begin()->second.text;
    host.shutDown();
    return text;
  }
};

TEST_F(Translations, FallBackToEnglishWhateverTheFolderIsCalled) {
  useLanguage("fr");
  EXPECT_EQ(topEntryText(), "Unknown Translation!");

  ship("en", R"(<t from="mySkypeList" to="English"/>)");
  ship("de", R"(<t from="mySkypeList" to="Deutsch"/>)");
  for (const char* folder : {"fr", "x", "pt-BR", "de"}) {
    useLanguage(folder);
    EXPECT_EQ(topEntryText(), textOf(folder) == "de" ? "Deutsch" : "English") << folder;
  }
}

TEST_F(Translations, ArePairsOfAttributesAtAnyDepth) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<a><b><c x="1" from="mySkypeList" to="deep"/></b></a>)", "deep"},
      {R"(<a><b from="mySkypeList"/><c to="sibling"/></a>)", "sibling"},
      {R"(<a><b from="mySkypeList" to="first"/><b from="mySkypeList" to="last"/></a>)", "last"},
      {R"(<a from="mySkypeList"><b to="child"/></a>)", "Unknown Translation!"},
      {R"(<a to="early" from="mySkypeList"/>)", "Unknown Translation!"},
      {R"(<a from="mySkypeList" to="broken)", "Unknown Translation!"},
      {"", "Unknown Translation!"},
  };
  useLanguage("xx");
  for (const auto& [xml, text] : cases) {
    ship("xx", xml);
    EXPECT_EQ(topEntryText(), text) << xml;
  }
}

TEST_F(Translations, UsedAsAPatternTakeTheirArgumentOnce) {
  useLanguage("xx");
  ship("xx", R"(<t from="receiveCall" to="%d%n%c100%% %s%s!%"/>)");
  skype.launch();
  loadAndStart();
  skype.ring("%s");
  EXPECT_THAT(host.windows["%s"].lines, ElementsAre("* 100% %s!"));
}

TEST_F(Translations, OfASecondLoadReachTheMenusAndLeaveTheOldOnesValid) {
  skype.launch();
  loadAndStart();
  met* english = host.accountMenu;
  host.stop();
  host.unload();

  useLanguage("fr");
  ship("fr", R"(<t from="disconnectMenu" to="Couper"/>)");
  loadAndStart();
  EXPECT_STREQ(host.accountMenu->text, "Couper");
  EXPECT_STREQ(english->text, "Disconnect");
}

TEST_F(Translations, ShippedFileHasEveryKeyOnce) {
  loadAndStart({"DebugMode TRUE"});
  std::istringstream log(readFile(kDebugLog));
  std::multiset<std::string> keys;
  for (std::string line; std::getline(log, line);) {
    if (line.starts_with("ADD ")) keys.insert(line.substr(0, line.find(',')));
  }
  EXPECT_EQ(keys.size(), 109U);
  EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end());
}

}  // namespace
}  // namespace quorvane::standin

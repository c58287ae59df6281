/*
 * Follows the plug-in from load through start and stop to unload and compares the events it sends
 * to the host at each stage. The host's journal is emptied between stages, so each comparison
 * covers one stage alone. Other tests send events at the wrong time, leave out data that the host
 * normally supplies, or put a second Trillian window in the way.
 */
#include <atomic>
#include <thread>

#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

using Lifecycle = Plugin;

TEST_F(Lifecycle, RunsInItsOrderAlsoTwiceOver) {
  Lines loading = {"pluginInformationUpdate", "pluginExternalEnumerateAPI", "versionRequest",
                   "xmlGenerateTree", "xmlFreeTree"};
  loading.insert(loading.end(), 7, "eventsStatusRegister");

  // The second round uses the same host and expects identical events, so state left over from the
  // first, such as a registration or the lock file, would show up here.
  for (int round = 0; round < 2; ++round) {
    host.load();
    EXPECT_EQ(take(host.events), loading);
    EXPECT_TRUE(std::filesystem::exists("quorvaneLock"));

    host.start();
    EXPECT_THAT(take(host.events),
                ElementsAre("listAddEntry", "listAddEntry", "listAddEntry", "prefsInitialize",
                            "mediumAdd", "accountsAdd", "httpFileRequest"));
    EXPECT_EQ(host.account, "Quorvane OFFLINE 1");

    host.stop();
    // Stopping mirrors starting: the connection goes first and the medium last, and each of the
    // three sections is emptied before it is removed.
    EXPECT_THAT(
        take(host.events),
        ElementsAre("connectionRemove", "listClearEntry", "listRemoveEntry", "listClearEntry",
                    "listRemoveEntry", "listClearEntry", "listRemoveEntry", "mediumRemove"));
    EXPECT_THAT(host.entries, IsEmpty());

    host.unload();
    EXPECT_EQ(take(host.events), Lines(7, "eventsStatusUnregister"));
    EXPECT_FALSE(std::filesystem::exists("quorvaneLock"));
  }
}

TEST_F(Lifecycle, SectionsGoIntoTheNewListAndAreRemovedBeforeIt) {
  loadAndStart();
  // The lowest id is expected to be that of "My Skype", the section made first. The other two must
  // name it as their parent in listId, while the top one itself carries -1.
  const int top = host.entries.begin()->first;
  std::vector<std::tuple<std::string, int, int, int, int, int>> entries;
  for (const auto& [id, entry] : host.entries) {
    const ple& record = entry.record;
    entries.emplace_back(entry.text, record.listId, record.placement, record.flag1, record.flag2,
                         record.flag6);
  }
  EXPECT_THAT(entries, ElementsAre(std::tuple("My Skype", -1, -2, 0, 1, 1),
                                   std::tuple("Services", top, -2, 1, 0, 0),
                                   std::tuple("Calls", top, -2, 1, 0, 1)));

  Lines removed;
  // The name is looked up at the moment of the event because the entry is gone once the removal is
  // done. Here listId is the id of the section itself, not of its parent as in the records above.
  host.intercept = [&](std::string_view event, void* record) {
    if (event == "listRemoveEntry")
      removed.push_back(host.entries.at(static_cast<ple*>(record)->listId).text);
    return false;
  };
  host.stop();
  EXPECT_THAT(removed, ElementsAre("Services", "Calls", "My Skype"));
}

TEST_F(Lifecycle, EventsOutOfTurnDoNothing) {
  // Nothing has been loaded yet, so each call must return 0 and send the host nothing. The list
  // includes an unknown name, an empty one and a null pointer.
  for (const char* event : {"load", "start", "stop", "unload", "prefsShow", "prefsAction",
                            "finalUnload", "", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(host.call(event), 0);
  }
  EXPECT_THAT(host.events, IsEmpty());

  loadAndStart();
  host.events.clear();
  // A second start while running is ignored. "STOP" in capitals still works, so event names are
  // compared without regard to case.
  host.call("start");
  EXPECT_THAT(host.events, IsEmpty());
  host.call("STOP");
  EXPECT_THAT(host.events, Contains("mediumRemove"));
}

TEST_F(Lifecycle, AnotherTrilliansWindowIsNotTakenForTheHosts) {
  std::atomic<HWND> foreign = nullptr;
  // A window belongs to the thread that creates it, so this one gets a thread of its own to look
  // foreign. The jthread asks for the stop and joins at the end of the test; foreign is declared
  // earlier and thus outlives it.
  const std::jthread otherTrillian([&](const std::stop_token& stop) {
    const Window window("trillian");
    foreign = window.handle();
    pumpUntil([&] { return stop.stop_requested(); }, INFINITE);
  });
  ASSERT_TRUE(pumpUntil([&] { return foreign != nullptr; }));
  // Makes sure the trap is set: a search by class name alone finds the wrong window. Only then
  // does the owner checked at the end prove anything.
  ASSERT_EQ(FindWindowA("trillian", nullptr), foreign);

  skype.launch();
  loadAndStart();
  MenuView(host.accountMenu).choose("Send a message...");
  EXPECT_EQ(GetWindow(dialog(), GW_OWNER), host.mainWindow->handle());
}

TEST_F(Lifecycle, LoadsWithoutDirectories) {
  host.load();
  // Only hostSend is filled in, so the directories are null. The settings file is removed before
  // the second load; if it exists at the end, the plug-in wrote it without having been given a
  // place for it.
  pluginInformation bare{.hostSend = host.information.hostSend};
  host.call("unload");
  std::filesystem::remove(kSettingsFile);

  host.call("load", &bare);
  host.unload();
  EXPECT_FALSE(std::filesystem::exists(kSettingsFile));
}

TEST_F(Lifecycle, WarnsOfAMissingSkypeIfTheSettingsSaySo) {
  RegDeleteKeyA(HKEY_CURRENT_USER, R"(Software\Skype\Phone)");
  loadAndStart();
  // shown holds "caption: text", so the leading colon means that the box has an empty caption.
  EXPECT_THAT(take(boxes.shown), ElementsAre(StartsWith(": Skype does not seem to be installed")));
  host.shutDown();
  loadAndStart({"checkIfSkypeIsInstalled FALSE"});
}

}  // namespace
}  // namespace quorvane::standin

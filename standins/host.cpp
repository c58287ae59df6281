// The host's side of the lifecycle, and the user's actions. Its events are in host_events.cpp.
#include "standins/host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "core/text.h"

namespace quorvane::standin {
namespace {

// The user data is the caller's list of lines. An item with a label reads "label: value", and one
// without a label leaves just its kind.
int collectTooltip(int, int, const char* event, void* data, const void* userData) {
  auto& lines = *static_cast<Lines*>(const_cast<void*>(userData));
  if (textOf(event) != "tooltip_set") return 0;
  for (const auto* item = static_cast<tooltipItem*>(data); item; item = item->next) {
    lines.emplace_back(item->label ? std::string(item->label) + ": " + item->value : item->kind);
  }
  return 0;
}

}  // namespace

int Callback::operator()(const char* event, void* data) const {
  if (!function) throw std::runtime_error("The plug-in has given no callback for this");
  const int result = function(0, 0, event, data, userData);
  pump();
  return result;
}

Host* Host::instance = nullptr;

Host::Host()
    : languageDirectory((programDirectory() / "languages\\en\\").string()),
      pluginDirectory_((directory() / "").string()) {
  instance = this;
  // Windows does not remove a directory that is current, so step out of it first. The two relative
  // log names below then also mean files in C:\.
  std::filesystem::current_path("C:\\");
  for (const auto& leftover : {directory(), {"QuorvaneDebug.txt"}, {"QuorvaneDebugToSend.txt"}}) {
    std::filesystem::remove_all(leftover);
  }
  std::filesystem::create_directory(directory());
  std::filesystem::current_path(directory());
  setSkypePath("");
}

Host::~Host() {
  shutDown();
  instance = nullptr;
}

void Host::setSkypePath(const std::string& path) {
  RegSetKeyValueA(HKEY_CURRENT_USER, R"(Software\Skype\Phone)", "SkypePath", REG_SZ, path.c_str(),
                  static_cast<DWORD>(path.size()) + 1);
}

int Host::call(const char* event, void* data) {
  // freeLibrary clears the handle, so the first call after it maps the DLL afresh.
  if (!library_) library_ = LoadLibraryW((programDirectory() / "Quorvane.dll").c_str());
  auto* entry = reinterpret_cast<void (*)()>(GetProcAddress(library_, "plugin_main"));
  if (!entry) {
    std::puts("Quorvane.dll does not load.");
    std::exit(EXIT_FAILURE);
  }
  return reinterpret_cast<int(__cdecl*)(const char*, void*)>(entry)(event, data);
}

void Host::load() {
  // The record borrows the buffers of both strings, so neither may change while the plug-in still
  // reads them.
  information = {.pluginDirectory = pluginDirectory_.c_str(),
                 .hostSend = receive,
                 .languageDirectory = languageDirectory.c_str()};
  // Set before the call, since receive faults any event that arrives while this is false, and the
  // plug-in may send some from within "load".
  loaded_ = true;
  call("load", &information);
  if (xmlTree_) faults.emplace_back("An XML tree was not freed");
}

void Host::start() {
  started_ = true;
  call("start");
  pump();
}

void Host::stop() {
  call("stop");
  started_ = false;
}

void Host::unload() {
  call("unload");
  // Cleared only after the call, so events sent during "unload" still count as sent while loaded.
  loaded_ = started_ = false;
  if (!dialogs.empty()) faults.emplace_back("A dialog was added and never removed");
  if (!statuses.empty()) faults.emplace_back("A status was registered and never unregistered");
}

void Host::freeLibrary() {
  // Has to precede FreeLibrary: the comparison reads through the plug-in's own pointers, which may
  // lead into the mapped DLL.
  std::ranges::move(keepsakes.release(), std::back_inserter(faults));
  FreeLibrary(std::exchange(library_, nullptr));
  if (GetModuleHandleA("Quorvane.dll")) faults.emplace_back("The library is still mapped");
  contacts.clear();
  windows.clear();
  entries.clear();
}

void Host::shutDown() {
  if (started_) stop();
  if (loaded_) unload();
  if (library_) freeLibrary();
}

void Host::openWindow(const std::string& name) {
  // Opening twice announces once: exchange yields the earlier value, which is false for a window
  // that the lookup has just made.
  if (std::exchange(windows[name].isOpen, true)) return;
  mt window{.window = name.c_str(), .type = "open_privateMessage", .windowId = ++lastId_};
  // Stored before the announcement, as addButton and addWindowMenu compare against it if the
  // plug-in answers at once.
  windows[name].id = window.windowId;
  medium.function(0, 0, "medium_windowOpen", &window, nullptr);
}

void Host::closeWindow(const std::string& name, const char* kind) {
  windows.erase(name);
  mt window{.window = name.c_str(), .type = kind};
  medium("medium_windowClose", &window);
}

void Host::type(const std::string& window, const std::string& text) const {
  mt message{.window = window.c_str(), .text = text.c_str()};
  medium("medium_messageSend", &message);
}

void Host::press(const std::string& window, const std::string& button) {
  const Lines& added = windows[window].buttons;
  // A button that the plug-in registered goes out as "message_toolbarAction", any other as
  // "medium_toolbarAction".
  const bool isPlugins = std::ranges::find(added, button) != added.end();
  mtr action{.window = window.c_str(), .button = button.c_str()};
  medium(isPlugins ? "message_toolbarAction" : "medium_toolbarAction", &action);
}

Lines Host::tooltipOf(const std::string& login) {
  Lines lines;
  cle entry{.uri = login.c_str()};
  tooltipRequest request{.entry = &entry, .callback = collectTooltip, .data = &lines};
  // Only the result 1 makes the lines count. For a login that is not in the list, at throws.
  if (contacts.at(login).callback("contact_tooltipRequest", &request) != 1) lines.clear();
  return lines;
}

// Looks up each entry's parent by id and compares that parent's text, so several parents with the
// same text pool their children. Entries without a known parent are left out, and the ids come in
// ascending order.
std::vector<int> Host::entriesBelow(const std::string& text) const {
  std::vector<int> ids;
  for (const auto& [id, entry] : entries) {
    const auto parent = entries.find(entry.record.parentId);
    if (parent != entries.end() && parent->second.text == text) ids.push_back(id);
  }
  return ids;
}

Lines Host::textsBelow(const std::string& text) const {
  Lines texts;
  for (const int id : entriesBelow(text)) texts.push_back(entries.at(id).text);
  return texts;
}

int Host::receive(const char* guid, const char* event, void* record) {
  Host& host = *instance;
  // An event taken here skips the checks below and is not noted in events either.
  if (host.intercept && host.intercept(event, record)) return 0;
  if (!host.loaded_) host.faults.push_back(std::string(event) + " was sent while unloaded");
  // A GUID in text form without braces has 36 characters. A mismatch is only noted, and the event
  // is served all the same.
  if (textOf(guid).size() != 36 || textOf(guid) != host.information.guid) {
    host.faults.push_back(std::string(event) + " came with a wrong GUID");
  }
  return host.serve(event, record);
}

}  // namespace quorvane::standin

// A stand-in for Trillian: it loads the real DLL, serves its events, and plays the user.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/account.h"
#include "core/records/contact.h"
#include "core/records/list.h"
#include "core/records/message.h"
#include "core/records/plugin.h"
#include "core/records/services.h"
#include "standins/desktop.h"
#include "standins/keepsakes.h"
#include "standins/menu_view.h"
#include "standins/xml_tree.h"

namespace quorvane::standin {

using Lines = std::vector<std::string>;

// A callback of the plug-in, with the user data that came with it.
struct Callback {
  hostCallback function = nullptr;
  const char* userData = nullptr;

  // Calls it and lets Skype answer.
  int operator()(const char* event, void* data = nullptr) const;
};

struct Contact {
  std::string name;
  std::string status;
  std::string group;
  int statusCode = 0;
  bool blocked = false;
  met* menu = nullptr;
  Callback callback;
};

struct MessageWindow {
  bool isOpen = false;
  int id = 0;
  std::string title;
  std::string topic;
  std::string morphedFrom;
  Lines lines;  // "Bob: Lunch?" for a message, "* text" for a notice.
  mot options;
  Lines buttons;
  std::map<std::string, Callback> nicks;
  met* actions = nullptr;
};

struct ListEntry {
  ple record;  // For its numbers, its menu and its callback.
  std::string text;
  std::string tooltip;

  Callback callback() const { return {record.callback, record.data}; }
};

struct Alert {
  std::string type;
  std::string text;
  Callback link;
};

struct WebRequest {
  std::string url;
  Callback callback;
};

// There is one at a time. Whatever the plug-in does wrong ends up in `faults`.
class Host {
 public:
  // Starts on a clean slate: no settings, no logs, and a Skype that is installed but has no path.
  Host();
  ~Host();

  static void setSkypePath(const std::string& path);
  static std::filesystem::path directory() { return "C:\\quorvane-host"; }

  int call(const char* event, void* data = nullptr);  // Maps the library if need be.
  void load();
  void start();
  void stop();
  void unload();
  void freeLibrary();
  void shutDown();  // Whichever of the last three are still due.

  HMODULE library() const { return library_; }

  // What the user does.
  void openWindow(const std::string& name);
  void closeWindow(const std::string& name, const char* kind = "close_privateMessage");
  void type(const std::string& window, const std::string& text) const;
  void press(const std::string& window, const std::string& button);
  Lines tooltipOf(const std::string& login);

  // The ids of the entries below the entry with this text.
  std::vector<int> entriesBelow(const std::string& text) const;
  Lines textsBelow(const std::string& text) const;

  // To be set before "load" or "start".
  std::string languageDirectory;
  std::map<std::string, const char*> storedContacts;  // Login and name.
  std::optional<Window> mainWindow{std::in_place, "trillian"};

  // Sees every event first. If it returns true, the event is not served.
  std::function<bool(std::string_view event, void* record)> intercept;

  // What the plug-in has done.
  Lines faults;
  Lines events;  // Their names; those for the console are left out.
  Lines console;
  Lines openedPages;
  pluginInformation information;
  Callback medium;
  std::string account;     // "Quorvane online 1"
  std::string connection;  // "me online"
  met* accountMenu = nullptr;
  std::map<int, esrt> statuses;
  std::map<std::string, Contact> contacts;
  std::map<std::string, MessageWindow> windows;
  std::map<int, ListEntry> entries;
  std::vector<Alert> alerts;
  std::vector<WebRequest> webRequests;
  std::vector<HWND> dialogs;
  Keepsakes keepsakes;

 private:
  class Events;
  static int __cdecl receive(const char* guid, const char* event, void* record);
  int serve(std::string_view event, void* record);

  static Host* instance;

  HMODULE library_ = nullptr;
  std::string pluginDirectory_;
  bool loaded_ = false;
  bool started_ = false;
  int lastId_ = 100;
  std::unique_ptr<XmlTree> xmlTree_;
};

}  // namespace quorvane::standin

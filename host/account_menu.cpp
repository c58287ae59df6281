#include "host/account_menu.h"

#include "core/config.h"
#include "core/debug_log.h"
#include "core/host.h"
#include "core/identity.h"
#include "core/localization.h"
#include "core/records/plugin.h"
#include "host/menu.h"
#include "host/profile_dialog.h"
#include "host/statuses.h"
#include "host/text_dialogs.h"
#include "skype/commands.h"
#include "skype/process.h"

namespace quorvane {
namespace {

constexpr std::string_view kDisconnect = "Disconnect";
constexpr std::string_view kReconnect = "Reconnect";
constexpr std::string_view kStartSkype = "LauchSkype";
constexpr std::string_view kOwnProfile = "View your profile";

KeptMenus accountMenus;

void onSelect(int id, std::string_view data) {
  if (id == kMenuAccountPage) {
    openInBrowser(keepText(data));
  } else if (id == kMenuPreferences) {
    sendToHost("prefsOpen", ppt{});
  } else if (data == kDisconnect) {
    changeStatus("OFFLINE");
  } else if (data == kReconnect) {
    changeStatus("ONLINE");
  } else if (data == kStartSkype) {
    startSkype();
  } else if (data == kOwnProfile) {
    openProfileDialog(identity.ownLogin);
  } else {
    addAFriend();
  }
}

int menuCallbackConnStatus(int, int, const char* event, void* entry, const void* userData) {
  debugLog("menuCallbackConnStatus --> %s", event);
  if (textOf(event) == "menu-select" && entry && userData) {
    onSelect(static_cast<met*>(entry)->id, textOf(userData));
  }
  return 0;
}

int openOnSelect(std::string_view logLine, const char* event, void (*openDialog)()) {
  debugLog(logLine);
  if (textOf(event) == "menu-select") openDialog();
  return 0;
}

int menuCallbackCall(int, int, const char* event, void*, const void*) {
  return openOnSelect("menuCallbackCall", event, openCallDialog);
}

int menuCallbackSend(int, int, const char* event, void*, const void*) {
  return openOnSelect("menuCallbackSend", event, openSendDialog);
}

int menuCallbackMood(int, int, const char* event, void*, const void*) {
  return openOnSelect("menuCallbackMood", event, openMoodDialog);
}

int menuCallbackLocalName(int, int, const char* event, void*, const void*) {
  return openOnSelect("menuCallbackMood", event, openLocalNameDialog);
}

met* item(std::string_view key, std::string_view data, hostCallback callback,
          std::string_view icon = "", int id = kNoId) {
  return createMenuItem(getTranslation(key), data, callback, icon, 0, id);
}

met* buildAccountMenu() {
  return chainMenu({
      item("disconnectMenu", kDisconnect, menuCallbackConnStatus, "aim-disconnect"),
      item("reconnectMenu", kReconnect, menuCallbackConnStatus, "aim-reconnect"),
      item("startSkypeMenu", kStartSkype, menuCallbackConnStatus),
      item("goToMySkypeMenu", kSkypeAccountPageUrl, menuCallbackConnStatus, "", kMenuAccountPage),
      item("quorvanePrefsMenu", "QUORVANEPREFS", menuCallbackConnStatus, "", kMenuPreferences),
      createMenuSeparator(),
      createMenuEntry({.id = kNoId,
                       .unknown08 = 567,
                       .type = MenuType::Submenu,
                       .text = getTranslation("setStatusMenu"),
                       .submenu = createMenuEntry(getMenuStatus())}),
      createMenuSeparator(),
      item("searchContactMenu", "ADDCONTACT", menuCallbackConnStatus, "aim-searchcontact"),
      item("sendIMMenu", "SENDMESSAGE", menuCallbackSend, "aim-sendmessage"),
      item("callContactMenu", "CALLNUMBER", menuCallbackCall, "aim-sendaudio"),
      item("viewProfilMenu", kOwnProfile, menuCallbackConnStatus, "aim-viewprofile"),
      item("changeMoodMenu", "Change your mood", menuCallbackMood),
      item("changeLocalyEchoedNameMenu", "Chnage your", menuCallbackLocalName),
  });
}

}  // namespace

met* getMenuAccount() {
  debugLog("getMenuAccount");
  return accountMenus.get(kMedium, buildAccountMenu);
}

}  // namespace quorvane

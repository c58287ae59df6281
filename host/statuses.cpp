#include "host/statuses.h"

#include <utility>
#include <vector>

#include "core/debug_log.h"
#include "core/host.h"
#include "core/identity.h"
#include "core/localization.h"
#include "core/module.h"
#include "core/records/account.h"
#include "host/menu.h"
#include "resources/resource.h"
#include "skype/commands.h"

namespace quorvane {
namespace {

struct Status {
  std::string_view skypeWord;
  std::string_view ownStatus;
  std::string_view nameKey;  // The host hands the name back as the status to set.
  std::string_view descriptionKey;
  int hostCode;
  int icon;
};

constexpr Status kOnline{"ONLINE", "online", "onlineStatus", "onlineDescStatus", 2, IDP_ONLINE};
constexpr Status kOffline{"OFFLINE",           "offline", "offlineStatus",
                          "offlineDescStatus", 0,         IDP_OFFLINE};
constexpr Status kAway{"AWAY", "away", "awayStatus", "awayDescStatus", 3, IDP_AWAY};
constexpr Status kNa{"NA", "na", "naStatus", "naDescStatus", 1, IDP_NA};
constexpr Status kDnd{"DND", "dnd", "dndStatus", "dndDescStatus", 0, IDP_DND};
constexpr Status kInvisible{"INVISIBLE",           "invisible", "invisibleStatus",
                            "invisibleDescStatus", 5,           IDP_INVISIBLE};
constexpr Status kSkypeMe{"SKYPEME",           "skypeme", "skypemeStatus",
                          "skypemeDescStatus", 0,         IDP_SKYPEME};

constexpr Status kStatuses[] = {kOnline, kOffline, kAway, kNa, kDnd, kInvisible, kSkypeMe};

std::vector<int> statusIds;

// The host's automatic changes reach Skype only until the user has chosen a status.
bool autoStatusAllowed = true;

void chooseStatus(std::string_view status) {
  autoStatusAllowed = false;
  changeStatus(status);
}

int statusChangeCallback(int, int, const char* event, void* data, const void*) {
  const auto change = data ? *static_cast<statusChangeData*>(data) : statusChangeData{};
  debugLog("statusChangeCallback: %s %s %d %s", event, change.text, change.origin, change.status);
  if (textOf(event) != "events_statusChange" || !change.status) return 0;

  if (change.origin == kOriginUser) chooseStatus(change.status);
  if (change.origin == kOriginAutomatic && autoStatusAllowed) changeStatus(change.status);
  return 0;
}

int menuCallback(int, int, const char* event, void* data, const void* userData);

met* item(const Status& status) {
  return createMenuItem(getTranslation(status.descriptionKey), status.skypeWord, menuCallback,
                        identity.ownStatus == status.ownStatus ? "check" : "");
}

int menuCallback(int, int, const char* event, void* data, const void* userData) {
  debugLog("menuCallback");
  debugLog("%s", event);
  const std::string_view name = textOf(event);
  if (name == "menu-open") {
    return menuResult(
        chainMenu({item(kOnline), createMenuSeparator(), item(kSkypeMe), item(kAway), item(kNa),
                   item(kDnd), createMenuSeparator(), item(kInvisible), item(kOffline)}));
  }
  if (name == "menu-select" && userData) chooseStatus(textOf(userData));
  if (name == "menu-open-finish") destroyMenu(static_cast<met*>(data));
  return 0;
}

}  // namespace

void addToStatus() {
  debugLog("addToStatus");
  for (const Status& status : kStatuses) {
    const Png icon = loadPng(status.icon);
    statusIds.push_back(
        sendToHost("eventsStatusRegister", esrt{.medium = kMedium,
                                                .status = getTranslation(status.nameKey),
                                                .desc = getTranslation(status.descriptionKey),
                                                .default_status = status.hostCode,
                                                .callback = statusChangeCallback,
                                                .img = icon.bytes,
                                                .imgSize = icon.size}));
  }
}

void removeFromStatus() {
  debugLog("removeFromStatus");
  for (const int id : std::exchange(statusIds, {})) {
    sendToHost("eventsStatusUnregister", esrt{.statusId = id});
  }
}

met getMenuStatus() { return {.type = MenuType::OnDemand, .callback = menuCallback}; }

}  // namespace quorvane

#include "host/call_menus.h"

#include "core/debug_log.h"
#include "core/localization.h"
#include "host/call_ids.h"
#include "host/call_search.h"
#include "host/calls_list.h"
#include "host/menu.h"
#include "model/registries.h"
#include "skype/commands.h"

namespace quorvane {
namespace {

// A call that has "FAILED" stays in sight until it is cleared from its own menu.
bool hasEnded(const QuorvaneCall& call) {
  return isOneOf(call.getStatus(), {"FINISHED", "MISSED", "CANCELLED", "REFUSED", "VM_SENT",
                                    "VM_CANCELLED", "VM_FAILED"});
}

int menuCallbackCallStatus(int, int, const char* event, void* data, const void* userData);

met* buildCallMenu(std::string_view callId) {
  const QuorvaneCall* call = callMap[callId];
  if (!call) return nullptr;
  const auto item = [&](std::string_view text, int id) {
    met* entry = createMenuItem(text, callId, menuCallbackCallStatus, "", 0, id);
    entry->data = keepCallId(callId);
    return entry;
  };
  const auto withHangUp = [&](met* first) {
    return chainMenu({first, item("Hang up", kMenuHangUp)});
  };

  const std::string& status = call->getStatus();
  if (hasEnded(*call) || status == "FAILED") {
    return item(getTranslation("clearCallItem"), kMenuClearCall);
  }
  if (status == "RINGING") return withHangUp(item("Answer", kMenuAnswerCall));
  if (status == "LOCALHOLD") return withHangUp(item("Resume", kMenuAnswerCall));
  if (status == "INPROGRESS") return withHangUp(item("Pause Call", kMenuPauseCall));
  if (isOneOf(status, {"EARLYMEDIA", "ROUTING"})) return item("Hang up", kMenuHangUp);
  return nullptr;
}

void onCallItem(int id, std::string_view callId) {
  debugLog("\tmenuCallbackCallStatus1");
  switch (id) {
    case kMenuHangUp:
      debugLog("\tmenuCallbackCallStatus2");
      return changeCallStatus(callId, "FINISHED");
    case kMenuPauseCall:
      debugLog("\tmenuCallbackCallStatus3");
      return changeCallStatus(callId, "ONHOLD");
    case kMenuAnswerCall:
      debugLog("\tmenuCallbackCallStatus4");
      return changeCallStatus(callId, "INPROGRESS");
    case kMenuClearCall:
      if (const QuorvaneCall* call = callMap[callId]; call && !call->getStatus().empty()) {
        removeCallEntry(call->getListID());
      }
      return;
    default:
      return;
  }
}

int menuCallbackCallStatus(int, int, const char* event, void* data, const void* userData) {
  debugLog("menuCallbackCallStatus: %s", event);
  std::string callId(textOf(userData));
  if (callId == kNoCallId) {
    callId = std::to_string(findCallIdFromUserHandle(kNoCallId));
    if (callId == kNoCallId) return 0;
  }
  debugLog("%s", callId);

  const std::string_view name = textOf(event);
  auto* entry = static_cast<met*>(data);
  if (name == "menu-open-finish") destroyMenu(entry);
  if (isRetiredCallId(userData)) return 0;
  if (name == "menu-open") return menuResult(buildCallMenu(callId));
  if (name == "menu-select" && entry && userData) onCallItem(entry->id, callId);
  return 0;
}

met* buildSectionMenu() {
  for (const auto& [id, call] : callMap) {
    debugLog("\t%s", id);
    if (call && hasEnded(*call)) {
      return createMenuItem(getTranslation("clearCallExpiredItem"), "",
                            menuCallbackSkypeCallSection);
    }
  }
  return nullptr;
}

void clearEndedCalls() {
  debugLog("\tmenuCallbackCallStatus1");
  for (const auto& [id, call] : callMap) {
    debugLog("\t%s", id);
    if (!call || !hasEnded(*call)) continue;
    debugLog("%s", call->getPartnerDispName());
    removeCallEntry(call->getListID());
  }
}

}  // namespace

met getMenuCall(std::string_view callId) {
  return {
      .type = MenuType::OnDemand, .data = keepCallId(callId), .callback = menuCallbackCallStatus};
}

int menuCallbackSkypeCallSection(int, int, const char* event, void* data, const void*) {
  debugLog("menuCallbackSkypeCallSection: %s", event);
  const std::string_view name = textOf(event);
  if (name == "menu-open") return menuResult(buildSectionMenu());
  if (name == "menu-select") clearEndedCalls();
  if (name == "menu-open-finish") destroyMenu(static_cast<met*>(data));
  return 0;
}

}  // namespace quorvane

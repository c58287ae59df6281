#include "host/call_search.h"

#include "core/debug_log.h"
#include "model/registries.h"

namespace quorvane {
namespace {

bool isCurrent(const QuorvaneCall& call) {
  debugLog("\t%s", call.getStatus());
  return isOneOf(call.getStatus(), {"INPROGRESS", "RINGING", "LOCALHOLD"});
}

}  // namespace

int findListCallIdFromUserHandle(std::string_view login) {
  debugLog("findListCallIdFromUserHandle: %s", login);
  for (const auto& [id, call] : callMap) {
    debugLog("\t%s", id);
    if (!call) {
      debugLog("\tj->second == NULL");
    } else if (const std::string handle = call->getPartnerHandle(); handle.empty()) {
      debugLog("j->second->getPartnerHandle() == NULL");
    } else if (handle != login) {
      debugLog("PAS NULL MAIS PAS BON %s", handle);
    } else {
      debugLog("%s", handle);
      if (isCurrent(*call)) return call->getCallID();
    }
  }
  debugLog("//findListCallIdFromUserHandle");
  return kNoId;
}

int findCallIdFromUserHandle(std::string_view login) {
  if (login.empty()) return kNoId;
  debugLog("findCallIdFromUserHandle: %s", login);
  debugLog("findCallIdFromUserHandle");
  for (const auto& [id, call] : callMap) {
    debugLog("\t%s", id);
    if (call && call->hasPartner(login) && isCurrent(*call)) return call->getCallID();
  }
  debugLog("-1------findCallIdFromUserHandle");
  return kNoId;
}

}  // namespace quorvane

#include "skype/call_notices.h"

#include "core/debug_log.h"
#include "core/localization.h"
#include "core/table.h"
#include "host/message_windows.h"
#include "model/registries.h"
#include "skype/lookups.h"

namespace quorvane {
namespace {

constexpr size_t kMaxNoticeLength = 1023;

struct Notice {
  std::string_view status;
  std::string_view key;  // Its translation takes the partner's login.
};

constexpr Notice kNotices[] = {
    {"RINGING", "receiveCall"},    {"INPROGRESS", "progressCall"},   {"FINISHED", "finishedCall"},
    {"MISSED", "missedCall"},      {"REMOTEHOLD", "remoteHoldCall"}, {"LOCALHOLD", "localHoldCall"},
    {"CANCELLED", "canceledCall"}, {"REFUSED", "refusedCall"},
};

void postCallNotice(std::string_view login, std::string_view key) {
  const std::string text = format(getTranslation(key), login);
  postNotice(login, cut(text, kMaxNoticeLength), settings.localName, nameIsContact(login));
}

void sendStatusInformation(std::string_view login, std::string_view status) {
  debugLog("sendStatusInformation: %s", status);
  if (const Notice* notice = findRow(kNotices, &Notice::status, status)) {
    postCallNotice(login, notice->key);
  }
}

}  // namespace

void recevoirAppel(std::string_view login) {
  debugLog("recevoirAppel: %s", login);
  if (settings.openChatWindowOnCall) envoyerMessage(login, OpenedBy::Skype);
  sendStatusInformation(login, "RINGING");
}

void sendCallInformation(std::string_view callId) {
  const QuorvaneCall* call = callMap[callId];
  if (!call) return;
  const std::string partner = call->getPartnerHandle();
  if (partner.empty()) return;

  if (call->getStatus() == "RINGING" &&
      isOneOf(call->getType(), {"OUTGOING_PSTN", "OUTGOING_P2P"})) {
    postCallNotice(partner, "sendCall");
  } else {
    sendStatusInformation(partner, call->getStatus());
  }
}

}  // namespace quorvane

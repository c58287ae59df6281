#include "model/call.h"

#include "core/debug_log.h"
#include "host/calls_list.h"
#include "model/registries.h"
#include "skype/call_notices.h"
#include "skype/sender.h"

namespace quorvane {

void QuorvaneCall::setStatus(std::string_view word) {
  if (status == word) return;
  status = word;

  // One or the other: if the answers list the call inside the send, its new entry is current.
  if (partnerCount == 0 && isOneOf(status, {"ROUTING", "RINGING", "MISSED"})) {
    requestPartner();
  } else if (listID != kNoId) {
    showStatus();
  }
}

void QuorvaneCall::addPartner(std::string_view login) {
  if (partnerMap.emplace(login).second) ++partnerCount;
  setPartnerHandle(login);
}

void QuorvaneCall::setType(std::string_view word) {
  debugLog("setType %s", word);
  type = word;
  debugLog("setType %s", type);
  debugLog("//setType");
}

void QuorvaneCall::hangup() const { requestStatus("FINISHED", "hangup"); }
void QuorvaneCall::answer() const { requestStatus("INPROGRESS", "answer"); }
void QuorvaneCall::hold() const { requestStatus("ONHOLD", "hold"); }
void QuorvaneCall::resume() const { requestStatus("INPROGRESS", "resume"); }

bool QuorvaneCall::isActive() const {
  return isOneOf(status, {"INPROGRESS", "EARLYMEDIA", "ROUTING", "LOCALHOLD", "RINGING"});
}

bool QuorvaneCall::isAnswerable() const {
  return isInProgress() ||
         (status == "RINGING" && isOneOf(type, {"INCOMING_P2P", "INCOMING_PSTN"}));
}

int QuorvaneCall::getPartnerCount() const {
  debugLog("getPartnerCount %d", partnerCount);
  return partnerCount;
}

std::string QuorvaneCall::getPartnerHandle() const {
  debugLog("getPartnerHandle");
  return partnerHandle;
}

std::string QuorvaneCall::getPartnerDispName() const {
  return partnerDispName.empty() ? partnerHandle : partnerDispName;
}

std::string QuorvaneCall::getEntryText() const {
  return format("%s - %s", getPartnerDispName(), status);
}

void QuorvaneCall::requestPartner() const {
  sendCommand("MINIMIZE");
  sendCommand("GET CALL %d PARTNER_HANDLE", callID);
  sendCommand("GET CALL %d PARTNER_DISPNAME", callID);
  sendCommand("GET CALL %d TYPE", callID);
}

void QuorvaneCall::showStatus() const {
  updateCallEntry(listID, duration.empty()
                              ? getEntryText()
                              : format("%s - %s - %s", getPartnerDispName(), status, duration));
  const std::string id = std::to_string(callID);
  if (callMap.holds(id, *this)) sendCallInformation(id);
}

void QuorvaneCall::requestStatus(std::string_view word, std::string_view operation) const {
  if (callID == 0) {
    debugLog("ERROR: callID = NULL in QuorvaneCall::%s()", operation);
    return;
  }
  sendCommand("SET CALL %d STATUS %s", callID, word);
}

}  // namespace quorvane
